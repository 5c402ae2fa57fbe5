#include "platform/engine/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <unordered_set>

namespace engine {

namespace fs = std::filesystem;

namespace {
thread_local World* g_current = nullptr;
std::vector<std::function<void(World&)>>& StartHooks() {
    static std::vector<std::function<void(World&)>> hooks;
    return hooks;
}

std::string MakeDeviceId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    return id;
}

fs::path MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "arena-world-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return fs::temp_directory_path();
    return fs::path(buf.data());
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction

World::World(WorldSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed),
      systemRandom_(settings_.systemSeed),
      resources_(&Resources::Global()) {
    if (settings_.dataDir.empty()) {
        dataDir_ = MakeTempDir();
        ownsDataDir_ = true;
    } else {
        dataDir_ = settings_.dataDir;
        std::error_code ec;
        fs::create_directories(dataDir_, ec);
    }
    if (settings_.echoLog)
        console_.sink = [](const Console::Line& l) { std::fprintf(stderr, "%s\n", l.text.c_str()); };
    prefs_ = std::make_unique<Preferences>(dataDir_ / "preferences.json");
    if (!prefs_->lastError().empty()) console_.Warning(prefs_->lastError());

    if (settings_.device.deviceUniqueIdentifier.empty()) {
        fs::path idFile = dataDir_ / "device-id";
        std::ifstream in(idFile);
        std::string id;
        if (in) std::getline(in, id);
        if (id.empty()) {
            id = MakeDeviceId();
            std::ofstream out(idFile, std::ios::trunc);
            out << id << "\n";
        }
        settings_.device.deviceUniqueIdentifier = id;
    }
    activeSceneId_ = nextSceneId_++;
    WorldScope scope(*this);
    for (auto& hook : StartHooks()) hook(*this);
}

void World::AddStartHook(std::function<void(World&)> hook) {
    StartHooks().push_back(std::move(hook));
}

World::~World() {
    WorldScope scope(*this);
    // Everything goes, running its destruction steps, kept objects included.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        for (GameObject* root : std::vector<GameObject*>(roots_)) Destroy(root);
        ApplyDestructions();
    }
    for (auto& r : routines_)
        if (r->handle && !r->running) {
            r->handle.destroy();
            r->handle = {};
        }
    routines_.clear();
    invokes_.clear();
    modules_.clear();
    locals_.clear();
    prefs_->Save();
    objects_.clear();
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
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

WorldScope::WorldScope(World& w) : previous_(g_current) {
    g_current = &w;
}
WorldScope::~WorldScope() {
    g_current = previous_;
}

std::chrono::system_clock::time_point World::UtcNow() const {
    return settings_.startUtc + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                    std::chrono::duration<double>(time_.realtimeSinceStartup));
}

// ---------------------------------------------------------------------------------------------------------
// Objects and components

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    auto go = std::shared_ptr<GameObject>(new GameObject(std::move(name)));
    go->world_ = this;
    go->instanceId_ = ++nextInstanceId_;
    go->sceneId_ = activeSceneId_;
    objects_.push_back(go);
    roots_.push_back(go.get());
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go.get();
}

World::BuildScope::BuildScope(World& w) : world_(w) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ > 0) return;
    // Creation steps of everything built in the scope, in the order it was added.
    while (!world_.pendingCreation_.empty()) {
        auto batch = std::move(world_.pendingCreation_);
        world_.pendingCreation_.clear();
        for (Component* c : batch)
            if (!c->IsDestroyed()) world_.RunCreationSteps(c);
    }
}

void World::RegisterComponent(Component* c) {
    c->seq_ = ++nextComponentSeq_;
    int order = c->ExecutionOrder();
    if (components_.empty() || components_.back()->ExecutionOrder() <= order) {
        components_.push_back(c);
    } else {
        auto it = std::upper_bound(components_.begin(), components_.end(), c, [](Component* a, Component* b) {
            return a->ExecutionOrder() != b->ExecutionOrder() ? a->ExecutionOrder() < b->ExecutionOrder()
                                                              : a->seq_ < b->seq_;
        });
        components_.insert(it, c);
    }
    pendingStart_.push_back(c);
    if (buildDepth_ > 0)
        pendingCreation_.push_back(c);
    else
        RunCreationSteps(c);
}

void World::RunCreationSteps(Component* c) {
    if (c->IsDestroyed() || !c->gameObject_->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    DeliverEnableState(c);
}

void World::DeliverEnableState(Component* c) {
    if (c->IsDestroyed() || !c->awoken_) return;
    bool on = c->enabled_ && c->gameObject_->activeInHierarchy();
    if (on == c->enabledState_) return;
    c->enabledState_ = on;
    if (on)
        c->OnEnable();
    else
        c->OnDisable();
}

void World::OnActiveChanged(GameObject* go) {
    bool active = go->activeInHierarchy();
    for (auto& sp : std::vector<std::shared_ptr<Component>>(go->components_)) {
        Component* c = sp.get();
        if (c->IsDestroyed()) continue;
        if (active) {
            // Components built inside the open build scope get their creation steps when it closes.
            if (buildDepth_ > 0 && !c->awoken_ &&
                std::find(pendingCreation_.begin(), pendingCreation_.end(), c) != pendingCreation_.end())
                continue;
            RunCreationSteps(c);
        } else {
            StopRoutinesOf(c);
            DeliverEnableState(c);
        }
    }
}

void World::Destroy(GameObject* go, float delaySeconds) {
    if (!go || go->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({Ref<GameObject>(go), time_.time + delaySeconds});
        return;
    }
    if (go->destroyRequested_) return;
    go->destroyRequested_ = true;
    RefreshPendingMark(go);
    pendingDestroy_.push_back(Ref<GameObject>(go));
}

// An object is pending destruction when it or an ancestor is; moving it in the tree changes that.
void World::RefreshPendingMark(GameObject* go) {
    if (go->IsDestroyed()) return;
    GameObject* p = go->parent();
    go->pendingDestroy_ = go->destroyRequested_ || (p && p->pendingDestroy_);
    for (Transform* t : go->transform()->children()) RefreshPendingMark(t->gameObject());
}

void World::Destroy(Component* c) {
    if (!c || c->IsDestroyed() || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    pendingComponentDestroy_.push_back(c->self_);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    SetSceneRecursive(root, kPersistentScene);
}

void World::SetSceneRecursive(GameObject* go, int sceneId) {
    go->sceneId_ = sceneId;
    for (Transform* t : go->transform()->children()) SetSceneRecursive(t->gameObject(), sceneId);
}

void World::UpdateRootMembership(GameObject* go) {
    bool isRoot = go->transform()->parent() == nullptr;
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (isRoot && it == roots_.end()) roots_.push_back(go);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
    if (!isRoot) SetSceneRecursive(go, go->transform()->parent()->gameObject()->sceneId_);
}

int World::RootSiblingIndex(const GameObject* go) const {
    int i = 0;
    for (GameObject* r : roots_) {
        if (r == go) return i;
        if (r->sceneId_ == go->sceneId_) ++i;
    }
    return -1;
}

void World::SetRootSiblingIndex(GameObject* go, int index) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it == roots_.end()) return;
    roots_.erase(it);
    int i = 0;
    auto pos = roots_.begin();
    for (; pos != roots_.end(); ++pos) {
        if ((*pos)->sceneId_ != go->sceneId_) continue;
        if (i++ == index) break;
    }
    roots_.insert(pos, go);
}

GameObject* World::Instantiate(const TemplatePtr& templ, GameObject* parent) {
    if (!templ || !templ->build) {
        console_.Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* root = nullptr;
    {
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
    for (auto& go : objects_) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (go->name() == name) return go.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Routines

Coroutine World::StartRoutine(Component* host, Routine routine) {
    if (!routine) return {};
    if (!host || host->IsDestroyed() || !host->gameObject_->activeInHierarchy()) {
        console_.Error("Coroutine couldn't be started because the game object '" +
                       (host ? host->name() : std::string("none")) + "' is inactive!");
        return {};  // the Routine's destructor frees the frame
    }
    auto state = std::make_shared<RoutineState>();
    state->world = this;
    state->host = host;
    state->seq = ++nextRoutineSeq_;
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    routines_.push_back(state);
    Resume(state);
    return Coroutine(state);
}

void World::Resume(const std::shared_ptr<RoutineState>& r) {
    if (!r->handle || r->finished || r->stopped) return;
    r->kind = WaitKind::None;
    r->op.reset();
    r->other.reset();
    r->condition = nullptr;
    r->running = true;
    r->handle.resume();
    r->running = false;
    if (r->handle.done()) r->finished = true;
    if ((r->finished || r->stopped) && r->handle) {
        r->handle.destroy();
        r->handle = {};
    }
}

void World::StopRoutine(const Coroutine& c) {
    auto& r = c.state();
    if (!r || r->finished || r->stopped) return;
    r->stopped = true;
    if (!r->running && r->handle) {
        r->handle.destroy();
        r->handle = {};
    }
}

void World::StopRoutinesOf(Component* host) {
    for (auto& r : routines_)
        if (r->host == host) StopRoutine(Coroutine(r));
}

size_t World::pendingRoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r->finished && !r->stopped) ++n;
    return n;
}

bool World::RoutineDue(const RoutineState& r, bool endOfFrame) const {
    if (endOfFrame) return r.kind == WaitKind::EndOfFrame;
    switch (r.kind) {
        case WaitKind::None:
            return false;
        case WaitKind::GameSeconds:
            return time_.frameCount > r.frame && TimeReached(time_.time, r.until);
        case WaitKind::RealSeconds:
            return time_.frameCount > r.frame && TimeReached(time_.realtimeSinceStartup, r.until);
        case WaitKind::Frames:
            return time_.frameCount >= r.frame;
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::Operation:
            return time_.frameCount > r.frame && (!r.op || r.op->isDone);
        case WaitKind::Routine:
            return time_.frameCount > r.frame && (!r.other || r.other->finished || r.other->stopped);
        case WaitKind::Until:
            return time_.frameCount > r.frame && (!r.condition || r.condition());
        case WaitKind::While:
            return time_.frameCount > r.frame && (!r.condition || !r.condition());
    }
    return false;
}

void World::RunRoutines(bool endOfFrame) {
    auto snapshot = routines_;
    // A routine that ends lets the ones waiting for it resume in the same pass.
    std::function<void(const std::shared_ptr<RoutineState>&)> resume =
        [&](const std::shared_ptr<RoutineState>& r) {
            Resume(r);
            if (!r->finished && !r->stopped) return;
            for (auto& w : snapshot)
                if (w->kind == WaitKind::Routine && w->other == r && !w->finished && !w->stopped &&
                    RoutineDue(*w, false))
                    resume(w);
        };
    for (auto& r : snapshot)
        if (!r->finished && !r->stopped && RoutineDue(*r, endOfFrame)) resume(r);
    if (!endOfFrame)
        routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                       [](auto& r) { return (r->finished || r->stopped) && !r->running; }),
                        routines_.end());
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        if (state && state->world) state->world->console().Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        if (state && state->world) state->world->console().Error("Routine failed");
    }
}

namespace {
Routine::Awaiter Wait(RoutineState* s, WaitKind kind) {
    s->kind = kind;
    s->frame = s->world->time().frameCount;
    return {s};
}
}  // namespace

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    auto a = Wait(state, WaitKind::GameSeconds);
    state->until = state->world->time().time + std::max(0.0f, w.seconds);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto a = Wait(state, WaitKind::RealSeconds);
    state->until = state->world->time().realtimeSinceStartup + std::max(0.0f, w.seconds);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForFrames w) {
    auto a = Wait(state, WaitKind::Frames);
    state->frame += std::max(1, w.frames);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    return await_transform(WaitForFrames{1});
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Wait(state, WaitKind::EndOfFrame);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    auto a = Wait(state, WaitKind::Until);
    state->condition = std::move(w.condition);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto a = Wait(state, WaitKind::While);
    state->condition = std::move(w.condition);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(AsyncOperationPtr op) {
    auto a = Wait(state, WaitKind::Operation);
    state->op = std::move(op);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(const Coroutine& other) {
    auto a = Wait(state, WaitKind::Routine);
    state->other = other.state();
    return a;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// ---------------------------------------------------------------------------------------------------------
// Invocations

bool World::ScheduleInvoke(Component* c, std::string_view method, float delay, float period, bool repeating) {
    if (!c || c->IsDestroyed()) return false;
    if (!c->HasMethod(method)) {
        console_.Error("Trying to Invoke method: " + std::string(c->ClassName()) + "." + std::string(method) +
                       " couldn't be called.");
        return false;
    }
    if (repeating && period <= 0.0f) {
        console_.Error("InvokeRepeating: the period of " + std::string(method) + " must be above 0.");
        return false;
    }
    invokes_.push_back(
        {c, std::string(method), time_.time + std::max(0.0f, delay), period, repeating, ++nextInvokeSeq_});
    return true;
}

void World::CancelInvokes(Component* c, std::string_view method, bool all) {
    for (auto& inv : invokes_)
        if (inv.target == c && (all || inv.method == method)) inv.cancelled = true;
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i.cancelled; }),
                   invokes_.end());
}

bool World::IsInvoking(const Component* c, std::string_view method, bool any) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.target == c && (any || inv.method == method)) return true;
    return false;
}

void World::RunInvocations() {
    // Due ones at the start of the pass; ones asked meanwhile wait for the next pass.
    std::vector<uint64_t> due;
    {
        std::vector<const Invocation*> list;
        for (auto& inv : invokes_)
            if (!inv.cancelled && TimeReached(time_.time, inv.due)) list.push_back(&inv);
        std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) {
            return a->due != b->due ? a->due < b->due : a->seq < b->seq;
        });
        for (auto* i : list) due.push_back(i->seq);
    }
    for (uint64_t seq : due) {
        // Repeating ones that fell behind catch up within the pass.
        for (int guard = 0; guard < 10000; ++guard) {
            auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](auto& i) { return i.seq == seq; });
            if (it == invokes_.end() || it->cancelled || !TimeReached(time_.time, it->due)) break;
            Component* target = it->target;
            std::string method = it->method;
            bool repeating = it->repeating;
            if (repeating)
                it->due += it->period;
            else
                invokes_.erase(it);
            if (!target->IsDestroyed()) target->CallMethod(method);
            if (!repeating) break;
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i.cancelled; }),
                   invokes_.end());
}

// ---------------------------------------------------------------------------------------------------------
// Scenes

void World::LoadScene(const std::string& name) {
    if (!resources_.HasScene(name)) {
        console_.Error("Scene '" + name +
                       "' couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    pendingImmediateLoad_ = name;
    hasImmediateLoad_ = true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    if (!resources_.HasScene(name)) {
        console_.Error("Scene '" + name +
                       "' couldn't be loaded because it has not been added to the build settings.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back({name, op, 0});
    return op;
}

void World::AdvanceSceneLoads() {
    // One load at a time, in the order asked; it reaches 0.9 and holds there until activation is allowed.
    if (loads_.empty()) return;
    PendingLoad& l = loads_.front();
    int frames = std::max(1, settings_.sceneLoadFrames);
    if (l.framesLoading < frames) {
        ++l.framesLoading;
        l.op->progress = 0.9f * static_cast<float>(l.framesLoading) / static_cast<float>(frames);
        return;
    }
    if (!l.op->allowSceneActivation) return;
    PendingLoad done = std::move(l);
    loads_.erase(loads_.begin());
    ApplySceneLoad(done.name);
    done.op->Finish();
}

void World::ApplySceneLoad(const std::string& name) {
    const SceneBuilder* builder = resources_.FindScene(name);
    if (!builder) return;
    SceneBuilder build = *builder;  // the registry may change while building
    int oldScene = activeSceneId_;
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (GameObject* root : std::vector<GameObject*>(roots_))
            if (root->sceneId_ == oldScene && !root->IsDestroyed()) {
                Destroy(root);
                any = true;
            }
        if (!any) break;
        ApplyDestructions();
    }
    activeSceneId_ = nextSceneId_++;
    activeSceneName_ = name;
    {
        BuildScope scope(*this);
        build(*this);
    }
    sceneLoaded.Invoke(name);
}

// ---------------------------------------------------------------------------------------------------------
// The frame

void World::Post(std::function<void()> completion) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(completion));
}

void World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_[phase].push_back(std::move(hook));
}

std::vector<Component*> World::ComponentsSnapshot() const {
    return components_;
}

void World::RunStartPass() {
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
            return a->ExecutionOrder() < b->ExecutionOrder();
        });
        std::vector<Component*> waiting;
        for (Component* c : batch) {
            if (c->IsDestroyed() || c->started_) continue;
            if (!c->awoken_ || !c->isActiveAndEnabled()) {
                waiting.push_back(c);
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        bool more = !pendingStart_.empty();
        pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
        if (!more) break;
    }
}

void World::RunUpdates(int which) {
    for (Component* c : ComponentsSnapshot()) {
        if (c->IsDestroyed() || !c->started_ || !c->isActiveAndEnabled()) continue;
        switch (which) {
            case 0:
                c->FixedUpdate();
                break;
            case 1:
                c->Update();
                break;
            default:
                c->LateUpdate();
                break;
        }
    }
}

void World::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.deltaTime = time_.fixedDeltaTime;
        RunUpdates(0);
        // By index: a hook may make a module that adds a hook of its own.
        for (size_t i = 0; i < hooks_[FramePhase::AfterFixedUpdate].size(); ++i) {
            auto hook = hooks_[FramePhase::AfterFixedUpdate][i];
            hook();
        }
    }
    time_.deltaTime = frameDelta;
}

void World::RunCompletions() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        batch.swap(posted_);
    }
    for (auto& f : batch) f();
}

void World::DestroyComponentNow(Component* c, bool withSteps) {
    if (c->IsDestroyed()) return;
    if (c->awoken_ && withSteps) {
        if (c->enabledState_) {
            c->enabledState_ = false;
            c->OnDisable();
        }
        c->OnDestroy();
    }
    StopRoutinesOf(c);
    CancelInvokes(c, "", true);
    c->destroyed_ = true;
    componentsDirty_ = true;
}

void World::DestroyNow(GameObject* go) {
    if (go->IsDestroyed()) return;
    // Destruction steps first, parent before children, while the whole tree is still in place. The steps
    // may add objects or components to the tree; those go with it, so the tree is walked until it is quiet.
    std::vector<GameObject*> tree;
    std::unordered_set<GameObject*> seen;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        seen.insert(g);
        tree.push_back(g);
        for (Transform* t : g->transform()->children())
            if (!seen.count(t->gameObject())) collect(t->gameObject());
    };
    collect(go);
    // Steps that keep adding to their own tree get no further steps after a while.
    for (int pass = 1;; ++pass) {
        bool withSteps = pass <= 16, any = false;
        for (size_t i = 0; i < tree.size(); ++i) {
            for (Transform* t : std::vector<Transform*>(tree[i]->transform()->children()))
                if (!seen.count(t->gameObject())) collect(t->gameObject());
            tree[i]->pendingDestroy_ = true;
            for (auto& c : std::vector<std::shared_ptr<Component>>(tree[i]->components_))
                if (!c->IsDestroyed()) {
                    DestroyComponentNow(c.get(), withSteps);
                    any = true;
                }
        }
        if (!any || !withSteps) break;
    }
    for (GameObject* g : tree) g->destroyed_ = true;
    // Nothing that lives on may keep a destroyed object in its children (a step may have moved one there).
    for (GameObject* g : tree) {
        Transform* t = g->transform();
        if (t->parent_ && !t->parent_->gameObject()->destroyed_) {
            auto& sib = t->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
            t->parent_ = nullptr;
        }
        auto it = std::find(roots_.begin(), roots_.end(), g);
        if (it != roots_.end()) roots_.erase(it);
    }
}

void World::ApplyDestructions() {
    for (int round = 0; round < 16; ++round) {
        if (pendingDestroy_.empty() && pendingComponentDestroy_.empty()) break;
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& w : comps)
            if (auto c = w.lock()) DestroyComponentNow(c.get());
        auto gos = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : gos)
            if (GameObject* g = r.get()) DestroyNow(g);
    }
    if (componentsDirty_) CompactComponents();
    // Memory goes last, once no list of the world points at it. Children detached earlier survive.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& g) { return g->destroyed_; }),
                   objects_.end());
}

void World::CompactComponents() {
    componentsDirty_ = false;
    components_.erase(
        std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->IsDestroyed(); }),
        components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c->IsDestroyed(); }),
                        pendingStart_.end());
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](auto& r) { return (r->finished || r->stopped) && !r->running; }),
                    routines_.end());
    for (auto& go : objects_) {
        auto& cs = go->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->IsDestroyed(); }), cs.end());
    }
}

void World::EndOfFrame() {
    RunRoutines(true);
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->go) {
            it = timedDestroys_.erase(it);
        } else if (TimeReached(time_.time, it->due)) {
            Destroy(it->go.get());
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    ApplyDestructions();
    if (hasImmediateLoad_) {
        hasImmediateLoad_ = false;
        ApplySceneLoad(pendingImmediateLoad_);
        ApplyDestructions();
    }
    AdvanceSceneLoads();
    ApplyDestructions();
}

void World::Step(float realDeltaSeconds) {
    WorldScope scope(*this);
    float dt = std::max(0.0f, realDeltaSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    time_.deltaTime = dt * std::max(0.0f, time_.timeScale);
    time_.time += time_.deltaTime;

    RunStartPass();
    RunFixedSteps();
    RunUpdates(1);
    RunRoutines(false);
    RunInvocations();
    for (size_t i = 0; i < hooks_[FramePhase::Animators].size(); ++i) {
        auto hook = hooks_[FramePhase::Animators][i];
        hook();
    }
    RunUpdates(2);
    RunCompletions();
    EndOfFrame();
}

void World::RaiseApplicationPause(bool paused) {
    WorldScope scope(*this);
    for (Component* c : ComponentsSnapshot())
        if (!c->IsDestroyed() && c->awoken_ && c->gameObject_->activeInHierarchy())
            c->OnApplicationPause(paused);
}

void World::RaiseApplicationFocus(bool focused) {
    WorldScope scope(*this);
    for (Component* c : ComponentsSnapshot())
        if (!c->IsDestroyed() && c->awoken_ && c->gameObject_->activeInHierarchy())
            c->OnApplicationFocus(focused);
}

}  // namespace engine
