#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Bytes.h"
#include "platform/json/Json.h"

// The helper library every subsystem uses. The utility object that carries it is made in the kept scene
// when a world starts (see InstallFramework, shell/startup), so it hosts timed routines and pools from the
// first scene on.
class Extension : public engine::Component {
    ENGINE_CLASS(Extension, engine::Component)

    using GameObjectList = std::vector<engine::Ref<engine::GameObject>>;

    // A pool key with its hash worked out once, for owners that reach their pools at every use.
    struct PoolKey {
        std::string_view text;
        size_t hash;
        static size_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }
        explicit PoolKey(std::string_view key) : text(key), hash(HashOf(key)) {}
        PoolKey(std::string_view key, size_t keyHash) : text(key), hash(keyHash) {}
    };
    struct PoolKeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return PoolKey::HashOf(key); }
        size_t operator()(const PoolKey& key) const { return key.hash; }
    };
    struct PoolKeyEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
        bool operator()(const PoolKey& a, std::string_view b) const { return a.text == b; }
        bool operator()(std::string_view a, const PoolKey& b) const { return a == b.text; }
    };
    using PoolMap = std::unordered_map<std::string, GameObjectList, PoolKeyHash, PoolKeyEqual>;

    // Per pool key, the idle objects and the handed-out ones; the two maps gain and lose a key together.
    PoolMap listGameObjectPool;
    PoolMap listGameObjectReleased;

    // The utility object that hosts timed routines when the caller gives no host.
    static Extension* Instance();

    static engine::GameObject* GetChildByName(engine::GameObject* parent, std::string_view childName,
                                              bool alsoInactiveGameObject = false);
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::TemplatePtr& child,
                                        float scale = -1, engine::Transform* position = nullptr);
    static void RemoveAllChild(engine::GameObject* parent);
    static void ClearAllChilds(engine::GameObject* go, bool includeInactive = true);
    static void SetLayerRecursively(engine::GameObject* go, const std::string& layerName);

    // ASCII lower case, for the design's case-blind id tests ("gun", "energy", ...).
    static std::string ToLower(std::string text);
    // Upper case as the phone's text functions give it, for the scripts the game's languages use (UTF-8:
    // "médecin" gives "MÉDECIN"); bytes that are not UTF-8 stay as they are.
    static std::string ToUpper(const std::string& text);
    // Empty or only white space.
    static bool IsBlank(std::string_view text);

    static void WaitAndDo(float time, std::function<void()> onComplete, engine::Component* host = nullptr,
                          bool ignoreTimeScale = false);
    static engine::Routine WaitForRealSeconds(float time);

    GameObjectList CreateGameObjectPool(
        const std::string& key, const engine::TemplatePtr& templ, int size,
        engine::GameObject* parent = nullptr, engine::Vector3 position = {}, float scale = -1,
        std::function<void(engine::GameObject*)> eventWhenCreatedGameObject = nullptr);
    GameObjectList CreateGameObjectPool(
        const std::string& key, const std::string& templateName, int size,
        engine::GameObject* parent = nullptr, engine::Vector3 position = {}, float scale = -1,
        std::function<void(engine::GameObject*)> eventWhenCreatedGameObject = nullptr);
    GameObjectList CreateGameObjectPool(const std::string& key, const GameObjectList& listGameObject,
                                        engine::GameObject* parent = nullptr, engine::Vector3 position = {},
                                        float scale = -1);
    GameObjectList CreateGameObjects(const std::string& key, const engine::TemplatePtr& templ, int size,
                                     engine::GameObject* parent, engine::Vector3 position, float scale,
                                     std::function<void(engine::GameObject*)> eventWhenCreatedGameObject);
    GameObjectList CreateGameObjects(const std::string& key, const GameObjectList& listGameObject,
                                     engine::GameObject* parent, engine::Vector3 position, float scale);
    engine::GameObject* GetGameObjectInPool(const std::string& key, float timeToReturnToPool = 0,
                                            bool autoActive = true, bool unparent = false, int scale = -1,
                                            std::function<void(engine::GameObject*)> onReturnToPool = nullptr,
                                            engine::GameObject* poolParent = nullptr,
                                            engine::Component* host = nullptr);
    bool ReturnGameObjectToPool(const std::string& key, engine::GameObject* go,
                                engine::GameObject* parent = nullptr);
    // The same by a key whose hash the caller keeps.
    engine::GameObject* GetGameObjectInPool(const PoolKey& key, float timeToReturnToPool = 0,
                                            bool autoActive = true, bool unparent = false, int scale = -1,
                                            std::function<void(engine::GameObject*)> onReturnToPool = nullptr,
                                            engine::GameObject* poolParent = nullptr,
                                            engine::Component* host = nullptr);
    bool ReturnGameObjectToPool(const PoolKey& key, engine::GameObject* go,
                                engine::GameObject* parent = nullptr);
    void RemoveGameObjectInPool(const std::string& key);
    void DestroyAndCleanMemory(engine::GameObject* go, float timeToDestroy);

    static bool GetPercent(float pct);
    static float GetSystemRandomNumber(float minimum, float maximum);
    static int GetSystemRandomNumber(int min, int max);

    // Exact "MM/dd/yyyy" and "MM/dd/yyyy HH:mm:ss" in the invariant culture; none on any other text.
    static std::optional<engine::DateTime> ConvertStringToDate(std::string_view dateStr);
    static std::optional<engine::DateTime> ConvertStringToDateTime(std::string_view dateStr);
    // The same formats with the device culture's separators.
    static std::string ConvertDateToString(const engine::DateTime& date);
    static std::string ConvertDateTimeToString(const engine::DateTime& dateTime);
    static std::string ConvertSecondsToMinutes(int seconds);
    static std::string ConvertSecondsToHours(int seconds);
    static std::string ConvertSecondsToDays(int seconds, bool inDetail);

    static float IncreaseValues(float val, int times, float increaseVal, bool isPercent);

    template <class T>
    static T CloneObject(const T& other) {
        return json::DeepCopy(other);
    }
    template <class T>
    static std::string SerializeObject(const T& value) {
        return json::Serialize(value);
    }
    template <class T>
    static json::Result<T> DeserializeObject(std::string_view value) {
        return json::Deserialize<T>(value);
    }
    // The byte-array form (json/Bytes.h): empty bytes for no record, none for bytes that hold no T.
    template <json::Record T>
    static json::Bytes ObjectToByteArray(const T& obj) {
        return json::ToBytes(obj);
    }
    template <json::Record T>
    static json::Bytes ObjectToByteArray(const T* obj) {
        return obj ? json::ToBytes(*obj) : json::Bytes{};
    }
    template <json::Record T>
    static json::Bytes ObjectToByteArray(const std::shared_ptr<T>& obj) {
        return ObjectToByteArray(obj.get());
    }
    template <json::Record T>
    static std::optional<T> ByteArrayToObject(std::span<const std::uint8_t> arrBytes) {
        return json::FromBytes<T>(arrBytes);
    }

protected:
    void Awake() override;

private:
    static engine::WorldLocal<engine::Ref<Extension>> instance_;
    struct Handout {
        uint64_t number = 0;
        engine::Ref<engine::GameObject> object;
    };
    using Handouts = std::unordered_map<int64_t, Handout>;
    // Destroyed objects (with their gun, say) never come back; their notes are swept out once the notes
    // have doubled since the last sweep, and never before there are this many.
    static constexpr size_t kMinHandoutsToSweep = 64;

    // The key's handed-out list, made empty when missing.
    GameObjectList& ReleasedList(const PoolKey& key);
    void NoteHandout(engine::GameObject* go, uint64_t number);
    void ForgetHandout(int64_t id);
    void SweepHandouts();

    // Which hand-out a timed return belongs to, so it never takes back an object handed out again. A
    // returned object keeps its note, with no hand-out, for its next one: a pool in steady use neither
    // allocates nor frees a note.
    static constexpr uint64_t kNotHandedOut = 0;
    Handouts handouts_;
    size_t sweepHandoutsAt_ = kMinHandoutsToSweep;
    uint64_t nextHandout_ = 0;
};
