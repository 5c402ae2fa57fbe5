/*
 * Gives the rest of the program helpers for the object tree, text, delayed calls, object pools,
 * random numbers and dates. The pools are the part with state: each key has an idle list and a
 * handed-out list, and an object moves between them as GetGameObjectInPool and
 * ReturnGameObjectToPool are called. Each hand-out gets a number, noted per object, by which a
 * delayed return can tell whether it still applies. A pool must be created before objects can be
 * taken from it. Delayed calls run as coroutines on a host component, with the shared instance as
 * the default host.
 */
#include "core/framework/Extension.h"

#include <cctype>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Culture.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::Ref;
using engine::World;

engine::WorldLocal<engine::Ref<Extension>> Extension::instance_;

namespace {

using ExtensionPoolMap = Extension::PoolMap;

// Entries of removed pools, kept on this thread for the next pools (each with its key's and list's room):
// owners that make and remove pools with their own lives, a zombie with its blood effects, then allocate
// no entry and no key. Enough for a wave of 1,000 zombies (two pools each, in both maps), about 200 bytes
// an entry; past it an entry is freed as usual.
constexpr size_t kSparePoolEntries = 4096;

// A node handle owns its map element outside the map and fits any map of the same type, so the
// idle and the handed-out maps share this one stock.
std::vector<ExtensionPoolMap::node_type>& SparePoolEntries() {
    thread_local std::vector<ExtensionPoolMap::node_type> spare;
    return spare;
}

// The key's list becomes a copy of `list`, in a kept entry when there is one.
void SetPoolList(ExtensionPoolMap& pools, const std::string& key, const Extension::GameObjectList& list) {
    auto& spare = SparePoolEntries();
    // A key already in the map must be assigned to: inserting a node with a duplicate key would
    // leave the old list in place.
    if (spare.empty() || pools.count(key)) {
        pools.insert_or_assign(key, list);
        return;
    }
    ExtensionPoolMap::node_type entry = std::move(spare.back());
    spare.pop_back();
    // A key can be changed only while its node is outside a map. Assigning the key and the list
    // reuses the room they already have.
    entry.key() = key;
    entry.mapped().assign(list.begin(), list.end());
    pools.insert(std::move(entry));
}

// Takes the key out of the map, keeping its entry (emptied) for a later pool.
void ErasePoolList(ExtensionPoolMap& pools, ExtensionPoolMap::iterator it) {
    auto& spare = SparePoolEntries();
    if (spare.size() >= kSparePoolEntries) {
        pools.erase(it);
        return;
    }
    spare.push_back(pools.extract(it));
    // Lets go of the object handles now but keeps the list's capacity; the old key text stays
    // until SetPoolList overwrites it.
    spare.back().mapped().clear();
}

// A missing key is no error, so CreateGameObjects can call this for a new pool too.
void ErasePoolList(ExtensionPoolMap& pools, const std::string& key) {
    if (auto it = pools.find(key); it != pools.end()) ErasePoolList(pools, it);
}

// Falls back to the invariant culture when the device's culture is not known.
const engine::Culture& DeviceCulture() {
    const engine::Culture* c = engine::Culture::Get(World::CurrentOrFail().device().culture);
    return c ? *c : engine::Culture::Invariant();
}

// At least two digits, with the sign in front and not counted: 7 gives "07", -5 gives "-05", 123
// stays "123". The value is widened before it is negated because the lowest int has no positive
// counterpart.
std::string D2(int v) {
    std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

// Depth first, starting with `go` itself, so the first match in tree order wins. Active state is
// not tested.
GameObject* FindInTree(GameObject* go, std::string_view name) {
    if (go->name() == name) return go;
    for (engine::Transform* t : go->transform()->children())
        if (GameObject* hit = FindInTree(t->gameObject(), name)) return hit;
    return nullptr;
}

// The parameters are held by value in the coroutine, so the callback lives through the wait.
engine::Routine WaitAndDoRoutine(engine::Component* host, float time, std::function<void()> onComplete,
                                 bool ignoreTimeScale) {
    if (ignoreTimeScale) {
        engine::Coroutine wait = host->StartCoroutine(Extension::WaitForRealSeconds(time));
        co_await wait;
    } else {
        co_await engine::WaitForSeconds{time};
    }
    if (onComplete) onComplete();
}

// Takes a Ref, since the object may be destroyed by others during the wait; the unload is still
// run in that case.
engine::Routine DestroyAndCleanMemoryRoutine(Ref<GameObject> go, float timeToDestroy) {
    co_await engine::WaitForSeconds{timeToDestroy};
    World& world = World::CurrentOrFail();
    if (go) world.Destroy(go.get());
    co_await world.UnloadUnusedAssets();
}

}  // namespace

// Null without a current world, and also as long as no Awake has filled the slot.
Extension* Extension::Instance() {
    World* world = World::Current();
    return world ? instance_.Get().get() : nullptr;
}

// A slot already filled is left alone, so a second Extension does not take over from the first.
void Extension::Awake() {
    Ref<Extension>& slot = instance_.Get();
    if (!slot) slot = world().FindObjectOfType<Extension>();
}

// `alsoInactiveGameObject` counts only for the search of the whole world, when `parent` is null.
// Under a parent, the parent itself can be the result.
GameObject* Extension::GetChildByName(GameObject* parent, std::string_view childName,
                                      bool alsoInactiveGameObject) {
    if (parent) return FindInTree(parent, childName);
    World& world = World::CurrentOrFail();
    return world.Find(std::string(childName), alsoInactiveGameObject);
}

// A scale of -1 keeps the scale the template gives. `position` lends only its world position;
// without it the object sits at its parent's origin. The rotation is reset in both cases.
GameObject* Extension::AddChild(GameObject* parent, const engine::TemplatePtr& child, float scale,
                                engine::Transform* position) {
    World& world = World::CurrentOrFail();
    GameObject* go = world.Instantiate(child, parent);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    t->set_localRotation(engine::Quaternion::identity());
    if (scale != -1) t->set_localScale({scale, scale, scale});
    if (position)
        t->set_position(position->position());
    else
        t->set_localPosition({0, 0, 0});
    return go;
}

void Extension::RemoveAllChild(GameObject* parent) {
    if (!parent) return;
    World& world = World::CurrentOrFail();
    for (engine::Transform* t : parent->transform()->children()) world.Destroy(t->gameObject());
}

std::string Extension::ToLower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which bytes of 0x80 and
    // above would be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

namespace {

// The first byte carries the length mark and the top bits, each later byte six more bits: 0xC9
// gives 0xC0 | 3 and 0x80 | 9, so the bytes C3 89.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Maps one code point to one code point; those without a rule here come back unchanged, such as
// 0xDF, whose capital form would be two letters.
uint32_t UpperOf(uint32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) return cp - 32;  // Latin-1 letters
    if (cp == 0xFF) return 0x178;
    // The code points left out break the even and odd pairing: 0x131, the dotless i, would
    // otherwise turn into 0x130, the dotted capital.
    if (cp >= 0x100 && cp <= 0x17F && cp != 0x130 && cp != 0x131 && cp != 0x138 && cp != 0x149 &&
        cp != 0x17F) {
        // Latin Extended-A pairs: upper even, lower odd, with the run 0x139..0x148 and 0x179..0x17E the other
        // way.
        bool shifted = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        // 0x101 is odd and becomes 0x100; in the shifted run 0x13A is even and becomes 0x139.
        bool lower = shifted ? (cp % 2 == 0) : (cp % 2 == 1);
        if (lower) return cp - 1;
    }
    if (cp == 0x1A1 || cp == 0x1B0) return cp - 1;  // Vietnamese o and u with horn
    // Holds most accented Vietnamese letters, such as 0x1EBF, which becomes 0x1EBE. The range
    // 0x1E96 to 0x1E9F is not made of such pairs.
    if (cp >= 0x1E00 && cp <= 0x1EFF && cp % 2 == 1 && !(cp >= 0x1E96 && cp <= 0x1E9F)) return cp - 1;
    // 0x3C2 is the final sigma: 32 below it there is no letter.
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 32;  // Greek
    if (cp >= 0x430 && cp <= 0x44F) return cp - 32;                 // Cyrillic
    if (cp >= 0x450 && cp <= 0x45F) return cp - 80;
    return cp;
}

}  // namespace

std::string Extension::ToUpper(const std::string& s) {
    std::string out;
    // Enough for the whole result, as no mapping in UpperOf needs more bytes than its source.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length of the sequence; 0 marks a byte that
        // cannot start one, such as a lone continuation byte.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {  // not UTF-8: kept as it is
            out += s[i++];
            continue;
        }
        // The mask strips the length mark: for 0xC3 with length 2 it is 0x1F and leaves 3. The
        // next byte, 0xA9, adds 0x29, which makes 0xE9, and UpperOf turns that into 0xC9.
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        AppendUtf8(out, UpperOf(cp));
        i += len;
    }
    return out;
}

bool Extension::IsBlank(std::string_view text) {
    // all_of holds for an empty range, which is what makes empty text blank.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The flag has no effect: children are destroyed whether active or not.
void Extension::ClearAllChilds(GameObject* go, bool /*includeInactive*/) {
    RemoveAllChild(go);
}

void Extension::SetLayerRecursively(GameObject* go, const std::string& layerName) {
    if (!go) return;
    int layer = engine::Layers::NameToLayer(layerName);
    // An unknown name is reported and leaves the whole tree as it was.
    if (layer < 0) {
        World::CurrentOrFail().console().Error("SetLayerRecursively: no layer named '" + layerName + "'");
        return;
    }
    // A std::function, because the lambda has to call itself by name.
    std::function<void(GameObject*)> apply = [&](GameObject* g) {
        g->set_layer(layer);
        for (engine::Transform* t : g->transform()->children()) apply(t->gameObject());
    };
    apply(go);
}

// Without a shared instance nothing is scheduled and `onComplete` never runs, even when a host is
// given.
void Extension::WaitAndDo(float time, std::function<void()> onComplete, engine::Component* host,
                          bool ignoreTimeScale) {
    Extension* utility = Instance();
    if (!utility) return;
    engine::Component* h = host ? host : utility;
    h->StartCoroutine(WaitAndDoRoutine(h, time, std::move(onComplete), ignoreTimeScale));
}

// Measured in real time, so a time scale of 0 does not hold it up. The clock is looked at once a
// frame, so the wait can run over by up to a frame.
engine::Routine Extension::WaitForRealSeconds(float time) {
    World& world = World::CurrentOrFail();
    double end = world.time().realtimeSinceStartup + time;
    while (!engine::TimeReached(world.time().realtimeSinceStartup, end)) co_await engine::NextFrame{};
}

// ------------------------------------------------------------------------------------------------ pools

Extension::GameObjectList Extension::CreateGameObjectPool(
    const std::string& key, const engine::TemplatePtr& templ, int size, GameObject* parent,
    engine::Vector3 position, float scale, std::function<void(GameObject*)> eventWhenCreatedGameObject) {
    return CreateGameObjects(key, templ, size, parent, position, scale,
                             std::move(eventWhenCreatedGameObject));
}

Extension::GameObjectList Extension::CreateGameObjectPool(
    const std::string& key, const std::string& templateName, int size, GameObject* parent,
    engine::Vector3 position, float scale, std::function<void(GameObject*)> eventWhenCreatedGameObject) {
    return CreateGameObjects(key, world().LoadTemplate(templateName), size, parent, position, scale,
                             std::move(eventWhenCreatedGameObject));
}

Extension::GameObjectList Extension::CreateGameObjectPool(const std::string& key,
                                                          const GameObjectList& listGameObject,
                                                          GameObject* parent, engine::Vector3 position,
                                                          float scale) {
    return CreateGameObjects(key, listGameObject, parent, position, scale);
}

// Replaces a pool of the same key: its lists are dropped, but its objects are not destroyed, which
// only RemoveGameObjectInPool does. The list returned is a copy that later hand-outs do not
// change.
Extension::GameObjectList Extension::CreateGameObjects(
    const std::string& key, const engine::TemplatePtr& templ, int size, GameObject* parent,
    engine::Vector3 position, float scale, std::function<void(GameObject*)> eventWhenCreatedGameObject) {
    ErasePoolList(listGameObjectPool, key);
    ErasePoolList(listGameObjectReleased, key);
    GameObjectList idle;
    // A negative size is raised to 0 first, as the cast would turn it into a huge number.
    idle.reserve(static_cast<size_t>(std::max(size, 0)));
    for (int i = 0; i < size; ++i) {
        GameObject* go = world().Instantiate(templ, parent);
        // A failed instance is skipped, so the pool can be smaller than `size`.
        if (!go) continue;
        go->transform()->set_position(position);
        if (scale != -1) go->transform()->set_localScale({scale, scale, scale});
        go->SetActive(false);
        idle.push_back(go);
        // Runs while the key is in neither map yet, so asking for an object of this pool from the
        // callback gives null.
        if (eventWhenCreatedGameObject) eventWhenCreatedGameObject(go);
    }
    SetPoolList(listGameObjectPool, key, idle);
    SetPoolList(listGameObjectReleased, key, {});
    return idle;
}

// Makes a pool of objects that already exist. They are only deactivated and keep their parent,
// place and scale; null entries are left out.
Extension::GameObjectList Extension::CreateGameObjects(const std::string& key,
                                                       const GameObjectList& listGameObject,
                                                       GameObject* /*parent*/, engine::Vector3 /*position*/,
                                                       float /*scale*/) {
    ErasePoolList(listGameObjectPool, key);
    ErasePoolList(listGameObjectReleased, key);
    GameObjectList idle;
    idle.reserve(listGameObject.size());
    for (auto& go : listGameObject) {
        if (!go) continue;
        go->SetActive(false);
        idle.push_back(go);
    }
    SetPoolList(listGameObjectPool, key, idle);
    SetPoolList(listGameObjectReleased, key, {});
    return idle;
}

GameObject* Extension::GetGameObjectInPool(const std::string& key, float timeToReturnToPool, bool autoActive,
                                           bool unparent, int scale,
                                           std::function<void(GameObject*)> onReturnToPool,
                                           GameObject* poolParent, engine::Component* host) {
    return GetGameObjectInPool(PoolKey(key), timeToReturnToPool, autoActive, unparent, scale,
                               std::move(onReturnToPool), poolParent, host);
}

// Null for an unknown key or when no object is idle: the pool never grows by itself. The object
// returned last is handed out first.
GameObject* Extension::GetGameObjectInPool(const PoolKey& key, float timeToReturnToPool, bool autoActive,
                                           bool unparent, int scale,
                                           std::function<void(GameObject*)> onReturnToPool,
                                           GameObject* poolParent, engine::Component* host) {
    auto it = listGameObjectPool.find(key);
    if (it == listGameObjectPool.end()) return nullptr;
    GameObjectList& idle = it->second;
    // Objects destroyed while idle (or going at the end of this frame) are dropped, so they never hide the
    // live ones below them.
    std::erase_if(idle, [](const Ref<GameObject>& g) {
        const GameObject* p = g.get();
        return !p || p->IsPendingDestroy();
    });
    if (idle.empty()) return nullptr;
    GameObject* go = idle.back().get();
    idle.pop_back();
    // This touches only the other map, or its list, so the iterator and the idle list stay valid.
    ReleasedList(key).push_back(go);
    go->SetActive(autoActive);
    Ref<GameObject> returnParent = poolParent;
    if (unparent) {
        // Remembers the parent for the timed return, which puts the object back under it; a
        // `poolParent` given by the caller takes precedence.
        if (!poolParent && go->parent()) returnParent = go->parent();
        go->transform()->SetParent(nullptr);
    }
    if (scale != -1) {
        float s = static_cast<float>(scale);
        go->transform()->set_localScale({s, s, s});
    }
    // Counted up before use, so the first number is 1 and none equals kNotHandedOut.
    uint64_t handout = ++nextHandout_;
    NoteHandout(go, handout);
    if (timeToReturnToPool > 0) {
        Ref<GameObject> ref = go;
        // The callback outlives this call, so it holds Refs that it can test. It also copies the
        // key's text, because a PoolKey only views the caller's string; the hash is taken along to
        // save working it out again.
        Ref<Extension> self = this;
        int64_t id = go->GetInstanceID();
        WaitAndDo(
            timeToReturnToPool,
            [self, keyText = std::string(key.text), keyHash = key.hash, ref, unparent, returnParent,
             onReturnToPool, id, handout] {
                if (!self || !ref) return;
                auto h = self->handouts_.find(id);
                // Say hand-out 5 has a 3 s timer, but the object comes back after 1 s and goes out
                // again as 6: the first timer finds 6, not 5, and leaves the object with its new
                // user.
                if (h == self->handouts_.end() || h->second.number != handout)
                    return;  // returned or handed out again
                self->ReturnGameObjectToPool(PoolKey(keyText, keyHash), ref.get(),
                                             unparent ? returnParent.get() : nullptr);
                // Called after the return, so the object is already inactive.
                if (onReturnToPool) onReturnToPool(ref.get());
            },
            host ? host : this);
    }
    return go;
}

bool Extension::ReturnGameObjectToPool(const std::string& key, GameObject* go, GameObject* parent) {
    return ReturnGameObjectToPool(PoolKey(key), go, parent);
}

// False, with nothing changed, for an unknown key or a null object. Without a parent the object
// stays where it is in the tree.
bool Extension::ReturnGameObjectToPool(const PoolKey& key, GameObject* go, GameObject* parent) {
    auto it = listGameObjectPool.find(key);
    if (it == listGameObjectPool.end() || !go) return false;
    go->SetActive(false);
    // Compared by address: each handle is read once.
    auto isGo = [go](const Ref<GameObject>& g) { return g.get() == go; };
    std::erase_if(ReleasedList(key), isGo);
    auto& idle = it->second;
    // Returning an object twice must not list it twice, or two callers could be handed the same
    // one.
    if (std::none_of(idle.begin(), idle.end(), isGo)) idle.push_back(go);
    // Makes a timed return still under way for this object do nothing.
    ForgetHandout(go->GetInstanceID());
    if (parent && !parent->IsDestroyed()) go->transform()->SetParent(parent->transform());
    return true;
}

Extension::GameObjectList& Extension::ReleasedList(const PoolKey& key) {
    // The lookup works on the key's view and kept hash; a string is built only when the list is
    // missing.
    auto it = listGameObjectReleased.find(key);
    if (it == listGameObjectReleased.end())
        it = listGameObjectReleased.try_emplace(std::string(key.text)).first;
    return it->second;
}

void Extension::NoteHandout(GameObject* go, uint64_t number) {
    const int64_t id = go->GetInstanceID();
    if (auto h = handouts_.find(id); h != handouts_.end()) {
        h->second.number = number;
        return;
    }
    // Swept only before a new note is added; updating a known object's note never triggers it.
    if (handouts_.size() >= sweepHandoutsAt_) SweepHandouts();
    handouts_.emplace(id, Handout{number, go});
}

void Extension::SweepHandouts() {
    std::erase_if(handouts_, [](const auto& entry) { return !entry.second.object; });
    // With 100 notes left the next sweep comes at 200, with 10 left at the minimum of 64. The
    // doubling keeps the cost of sweeps small per note added.
    sweepHandoutsAt_ = std::max(kMinHandoutsToSweep, 2 * handouts_.size());
}

// The note stays in the map with the number 0, which matches no timed return.
void Extension::ForgetHandout(int64_t id) {
    if (auto h = handouts_.find(id); h != handouts_.end()) h->second.number = kNotHandedOut;
}

// Destroys the handed-out objects as well as the idle ones, so callers must be done with them. An
// unknown key does nothing.
void Extension::RemoveGameObjectInPool(const std::string& key) {
    auto destroyAll = [&](ExtensionPoolMap& m) {
        auto it = m.find(key);
        if (it == m.end()) return;
        for (auto& g : it->second)
            if (g) world().Destroy(g.get());
        ErasePoolList(m, it);
    };
    destroyAll(listGameObjectPool);
    destroyAll(listGameObjectReleased);
}

void Extension::DestroyAndCleanMemory(GameObject* go, float timeToDestroy) {
    StartCoroutine(DestroyAndCleanMemoryRoutine(go, timeToDestroy));
}

// ------------------------------------------------------------------------------------------------ numbers

bool Extension::GetPercent(float pct) {
    // The draw can be exactly 0, so without the first test a chance of 0 could succeed. A chance
    // of 100 always does.
    return pct > 0 && pct >= GetSystemRandomNumber(0.0f, 100.0f);
}

float Extension::GetSystemRandomNumber(float minimum, float maximum) {
    // 24 random bits make a float in [0, 1) that never rounds up to 1.
    uint32_t bits = World::CurrentOrFail().systemRandom().NextUInt() >> 8;
    float r = static_cast<float>(bits) * (1.0f / 16777216.0f);
    return minimum + r * (maximum - minimum);
}

// `max` is excluded, and an empty range gives `min` without using up a random number. For 1 to 4,
// a draw of 0.7 gives 1 + floor(2.1), so 3.
int Extension::GetSystemRandomNumber(int min, int max) {
    if (max <= min) return min;
    double r = World::CurrentOrFail().systemRandom().NextDouble();
    int v = min + static_cast<int>(std::floor(r * (static_cast<double>(max) - min)));
    // Keeps the result below `max` should the product round up.
    return std::min(v, max - 1);
}

// Percentages compound: 100 raised twice by 10 gives 110, then 121, where plain amounts give 120.
// Only the percent form is rounded to tenths.
float Extension::IncreaseValues(float val, int times, float increaseVal, bool isPercent) {
    if (!isPercent) return val + static_cast<float>(times) * increaseVal;
    for (int i = 0; i < times; ++i) {
        float grow = val * increaseVal;
        grow = grow / 100.0f;
        val = val + grow;
    }
    float tenths = val * 10.0f;
    // In the default rounding mode a tie goes to the even neighbour: 0.25 becomes 2.5 tenths, then
    // 2, so 0.2.
    return std::nearbyint(tenths) / 10.0f;
}

// ------------------------------------------------------------------------------------------------ dates

std::optional<engine::DateTime> Extension::ConvertStringToDate(std::string_view dateStr) {
    return engine::DateTime::ParseExact(dateStr, "MM/dd/yyyy", engine::Culture::Invariant());
}

std::optional<engine::DateTime> Extension::ConvertStringToDateTime(std::string_view dateStr) {
    return engine::DateTime::ParseExact(dateStr, "MM/dd/yyyy HH:mm:ss", engine::Culture::Invariant());
}

std::string Extension::ConvertDateToString(const engine::DateTime& date) {
    return date.ToString("MM/dd/yyyy", DeviceCulture());
}

std::string Extension::ConvertDateTimeToString(const engine::DateTime& dateTime) {
    return dateTime.ToString("MM/dd/yyyy HH:mm:ss", DeviceCulture());
}

std::string Extension::ConvertSecondsToMinutes(int seconds) {
    engine::TimeSpan t = engine::TimeSpan::FromSeconds(seconds);
    return D2(t.Minutes()) + ":" + D2(t.Seconds());
}

// 3725 seconds give "01:02:05".
std::string Extension::ConvertSecondsToHours(int seconds) {
    engine::TimeSpan t = engine::TimeSpan::FromSeconds(seconds);
    return D2(t.Hours()) + ":" + D2(t.Minutes()) + ":" + D2(t.Seconds());
}

// 93784 seconds give "01:02:03:04", or in detail "1 Days 2 Hours 3 Minutes 4": the detailed form
// does not pad and puts no unit after the seconds.
std::string Extension::ConvertSecondsToDays(int seconds, bool inDetail) {
    engine::TimeSpan t = engine::TimeSpan::FromSeconds(seconds);
    if (!inDetail) return D2(t.Days()) + ":" + D2(t.Hours()) + ":" + D2(t.Minutes()) + ":" + D2(t.Seconds());
    return std::to_string(t.Days()) + " Days " + std::to_string(t.Hours()) + " Hours " +
           std::to_string(t.Minutes()) + " Minutes " + std::to_string(t.Seconds());
}
