#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"

namespace engine {

// The registry of one physics module's colliders and the trigger and contact entries between them, with the
// rules Physics lists. TCollider, TBody and TCollision are the 3D or the 2D types; the module names the two
// messages and gives the shapes and the overlap test.
template <class TCollider, class TBody, class TCollision>
class ContactPairs {
public:
    ContactPairs(const char* triggerEnter, const char* collisionEnter)
        : triggerEnter_(triggerEnter), collisionEnter_(collisionEnter) {}

    void Register(TCollider* c) { colliders_.emplace_back(c); }

    void Forget(const TCollider* c) {
        int64_t id = c->GetInstanceID();
        std::erase_if(touching_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
    }

    // The enabled colliders on active objects in the mask, in creation order.
    std::vector<TCollider*> ActiveColliders(int layerMask) const {
        std::erase_if(colliders_, [](const Ref<TCollider>& r) { return !r; });
        std::vector<TCollider*> out;
        for (auto& r : colliders_) {
            TCollider* c = r.get();
            if (c->isActiveAndEnabled() && (layerMask & (1 << (c->gameObject()->layer() & 31))))
                out.push_back(c);
        }
        std::stable_sort(out.begin(), out.end(),
                         [](TCollider* a, TCollider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        return out;
    }

    // shapeOf(collider) gives a value that touch(shapeA, shapeB) tests for overlap.
    template <class ShapeOf, class Touch>
    void DeliverEntries(ShapeOf shapeOf, Touch touch) {
        std::vector<TCollider*> active = ActiveColliders(~0);
        std::vector<std::decay_t<std::invoke_result_t<ShapeOf&, TCollider*>>> shapes;
        std::vector<TBody*> bodies;
        shapes.reserve(active.size());
        for (TCollider* c : active) {
            shapes.push_back(shapeOf(c));
            bodies.push_back(c->gameObject()->template GetComponentInParent<TBody>());
        }
        std::set<std::pair<int64_t, int64_t>> now;
        std::vector<std::pair<size_t, size_t>> entered;
        for (size_t i = 0; i < active.size(); ++i)
            for (size_t j = i + 1; j < active.size(); ++j) {
                TCollider* a = active[i];
                TCollider* b = active[j];
                if (a->gameObject() == b->gameObject() || (bodies[i] && bodies[i] == bodies[j])) continue;
                if (!a->isTrigger() && !b->isTrigger() && !bodies[i] && !bodies[j]) continue;
                if (!touch(shapes[i], shapes[j])) continue;
                std::pair<int64_t, int64_t> key{a->GetInstanceID(), b->GetInstanceID()};
                now.insert(key);
                if (!touching_.count(key)) entered.push_back({i, j});
            }
        touching_ = std::move(now);
        for (auto [i, j] : entered) {
            TCollider* a = active[i];
            TCollider* b = active[j];
            if (a->isTrigger() || b->isTrigger()) {
                TCollider* other = b;
                Send(a, bodies[i], triggerEnter_, MessageArg(other));
                other = a;
                Send(b, bodies[j], triggerEnter_, MessageArg(other));
            } else {
                TCollision withB{b, b->gameObject()};
                Send(a, bodies[i], collisionEnter_, MessageArg(withB));
                TCollision withA{a, a->gameObject()};
                Send(b, bodies[j], collisionEnter_, MessageArg(withA));
            }
        }
    }

private:
    // The object and, when the collider's body sits on another object, that object too.
    static void Send(TCollider* self, TBody* body, const char* method, const MessageArg& arg) {
        GameObject* own = self->gameObject();
        own->SendMessage(method, arg);
        if (body && body->gameObject() != own) body->gameObject()->SendMessage(method, arg);
    }

    const char* triggerEnter_;
    const char* collisionEnter_;
    mutable std::vector<Ref<TCollider>> colliders_;
    // Pairs overlapping at the last step, by instance ids (lower first).
    std::set<std::pair<int64_t, int64_t>> touching_;
};

}  // namespace engine
