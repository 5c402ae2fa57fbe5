/*
 * Runs one simulated device: construction opens the data folder, preferences and device id, Step
 * moves everything forward by a frame, and destruction clears it all in a set order. Objects,
 * routines, invocations, destroys and scenes live in parts the world owns, and many methods here
 * only pass calls on to them. Code finds its world through a per-thread pointer that WorldScope
 * sets and restores; the constructor, the destructor, Step and the pause and focus calls open such
 * a scope before they run game code. Service completions queue under a lock and run inside Step.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Not owning, and separate on each thread: a scope opened on one thread does not make the world
// current on another.
thread_local World* g_current = nullptr;
// A function-local static is built on first call, so hooks added by static initializers of other
// files find it ready in whatever order those run. A hook must not add another while the
// constructor walks the list, as push_back may move it.
std::vector<std::function<void(World&)>>& StartHooks() {
    static std::vector<std::function<void(World&)>> hooks;
    return hooks;
}
}  // namespace

// The argument is moved from at once, so the later initializers read settings_, which must stay
// declared before them in the class.
World::World(WorldSettings settings)
    : settings_(std::move(settings)),
      dataFolder_(settings_.dataDir),
      random_(settings_.seed),
      systemRandom_(settings_.systemSeed),
      resources_(&Resources::Global()) {
    // Set before anything below can warn, so those warnings are echoed too.
    if (settings_.echoLog)
        console_.sink = [](const Console::Line& l) { std::fprintf(stderr, "%s\n", l.text.c_str()); };
    prefs_ = std::make_unique<Preferences>(dataFolder_.path() / "preferences.json");
    if (!prefs_->lastError().empty()) console_.Warning(prefs_->lastError());
    // An id given in the settings is used as it is, and deviceIdState_ keeps its initial Kept.
    if (settings_.device.deviceUniqueIdentifier.empty()) {
        DataFolder::IdRead id = dataFolder_.DeviceId();
        settings_.device.deviceUniqueIdentifier = id.id;
        deviceIdState_ = id.state;
        if (!id.problem.empty()) console_.Warning("Device: " + id.problem);
    }
    // Start hooks may touch world-local fields, which abort without a current world.
    WorldScope scope(*this);
    for (auto& hook : StartHooks()) hook(*this);
}

void World::AddStartHook(std::function<void(World&)> hook) {
    StartHooks().push_back(std::move(hook));
}

World::~World() {
    // This scope ends before the members are destroyed, so whatever needs a current world has to
    // be cleared in this body.
    WorldScope scope(*this);
    // Everything goes, running its destruction steps, kept objects included.
    scenes_.Clear(true);
    routines_.Clear();
    invocations_.Clear();
    // Modules and local fields go after the scenes, so that destruction steps can still use them.
    modules_.Clear();
    keyedLocals_.Clear();
    slotLocals_.Clear();
    // Saved only now, so preferences written during the steps above are kept.
    prefs_->Save();
    types_.Clear();
    objects_.Clear();
}

// One counter serves the whole program: a field has the same slot number in every world, while its
// value lives in each world's own slots. Relaxed order is enough, as only the uniqueness of the
// number matters.
size_t World::NewLocalSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// A key's slot is its place in localKeys_. Keys are only ever appended, so a slot once given stays
// right for the world's life.
size_t World::KeySlot(const void* key) {
    auto it = std::find(localKeys_.begin(), localKeys_.end(), key);
    if (it != localKeys_.end()) return static_cast<size_t>(it - localKeys_.begin());
    localKeys_.push_back(key);
    return localKeys_.size() - 1;
}

// Counted apart from the local slots because modules are stored in a LocalSlots of their own.
size_t World::NewModuleSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

World* World::Current() {
    return g_current;
}

World& World::CurrentOrFail() {
    if (!g_current) {
        std::fprintf(stderr, "engine: a world-local was reached with no current world\n");
        std::abort();
    }
    return *g_current;
}

// Scopes nest: each remembers the world it replaced, so they must close in reverse order on the
// thread that opened them.
WorldScope::WorldScope(World& w) : previous_(g_current) {
    g_current = &w;
}
WorldScope::~WorldScope() {
    g_current = previous_;
}

// Follows real time, so timeScale does not affect it, and it moves only when Step advances the
// clock.
std::chrono::system_clock::time_point World::UtcNow() const {
    return settings_.startUtc + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                    std::chrono::duration<double>(time_.realtimeSinceStartup));
}

// ---------------------------------------------------------------------------------------------------------
// The frame

void World::Step(float realDeltaSeconds) {
    WorldScope scope(*this);
    AdvanceClock(realDeltaSeconds);
    passes_.RunStartPass();           // 1. start steps
    RunFixedSteps();                  // 2. physics steps
    passes_.RunUpdates();             // 3. updates
    routines_.ResumeDue();            // 4. timed routines
    invocations_.RunDue();            // 5. invocations by name
    RunHooks(FramePhase::Animators);  // 6. animators
    passes_.RunLateUpdates();         // 7. late updates
    RunCompletions();                 // 8. service completions
    routines_.ResumeAtEndOfFrame();   // 9. the end of frame
    destroys_.AskDueTimedDestroys();
    destroys_.Apply();
    scenes_.ApplyRequestedLoad();
    // Applied again after each scene step, so that destroys asked for by that step take effect in
    // this same frame.
    destroys_.Apply();
    scenes_.AdvanceBackgroundLoad();
    destroys_.Apply();
}

void World::AdvanceClock(float realDeltaSeconds) {
    // A negative delta counts as zero, yet the frame is still counted. With a delta of 0.02 and a
    // timeScale of 0.5, real time gains 0.02 and game time 0.01.
    float dt = std::max(0.0f, realDeltaSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    time_.deltaTime = dt * std::max(0.0f, time_.timeScale);
    time_.time += time_.deltaTime;
}

void World::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    float frameDelta = time_.deltaTime;
    // A frame of 0.05 with steps of 0.02 runs two and carries 0.01 over to the next frame. The
    // small tolerance keeps rounding from delaying a step that is due. fixedDeltaTime must be
    // above zero, or the loop would not end.
    while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        // Fixed updates see the step length as deltaTime; the frame's own value is put back after
        // the loop for the later passes.
        time_.deltaTime = time_.fixedDeltaTime;
        passes_.RunFixedUpdates();
        RunHooks(FramePhase::AfterFixedUpdate);
    }
    time_.deltaTime = frameDelta;
}

void World::RunHooks(FramePhase phase) {
    // By index: a hook may make a module that adds a hook of its own, which runs in the same pass.
    std::deque<std::function<void()>>& hooks = hooks_[phase];
    for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

void World::RunCompletions() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // The batch is taken under the lock but run without it, so a completion can call Post
        // without deadlock; what it posts waits for the next batch.
        batch.swap(posted_);
    }
    for (auto& f : batch) f();
}

// May be called from another thread; the completion itself runs on the thread that calls Step.
void World::Post(std::function<void()> completion) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(completion));
}

void World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_[phase].push_back(std::move(hook));
}

void World::RaiseApplicationPause(bool paused) {
    WorldScope scope(*this);
    passes_.RaiseApplicationPause(paused);
}

void World::RaiseApplicationFocus(bool focused) {
    WorldScope scope(*this);
    passes_.RaiseApplicationFocus(focused);
}

// ---------------------------------------------------------------------------------------------------------
// Objects and components

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    GameObject* go = objects_.Create(*this, std::move(name), scenes_.activeSceneId());
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

void World::ComponentAdded(Component* c) {
    types_.Add(c);  // findable from its own creation step on
    passes_.Add(c);
}

void World::ParentChanged(GameObject* go) {
    objects_.ParentChanged(go);
    destroys_.RefreshPendingMark(go);
}

void World::Destroy(GameObject* go, float delaySeconds) {
    destroys_.Destroy(go, delaySeconds);
}

void World::Destroy(Component* c) {
    destroys_.Destroy(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The whole hierarchy is kept through its root, even when a child is passed.
    ObjectRegistry::SetScene(go->transform()->root()->gameObject(), kPersistentScene);
}

void World::StopRoutine(const Coroutine& c) {
    // A handle with no state is ignored.
    if (c.state()) routines_.Stop(*c.state());
}

World::BuildScope::BuildScope(World& w) : world_(w) {
    world_.passes_.OpenBuildScope();
}

World::BuildScope::~BuildScope() {
    world_.passes_.CloseBuildScope();
}

GameObject* World::Instantiate(const TemplatePtr& templ, GameObject* parent) {
    if (!templ || !templ->build) {
        console_.Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // The parent is set before the scope closes, so creation steps already see it. They have
        // run by the time the root is returned, unless an outer scope is still open.
        BuildScope scope(*this);
        root = templ->build(*this);
        if (root && parent) root->transform()->SetParent(parent->transform(), false);
    }
    return root;
}

GameObject* World::Instantiate(const std::string& templateName, GameObject* parent) {
    TemplatePtr t = LoadTemplate(templateName);
    if (!t) {
        console_.Error("Resource not found: " + templateName);
        return nullptr;
    }
    return Instantiate(t, parent);
}

TemplatePtr World::LoadTemplate(const std::string& name) const {
    return resources_.LoadTemplate(name);
}

// The template is looked up at once; only the answer is delayed. `out` is written when the
// completion runs, so it must stay valid until then, and it is filled before Finish so that
// whoever waits can read it. A failed load writes null, sets the error and still finishes.
std::shared_ptr<AsyncOperation> World::LoadTemplateAsync(const std::string& name, TemplatePtr* out) {
    auto op = std::make_shared<AsyncOperation>();
    TemplatePtr t = LoadTemplate(name);
    Post([op, t, out] {
        if (out) *out = t;
        if (!t) op->error = "Resource not found";
        op->Finish();
    });
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    Post([op] { op->Finish(); });
    return op;
}

GameObject* World::Find(const std::string& name, bool includeInactive) const {
    return objects_.FindFirst([&](GameObject* go) {
        // Destroyed objects are passed over even when inactive ones are included.
        return !go->IsDestroyed() && (includeInactive || go->activeInHierarchy()) && go->name() == name;
    });
}

void World::OpenURL(std::string url) {
    // Logged first, because the next line moves the string away.
    console_.Log(std::string(kOpenedUrlLog) + url);
    openedUrls_.push_back(std::move(url));
}

namespace {
// The system languages a desktop locale names, by the locale's language code.
struct LocaleName {
    const char* code;
    const char* language;
};
// Read in both directions, by code and by language, so one row is enough to add a language.
constexpr LocaleName kLocaleLanguages[] = {{"en", "English"}, {"fr", "French"}};
}  // namespace

std::string DeviceSettings::LanguageOfLocale(const std::string& locale) {
    // "fr", "fr_FR", "fr_CA.UTF-8", "fr_FR@euro": the language is the part before any of "_.@".
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    for (const LocaleName& l : kLocaleLanguages)
        if (code == l.code) return l.language;
    // Codes outside the table end here: "de_DE" and "C.UTF-8" both give "English".
    return "English";
}

std::string DeviceSettings::CodeOfLanguage(const std::string& systemLanguage) {
    for (const LocaleName& l : kLocaleLanguages)
        if (systemLanguage == l.language) return l.code;
    return "";
}

std::string DeviceSettings::LocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first one set decides even if its language is
        // unknown: LC_ALL "de_DE" with LANG "fr_FR" gives "English".
        if (value && *value) return LanguageOfLocale(value);
    }
    return "English";
}

}  // namespace engine
