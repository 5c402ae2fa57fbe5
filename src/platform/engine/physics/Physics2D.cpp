#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Overlap.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() > b.collider->GetInstanceID();
    });
}

using AnyShape2D = std::variant<std::monostate, shapes::Box2D, shapes::Circle>;

AnyShape2D ShapeOf(const Collider2D* c) {
    if (auto* b = dynamic_cast<const BoxCollider2D*>(c)) return b->worldShape();
    if (auto* k = dynamic_cast<const CircleCollider2D*>(c)) return k->worldShape();
    return std::monostate{};
}

bool Touch(const AnyShape2D& a, const AnyShape2D& b) {
    return shapes::OverlapAny(a, b);
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {
    world.AddFrameHook(FramePhase::AfterFixedUpdate, [this] { DeliverEntries(); });
}

void Physics2D::DeliverEntries() {
    contacts_.DeliverEntries(ShapeOf, Touch);
}

Physics2D& Physics2D::Of(World& world) {
    return world.Module<Physics2D>();
}

void Physics2D::Register(Collider2D* c) {
    contacts_.Register(c);
}

void Physics2D::Forget(const Collider2D* c) {
    contacts_.Forget(c);
}

std::vector<Collider2D*> Physics2D::ActiveColliders(int layerMask) const {
    return contacts_.ActiveColliders(layerMask);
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
