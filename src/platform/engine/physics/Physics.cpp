#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Overlap.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace engine {

namespace {

// A collider's world shape, or none for a kind this file does not know.
using AnyShape = std::variant<std::monostate, shapes::Box, shapes::Sphere, shapes::Capsule>;

AnyShape ShapeOf(const Collider* c) {
    if (auto* b = dynamic_cast<const BoxCollider*>(c)) return b->worldShape();
    if (auto* s = dynamic_cast<const SphereCollider*>(c)) return s->worldShape();
    if (auto* k = dynamic_cast<const CapsuleCollider*>(c)) return k->worldShape();
    return std::monostate{};
}

// A sphere around the shape, for a quick rejection.
bool Bounds(const AnyShape& shape, Vector3& center, float& radius) {
    if (auto* b = std::get_if<shapes::Box>(&shape)) {
        center = b->center;
        radius = b->halfExtents.magnitude();
    } else if (auto* s = std::get_if<shapes::Sphere>(&shape)) {
        center = s->center;
        radius = s->radius;
    } else if (auto* k = std::get_if<shapes::Capsule>(&shape)) {
        center = (k->a + k->b) * 0.5f;
        radius = (k->b - k->a).magnitude() * 0.5f + k->radius;
    } else {
        return false;
    }
    return true;
}

bool Touch(const AnyShape& a, const AnyShape& b) {
    Vector3 ca, cb;
    float ra, rb;
    if (!Bounds(a, ca, ra) || !Bounds(b, cb, rb)) return false;
    float r = ra + rb + 1e-4f;
    if ((ca - cb).sqrMagnitude() > r * r) return false;
    return std::visit(
        [](const auto& x, const auto& y) -> bool {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<X, std::monostate> || std::is_same_v<Y, std::monostate>)
                return false;
            else if constexpr (requires { shapes::Overlap(x, y); })
                return shapes::Overlap(x, y);
            else
                return shapes::Overlap(y, x);
        },
        a, b);
}

// The object and, when the collider's body sits on another object, that object too.
void Send(Collider* self, Rigidbody* body, const char* method, const MessageArg& arg) {
    GameObject* own = self->gameObject();
    own->SendMessage(method, arg);
    if (body && body->gameObject() != own) body->gameObject()->SendMessage(method, arg);
}

}  // namespace

Physics::Physics(World& world) : world_(world) {
    world.AddFrameHook(FramePhase::AfterFixedUpdate, [this] { DeliverEntries(); });
}

void Physics::DeliverEntries() {
    std::vector<Collider*> active = ActiveColliders(kAllLayers);
    std::vector<AnyShape> shapes;
    std::vector<Rigidbody*> bodies;
    shapes.reserve(active.size());
    for (Collider* c : active) {
        shapes.push_back(ShapeOf(c));
        bodies.push_back(c->gameObject()->GetComponentInParent<Rigidbody>());
    }
    std::set<std::pair<int64_t, int64_t>> now;
    std::vector<std::pair<size_t, size_t>> entered;
    for (size_t i = 0; i < active.size(); ++i)
        for (size_t j = i + 1; j < active.size(); ++j) {
            Collider* a = active[i];
            Collider* b = active[j];
            if (a->gameObject() == b->gameObject() || (bodies[i] && bodies[i] == bodies[j])) continue;
            if (!a->isTrigger() && !b->isTrigger() && !bodies[i] && !bodies[j]) continue;
            if (!Touch(shapes[i], shapes[j])) continue;
            std::pair<int64_t, int64_t> key{a->GetInstanceID(), b->GetInstanceID()};
            now.insert(key);
            if (!touching_.count(key)) entered.push_back({i, j});
        }
    touching_ = std::move(now);
    for (auto [i, j] : entered) {
        Collider* a = active[i];
        Collider* b = active[j];
        if (a->isTrigger() || b->isTrigger()) {
            Collider* other = b;
            Send(a, bodies[i], "OnTriggerEnter", MessageArg(other));
            other = a;
            Send(b, bodies[j], "OnTriggerEnter", MessageArg(other));
        } else {
            Collision withB{b, b->gameObject()};
            Send(a, bodies[i], "OnCollisionEnter", MessageArg(withB));
            Collision withA{a, a->gameObject()};
            Send(b, bodies[j], "OnCollisionEnter", MessageArg(withA));
        }
    }
}

Physics& Physics::Of(World& world) { return world.Module<Physics>(); }

void Physics::Register(Collider* c) { colliders_.emplace_back(c); }

void Physics::Forget(const Collider* c) {
    int64_t id = c->GetInstanceID();
    std::erase_if(touching_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

std::vector<Collider*> Physics::ActiveColliders(int layerMask) const {
    std::erase_if(colliders_, [](const Ref<Collider>& r) { return !r; });
    std::vector<Collider*> out;
    for (auto& r : colliders_) {
        Collider* c = r.get();
        if (c->isActiveAndEnabled() && (layerMask & (1 << (c->gameObject()->layer() & 31)))) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> hits;
    if (ray.direction.sqrMagnitude() < 0.5f) return hits;  // no direction
    for (Collider* c : ActiveColliders(layerMask)) {
        shapes::RayHit h;
        if (!c->IntersectRay(ray, h) || h.distance > maxDistance) continue;
        hits.push_back({c, c->gameObject(), ray.GetPoint(h.distance), h.normal, h.distance, c->isTrigger()});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() > b.collider->GetInstanceID();
    });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
