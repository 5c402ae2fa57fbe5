#include "platform/engine/ComponentPasses.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InlineList.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Start steps that add components whose start steps add more run in further rounds of the same pass, up
// to this many; what is left starts in the next frame's pass.
constexpr int kStartRounds = 16;
// A pass notes its lists on the stack up to this many execution orders (the game uses a handful), else on
// the heap.
constexpr size_t kOrdersNotedOnStack = 16;
}  // namespace

template <size_t List>
uint32_t& ComponentPasses::PassSlot(Component* const& c) {
    return c->passSlots_[List];
}

template <size_t List>
void ComponentPasses::Join(Pass<List>& pass, Component* c) {
    if (List == kEveryComponent || c->RunsStep(static_cast<Component::Step>(List))) pass[c->order_].Add(c);
}

template <size_t List>
void ComponentPasses::Leave(Pass<List>& pass, Component* c) {
    if (c->passSlots_[List] == OrderList<List>::kNone) return;
    auto it = pass.find(c->order_);
    if (it != pass.end())
        it->second.Take(c->passSlots_[List], passDepth_ == 0);  // a running pass keeps its places
}

void ComponentPasses::Add(Component* c) {
    c->order_ = c->ExecutionOrder();
    added_ = true;
    Join<kEveryComponent>(byOrder_, c);
    Join<Component::kFixedUpdateStep>(fixedUpdates_, c);
    Join<Component::kUpdateStep>(updates_, c);
    Join<Component::kLateUpdateStep>(lateUpdates_, c);
    QueueStart(c);
    if (buildDepth_ > 0) {
        c->creationPending_ = true;
        pendingCreation_.push_back(c);
    } else {
        RunCreationSteps(c);
    }
}

void ComponentPasses::CloseBuildScope() {
    if (--buildDepth_ > 0) return;
    // Creation steps of everything built in the scope, in the order it was added.
    // The lists keep their room from scope to scope, one spare per level of scopes nested in creation steps.
    while (!pendingCreation_.empty()) {
        std::vector<Component*> next;
        if (!spareCreation_.empty()) {
            next = std::move(spareCreation_.back());
            spareCreation_.pop_back();
        }
        std::vector<Component*> batch = std::exchange(pendingCreation_, std::move(next));
        for (Component* c : batch) {
            c->creationPending_ = false;
            if (!c->IsDestroyed()) RunCreationSteps(c);
        }
        batch.clear();
        spareCreation_.push_back(std::move(batch));
    }
}

void ComponentPasses::RunCreationSteps(Component* c) {
    if (c->IsDestroyed() || !c->gameObject_->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    DeliverEnableState(c);
}

void ComponentPasses::DeliverEnableState(Component* c) {
    if (c->IsDestroyed() || !c->awoken_) return;
    bool on = c->enabled_ && c->gameObject_->activeInHierarchy();
    if (on == c->enabledState_) return;
    c->enabledState_ = on;
    c->updating_ = on && c->started_;
    if (on) {
        QueueStart(c);
        c->OnEnable();
    } else {
        c->OnDisable();
    }
}

void ComponentPasses::ActiveChanged(GameObject* go) {
    bool active = go->activeInHierarchy();
    // The components it holds now, read by place: steps may add more (they wait for the next change), and
    // the list only loses its destroyed ones at the end of the frame, where no step runs.
    const size_t count = go->components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = go->components_[i].get();
        if (c->IsDestroyed()) continue;
        if (active) {
            // Components built inside the open build scope get their creation steps when it closes.
            if (buildDepth_ > 0 && !c->awoken_ && c->creationPending_) continue;
            RunCreationSteps(c);
        } else {
            routines_.StopAllOf(c);
            DeliverEnableState(c);
        }
    }
}

// A component waits for its start step until it is awake, active and enabled; it is queued again when its
// on-enable comes, so the pass never looks at the ones still waiting.
void ComponentPasses::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c->self_);
}

// A further round runs only when a round added components; those it merely enabled start next frame.
void ComponentPasses::RunStartPass() {
    for (int round = 0; !pendingStart_.empty(); ++round) {
        if (round == kStartRounds) {
            world_.console().Warning(
                "Start steps kept adding components for " + std::to_string(kStartRounds) +
                " rounds; the rest start in the next frame. Look for a start step that adds "
                "a component whose start step adds another.");
            return;
        }
        std::vector<std::shared_ptr<Component>> batch;
        for (auto& w : pendingStart_)
            if (auto c = w.lock()) batch.push_back(std::move(c));
        pendingStart_.clear();
        // Lower execution orders first, then creation order.
        std::sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
            return a->order_ != b->order_ ? a->order_ < b->order_ : a->GetInstanceID() < b->GetInstanceID();
        });
        for (auto& c : batch) c->startQueued_ = false;
        added_ = false;
        for (auto& c : batch) {
            if (c->IsDestroyed() || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->updating_ = c->enabledState_;
            c->Start();
        }
        if (!added_) return;
    }
}

// Components added during a pass wait for the next one.
// The lists and their lengths are noted first, on the stack for the usual few execution orders.
template <void (Component::*Step)(), size_t List>
void ComponentPasses::RunPass(Pass<List>& pass) {
    InlineList<std::pair<OrderList<List>*, size_t>, kOrdersNotedOnStack> lists;
    for (auto& [order, list] : pass) lists.push_back({&list, list.items().size()});
    ++passDepth_;
    for (auto [list, count] : lists) RunList<Step, List>(*list, count);
    --passDepth_;
}

// A component runs by the one flag its start and its last delivered on/off state keep, read without
// reaching its object; a destroyed one has left its lists. The loop starts a cache line of its own, so
// that where the linker puts it does not change what a frame costs (a loop across two lines ran a third
// slower).
template <void (Component::*Step)(), size_t List>
[[gnu::noinline, gnu::aligned(64)]] void ComponentPasses::RunList(OrderList<List>& list, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items()[i];  // read again each time: a step may add to the list
        if (c && c->updating_) (c->*Step)();
    }
}

void ComponentPasses::RunFixedUpdates() {
    RunPass<&Component::FixedUpdate, Component::kFixedUpdateStep>(fixedUpdates_);
}
void ComponentPasses::RunUpdates() {
    RunPass<&Component::Update, Component::kUpdateStep>(updates_);
}
void ComponentPasses::RunLateUpdates() {
    RunPass<&Component::LateUpdate, Component::kLateUpdateStep>(lateUpdates_);
}

template <class Visit>
void ComponentPasses::ForEachAwake(Visit visit) {
    std::vector<Component*> all;
    for (auto& [order, list] : byOrder_)
        for (Component* c : list.items())
            if (c) all.push_back(c);
    for (Component* c : all)
        if (!c->IsDestroyed() && c->awoken_ && c->gameObject_->activeInHierarchy()) visit(c);
}

void ComponentPasses::RaiseApplicationPause(bool paused) {
    ForEachAwake([&](Component* c) { c->OnApplicationPause(paused); });
}

void ComponentPasses::RaiseApplicationFocus(bool focused) {
    ForEachAwake([&](Component* c) { c->OnApplicationFocus(focused); });
}

void ComponentPasses::RunDestructionSteps(Component* c) {
    if (!c->awoken_) return;
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->updating_ = false;
        c->OnDisable();
    }
    c->OnDestroy();
}

void ComponentPasses::Remove(Component* c) {
    Leave<kEveryComponent>(byOrder_, c);
    Leave<Component::kFixedUpdateStep>(fixedUpdates_, c);
    Leave<Component::kUpdateStep>(updates_, c);
    Leave<Component::kLateUpdateStep>(lateUpdates_, c);
}

namespace {
template <class Pass>
size_t CountOf(const Pass& pass) {
    size_t n = 0;
    for (auto& [order, list] : pass) n += list.count();
    return n;
}
}  // namespace

size_t ComponentPasses::PassCount(Component::Step step) const {
    switch (step) {
        case Component::kFixedUpdateStep:
            return CountOf(fixedUpdates_);
        case Component::kUpdateStep:
            return CountOf(updates_);
        case Component::kLateUpdateStep:
            return CountOf(lateUpdates_);
        case Component::kStepCount:
            break;
    }
    return CountOf(byOrder_);
}

}  // namespace engine
