#include "platform/engine/physics/Physics.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

Physics::Physics(World& world) : world_(world) {}

Physics& Physics::Of(World& world) { return world.Module<Physics>(); }

void Physics::Register(Collider* c) { colliders_.emplace_back(c); }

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
