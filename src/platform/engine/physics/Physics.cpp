#include "platform/engine/physics/Physics.h"

#include <algorithm>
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
    return shapes::OverlapAny(a, b);
}

}  // namespace

Physics::Physics(World& world) : world_(world) {
    world.AddFrameHook(FramePhase::AfterFixedUpdate, [this] { DeliverEntries(); });
}

void Physics::DeliverEntries() {
    contacts_.DeliverEntries(ShapeOf, Touch);
}

Physics& Physics::Of(World& world) {
    return world.Module<Physics>();
}

void Physics::Register(Collider* c) {
    contacts_.Register(c);
}

void Physics::Forget(const Collider* c) {
    contacts_.Forget(c);
}

std::vector<Collider*> Physics::ActiveColliders(int layerMask) const {
    return contacts_.ActiveColliders(layerMask);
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
