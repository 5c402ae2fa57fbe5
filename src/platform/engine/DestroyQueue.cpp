#include "platform/engine/DestroyQueue.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/engine/ComponentPasses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InlineList.h"
#include "platform/engine/InvocationQueue.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/TypeIndex.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Destruction steps may destroy further objects; those go in further rounds of the same end of frame, up
// to this many. What is still asked after them goes at the next end of frame.
constexpr int kApplyRounds = 16;
// Destruction steps that keep adding components to their own dying tree get this many passes of steps;
// what they add after that goes without steps, so the destruction always ends.
constexpr int kStepPassesPerTree = 16;
// An object's children and components are walked from copies (steps may change them), on the stack up to
// these many.
constexpr size_t kDyingChildrenOnStack = 32;
constexpr size_t kDyingComponentsOnStack = 8;
}  // namespace

void DestroyQueue::Destroy(GameObject* go, float delaySeconds) {
    if (!go || go->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        timed_.emplace(std::make_pair(world_.time().time + delaySeconds, ++nextTimedSeq_),
                       Ref<GameObject>(go));
        return;
    }
    if (go->destroyRequested_) return;
    go->destroyRequested_ = true;
    RefreshPendingMark(go);
    objects_.push_back(Ref<GameObject>(go));
}

void DestroyQueue::RefreshPendingMark(GameObject* go) {
    if (go->IsDestroyed()) return;
    GameObject* p = go->parent();
    go->pendingDestroy_ = go->destroyRequested_ || (p && p->pendingDestroy_);
    for (Transform* t : go->transform()->children()) RefreshPendingMark(t->gameObject());
}

void DestroyQueue::Destroy(Component* c) {
    if (!c || c->IsDestroyed() || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    components_.push_back(c->WeakSelf<Component>());
}

void DestroyQueue::AskDueTimedDestroys() {
    const double now = world_.time().time;
    std::vector<std::pair<uint64_t, Ref<GameObject>>> due;
    while (!timed_.empty() && TimeReached(now, timed_.begin()->first.first)) {
        auto first = timed_.begin();
        due.emplace_back(first->first.second, std::move(first->second));
        timed_.erase(first);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [seq, go] : due)
        if (go) Destroy(go.get(), 0.0f);
}

void DestroyQueue::DestroyComponentNow(Component* c, bool withSteps) {
    if (c->IsDestroyed()) return;
    if (withSteps) ComponentPasses::RunDestructionSteps(c);
    parts_.routines.StopAllOf(c);
    parts_.invocations.Cancel(c, "", true);
    c->destroyed_ = true;
    parts_.passes.Remove(c);
    parts_.types.Remove(c);
}

void DestroyQueue::DestroyTree(GameObject* go) {
    if (go->IsDestroyed()) return;
    // Destruction steps first, parent before children, while the whole tree is still in place. The steps
    // may add objects or components to the tree; those go with it, so the tree is walked until it is quiet.
    std::vector<GameObject*> tree;
    std::unordered_set<GameObject*> seen;
    auto collect = [&](GameObject* root) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!seen.insert(g).second) continue;
            tree.push_back(g);
            auto& children = g->transform()->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back((*it)->gameObject());
        }
    };
    collect(go);
    for (int pass = 1;; ++pass) {
        bool withSteps = pass <= kStepPassesPerTree, any = false;
        for (size_t i = 0; i < tree.size(); ++i) {
            InlineList<Transform*, kDyingChildrenOnStack> children;
            for (Transform* t : tree[i]->transform()->children()) children.push_back(t);
            for (Transform* t : children)
                if (!seen.count(t->gameObject())) collect(t->gameObject());
            tree[i]->pendingDestroy_ = true;
            InlineList<std::shared_ptr<Component>, kDyingComponentsOnStack> components;
            for (const auto& c : tree[i]->components_) components.push_back(c);
            for (auto& c : components)
                if (!c->IsDestroyed()) {
                    DestroyComponentNow(c.get(), withSteps);
                    any = true;
                }
        }
        if (!any) break;
        if (!withSteps) {
            world_.console().Warning("Destruction steps of '" + go->name() + "' kept adding components for " +
                                     std::to_string(kStepPassesPerTree) +
                                     " passes; the rest went without their steps. Look for an OnDestroy that "
                                     "adds a component to its own object.");
            break;
        }
    }
    for (GameObject* g : tree) g->destroyed_ = true;
    // Nothing that lives on may keep a destroyed object in its children (a step may have moved one there).
    for (GameObject* g : tree) {
        Transform* parent = g->transform()->parent();
        if (parent && !parent->gameObject()->destroyed_) g->transform()->DetachForDestroy();
        parts_.objects.Release(g, graveyard_);
    }
}

void DestroyQueue::Apply() {
    if (empty()) return;
    for (int round = 0; !empty(); ++round) {
        if (round == kApplyRounds) {
            world_.console().Warning("Destruction steps kept destroying more for " +
                                     std::to_string(kApplyRounds) +
                                     " rounds; the rest go at the next end of frame.");
            break;
        }
        auto comps = std::move(components_);
        components_.clear();
        for (auto& w : comps)
            if (auto c = w.lock()) {
                DestroyComponentNow(c.get(), true);
                lostComponents_.push_back(Ref<GameObject>(c->gameObject()));
            }
        auto gos = std::move(objects_);
        objects_.clear();
        for (auto& r : gos)
            if (GameObject* g = r.get()) DestroyTree(g);
    }
    // Memory goes last, once no list of the world points at it. Children detached earlier survive.
    for (auto& r : lostComponents_)
        if (GameObject* g = r.get()) {
            auto& cs = g->components_;
            cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->IsDestroyed(); }),
                     cs.end());
        }
    lostComponents_.clear();
    graveyard_.clear();
}

}  // namespace engine
