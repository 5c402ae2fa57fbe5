#include "platform/engine/physics/Physics2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() > b.collider->GetInstanceID();
    });
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {}

Physics2D& Physics2D::Of(World& world) { return world.Module<Physics2D>(); }

void Physics2D::Register(Collider2D* c) { colliders_.emplace_back(c); }

std::vector<Collider2D*> Physics2D::ActiveColliders(int layerMask) const {
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
    std::vector<Collider2D*> out;
    for (auto& r : colliders_) {
        Collider2D* c = r.get();
        if (c->isActiveAndEnabled() && (layerMask & (1 << (c->gameObject()->layer() & 31)))) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Collider2D* a, Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : ActiveColliders(layerMask))
        if (c->OverlapPoint(point)) hits.push_back({c, c->gameObject(), point, {}, 0, c->isTrigger()});
    SortHits(hits);
    return hits;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    Vector2 dir = direction.normalized();
    if (dir == Vector2{}) return OverlapPointAll(origin, layerMask);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : ActiveColliders(layerMask)) {
        shapes::RayHit2D h;
        if (!c->IntersectRay(origin, dir, h) || h.distance > distance) continue;
        hits.push_back({c, c->gameObject(), origin + dir * h.distance, h.normal, h.distance, c->isTrigger()});
    }
    SortHits(hits);
    return hits;
}

}  // namespace engine
