#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ComponentPasses.h"
#include "platform/engine/Console.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/DestroyQueue.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InvocationQueue.h"
#include "platform/engine/LocalSlots.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/TypeIndex.h"

namespace engine {

// Facts of the device that the game reads; tests set them.
struct DeviceSettings {
    std::string deviceUniqueIdentifier;  // empty: made once and kept in the data folder
    std::string systemLanguage = "English";
    // The language a desktop's locale names, as the phone would report it: the first set of LC_ALL,
    // LC_MESSAGES and LANG ("fr_FR.UTF-8" is "French"); unknown or unset is "English".
    static std::string LocaleLanguage();
    static std::string LanguageOfLocale(const std::string& locale);
    // The two-letter code of a system language that a locale can name ("French": "fr"); "" for others.
    static std::string CodeOfLanguage(const std::string& systemLanguage);
    std::string region = "US";
    std::string culture = "en-US";
    std::string productName = "Arena";
    std::string appVersion = "1.0.0";
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string platform = "Android";
    // The device's time zone: its local clock is the UTC clock moved by these minutes (east positive).
    int utcOffsetMinutes = 0;
};

struct WorldSettings {
    // The device's data folder (preferences, device id, caches); empty makes a fresh temporary folder,
    // removed with the world.
    std::filesystem::path dataDir;
    uint32_t seed = 12345;        // the engine's draws
    uint32_t systemSeed = 54321;  // the helper library's "system" random stream
    DeviceSettings device;
    // Device clock (UTC) at the world's start; it then advances with real time.
    std::chrono::system_clock::time_point startUtc =
        std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));  // 2026-01-01
    // Frames a background scene load takes to reach 0.9.
    int sceneLoadFrames = 2;
    // Echo log lines to stderr.
    bool echoLog = false;
};

// Whether a game or real time `now` has reached `due`. Clock times are sums of rounded float frame times, so
// the tolerance grows with the time itself: 5000 frames of 0.02 s fall 2e-6 s short of 100 s.
inline bool TimeReached(double now, double due) {
    return now + 1e-6 + 2.5e-7 * (due < 0 ? -due : due) >= due;
}

struct Time {
    double time = 0;          // game time
    double unscaledTime = 0;  // real time
    double realtimeSinceStartup = 0;
    float deltaTime = 0;  // game time of this frame (the fixed step inside physics steps)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    int64_t frameCount = 0;
    int targetFrameRate = -1;  // the frame cap; -1 means none
};

// The parts of a frame that platform modules hook into (physics bodies, animators).
enum class FramePhase { AfterFixedUpdate, Animators };

// One device: its scenes and objects, clock, random streams, preferences, settings, class-wide fields and
// the queue of service completions. Nothing is shared between worlds.
//
// One frame (Step) runs, in this order:
//  1. start steps of components created since the last start pass (only those active and enabled;
//     the others wait until they are);
//  2. fixed physics steps of 0.02 s of game time, as many as the game time asks: the components'
//     FixedUpdate, then the AfterFixedUpdate hooks (bodies move, contacts and triggers are delivered);
//  3. updates;
//  4. timed routines that are due;
//  5. invocations by name that are due (by due time, then by the order they were asked);
//  6. the Animators hooks;
//  7. late updates;
//  8. completions posted by services, in arrival order (those posted meanwhile wait for the next frame);
//  9. the end of frame: routines waiting for it resume; due timed destroys are asked; destructions take
//     effect (OnDisable, then OnDestroy, parent before children); then a pending scene load is applied
//     (the old scene's objects are destroyed, the new scene is built and its creation steps run) and the
//     scene-loaded event follows.
// Within each pass components run in creation order unless a class declares a lower ExecutionOrder.
class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs in every world made from now on, at the end of its construction (the game creates its
    // utility objects this way, so they exist from the first scene on).
    static void AddStartHook(std::function<void(World&)> hook);

    static World* Current();
    // The current world, or a loud stop when there is none.
    static World& CurrentOrFail();

    void Step(float realDeltaSeconds);

    // Objects.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* go, float delaySeconds = 0.0f);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* go);
    // Instantiates a template (its builder runs); under a parent the template's local pose is kept
    // relative to it. A none template logs and answers none.
    GameObject* Instantiate(const TemplatePtr& templ, GameObject* parent = nullptr);
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    TemplatePtr LoadTemplate(const std::string& name) const;
    // Resource loads in the background end in a later frame.
    std::shared_ptr<AsyncOperation> LoadTemplateAsync(const std::string& name, TemplatePtr* out);
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // Objects built while a scope is open get their creation steps when the outermost scope closes, so a
    // builder can add children before any of them runs. Instantiate and scene builds open one themselves.
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Finding. Active objects of the loaded scenes (kept ones included), in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    std::vector<GameObject*> rootObjects() const { return objects_.Roots(); }
    size_t objectCount() const { return objects_.count(); }

    // Scenes.
    void LoadScene(const std::string& name) { scenes_.Load(name); }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
        return scenes_.LoadAsync(name);
    }
    const std::string& activeSceneName() const { return scenes_.activeSceneName(); }
    int activeSceneId() const { return scenes_.activeSceneId(); }
    Event<const std::string&> sceneLoaded;

    // Settings, clock, streams.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Random& systemRandom() { return systemRandom_; }
    Preferences& prefs() { return *prefs_; }
    Console& console() { return console_; }
    DeviceSettings& device() { return settings_.device; }
    const WorldSettings& settings() const { return settings_; }
    const std::filesystem::path& dataDir() const { return dataFolder_.path(); }
    // How the device id was found at start; Kept when the settings gave one.
    DataFolder::IdState deviceIdState() const { return deviceIdState_; }
    Resources& resources() { return resources_; }
    std::chrono::system_clock::time_point UtcNow() const;
    // The device's wall clock: UtcNow moved by the device's UTC offset. Only what the design dates by the
    // device's own day reads it.
    std::chrono::system_clock::time_point LocalNow() const {
        return UtcNow() + std::chrono::minutes(settings_.device.utcOffsetMinutes);
    }

    // The browser and app exit, recorded: a desktop has no phone browser, so its screens show the addresses
    // opened (openedUrls grows by one each time) and the log names each, after this.
    static constexpr std::string_view kOpenedUrlLog = "Open in your browser: ";
    void OpenURL(std::string url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // App pause and focus reach every component of an active object.
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationFocus(bool focused);

    // Completions of services: run in step 8 of a later frame, on this world.
    void Post(std::function<void()> completion);

    void AddFrameHook(FramePhase phase, std::function<void()> hook);

    // Class-wide fields (see WorldLocal), by key or by a slot number taken once with NewLocalSlot.
    template <class T>
    T& Local(const void* key, const T& initial);
    template <class T>
    T& LocalInSlot(size_t slot, const T& initial);
    static size_t NewLocalSlot();
    // Per-world platform modules (physics, audio, ...), made on first use.
    template <class T>
    T& Module();

    // Used by objects and components.
    int64_t NewInstanceId() { return objects_.NewInstanceId(); }
    void ComponentAdded(Component* c);
    void ParentChanged(GameObject* go);
    void ActiveChanged(GameObject* go) { passes_.ActiveChanged(go); }
    void EnabledChanged(Component* c) { passes_.DeliverEnableState(c); }
    Coroutine StartRoutine(Component* host, Routine routine) {
        return routines_.Start(host, std::move(routine));
    }
    void StopRoutine(const Coroutine& c);
    void StopRoutinesOf(Component* host) { routines_.StopAllOf(host); }
    bool ScheduleInvoke(Component* c, std::string_view method, float delay, float period, bool repeating) {
        return invocations_.Schedule(c, method, delay, period, repeating);
    }
    void CancelInvokes(Component* c, std::string_view method, bool all) {
        invocations_.Cancel(c, method, all);
    }
    bool IsInvoking(const Component* c, std::string_view method, bool any) const {
        return invocations_.IsInvoking(c, method, any);
    }
    int RootSiblingIndex(const GameObject* go) const { return objects_.RootSiblingIndex(go); }
    void SetRootSiblingIndex(GameObject* go, int index) { objects_.SetRootSiblingIndex(go, index); }

    // Frame counters for tests and benchmarks.
    size_t pendingRoutineCount() const { return routines_.pendingCount(); }
    size_t pendingInvokeCount() const { return invocations_.pendingCount(); }
    size_t passCount(Component::Step step) const { return passes_.PassCount(step); }

private:
    void AdvanceClock(float realDeltaSeconds);
    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    void RunCompletions();
    static size_t NewModuleSlot();
    template <class T>
    static size_t ModuleSlot() {
        static const size_t slot = NewModuleSlot();
        return slot;
    }

    WorldSettings settings_;
    DataFolder dataFolder_;
    DataFolder::IdState deviceIdState_ = DataFolder::IdState::Kept;
    Time time_;
    Random random_;
    Random systemRandom_;
    std::unique_ptr<Preferences> prefs_;
    Console console_;
    Resources resources_;

    // The object lifecycle and the time-based work, each its own part.
    ObjectRegistry objects_;
    mutable TypeIndex types_{objects_};
    RoutineScheduler routines_{*this};
    InvocationQueue invocations_{*this};
    ComponentPasses passes_{*this, routines_};
    DestroyQueue destroys_{*this, {objects_, passes_, routines_, invocations_, types_}};
    SceneLoader scenes_{*this, objects_, destroys_};

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    // A deque: a hook that adds a hook leaves the running one where it is.
    std::map<FramePhase, std::deque<std::function<void()>>> hooks_;
    // Fields by key are a handful (one per keyed field in the code), so a scan of their keys beats a hash.
    size_t KeySlot(const void* key);
    std::vector<const void*> localKeys_;
    LocalSlots keyedLocals_;  // by place in localKeys_
    LocalSlots slotLocals_;
    LocalSlots modules_;

    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    double fixedAccumulator_ = 0;
};

// Makes a world current for direct calls (tests, tools), restoring the previous one on exit.
class WorldScope {
public:
    explicit WorldScope(World& w);
    ~WorldScope();
    WorldScope(const WorldScope&) = delete;
    WorldScope& operator=(const WorldScope&) = delete;

private:
    World* previous_;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    return types_.First<T>(includeInactive);
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    return types_.All<T>(includeInactive);
}

template <class T>
T& World::Local(const void* key, const T& initial) {
    const size_t slot = KeySlot(key);
    void* value = keyedLocals_.Find(slot);
    if (!value) value = keyedLocals_.Put(slot, std::make_shared<T>(initial));
    return *static_cast<T*>(value);
}

template <class T>
T& World::LocalInSlot(size_t slot, const T& initial) {
    void* value = slotLocals_.Find(slot);
    if (!value) value = slotLocals_.Put(slot, std::make_shared<T>(initial));
    return *static_cast<T*>(value);
}

template <class T>
T& World::Module() {
    const size_t slot = ModuleSlot<T>();
    void* module = modules_.Find(slot);
    if (!module) module = modules_.Put(slot, std::make_shared<T>(*this));
    return *static_cast<T*>(module);
}

}  // namespace engine
