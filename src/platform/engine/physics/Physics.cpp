/*
 * Answers ray, sphere and capsule queries over the colliders in a ColliderTable and runs the
 * physics step. Queries take candidates from the table's broad phase, which first brings moved
 * colliders up to date, then test each exact shape and sort the results. The step, hooked after
 * the fixed update, applies the queued body moves and then lets ContactPairs report new contacts.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Overlap.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Sweep.h"

namespace engine {

namespace {

// Nearest first; at equal distance the higher instance id, the younger collider, goes first, so
// the order does not depend on the tree's.
void SortHits(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() > b.collider->GetInstanceID();
    });
}

// A box of no size at a point: the broad phase's form of a ray.
shapes::Aabb PointBox(Vector3 p) {
    return {p, p};
}

}  // namespace

// The table must be held by a shared_ptr, since joining colliders take a weak reference from it,
// and it must be constructed before contacts_, which is given a reference to it.
Physics::Physics(World& world)
    : table_(std::make_shared<Table>()), contacts_(*table_), moves_(std::make_shared<BodyMoves>()) {
    world.AddFrameHook(FramePhase::AfterFixedUpdate, [this] { Step(); });
}

Physics::~Physics() = default;

Physics& Physics::Of(World& world) {
    return world.Module<Physics>();
}

void Physics::Join(Collider* c) {
    table_->Join(c);
}

void Physics::Leave(Collider* c) {
    table_->Leave(c);
}

// The index is taken before the push, so queuedAt_ names the body's own entry. Expects a body not
// already waiting, as one index cannot name two entries.
void Physics::QueueMove(Rigidbody* body) {
    body->queuedAt_ = static_cast<int>(moves_->waiting.size());
    if (body->moves_.expired()) body->moves_ = moves_;
    moves_->waiting.push_back(body);
}

void Physics::Step() {
    BodyMoves& moves = *moves_;
    // Moves queued while these are applied land in the other list and wait for the next step.
    // Swapping keeps each body's index valid.
    moves.applying.swap(moves.waiting);
    // By index: a body that goes meanwhile clears its own entry.
    for (size_t k = 0; k < moves.applying.size(); ++k) {
        Rigidbody* body = moves.applying[k];
        if (!body) continue;
        // Cleared before ApplyMove, so the body no longer claims an entry here if it queues again.
        body->queuedAt_ = -1;
        if (!body->IsDestroyed()) body->ApplyMove();
    }
    moves.applying.clear();
    // Comes after the moves, so that contacts are tested at the new poses.
    contacts_.DeliverEntries();
}

std::vector<Collider*> Physics::ActiveColliders(int layerMask) const {
    return table_->All(layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> hits;
    if (ray.direction.sqrMagnitude() < 0.5f) return hits;  // no direction
    table_->Sweep(PointBox(ray.origin), ray.direction, maxDistance, layerMask, [&](const Table::Proxy& p) {
        shapes::RayHit h;
        bool hit = std::visit([&](const auto& s) { return shapes::Raycast(s, ray, h); }, p.shape);
        // The broad phase works with enlarged boxes, so a shape may be missed or lie past the
        // range.
        if (!hit || h.distance > maxDistance) return;
        hits.push_back(
            {p.collider, p.object, ray.GetPoint(h.distance), h.normal, h.distance, p.collider->isTrigger()});
    });
    SortHits(hits);
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    // The hits are sorted, so the first is the nearest; on a miss the caller's hit is left
    // untouched.
    hit = hits.front();
    return true;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) const {
    Vector3 d = end - start;
    float length = d.magnitude();
    // Equal end points give no direction to divide out, and count as no hit.
    if (length <= 0) return false;
    return Raycast(Ray(start, d / length), hit, length, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) const {
    shapes::Sphere sphere{position, radius};
    std::vector<const Table::Proxy*> in;
    table_->Query(shapes::Bounds(sphere), layerMask, [&](const Table::Proxy& p) {
        bool touch = std::visit([&](const auto& s) { return shapes::Overlap(sphere, s); }, p.shape);
        if (touch) in.push_back(&p);
    });
    // Youngest first, the reverse of ActiveColliders.
    std::sort(in.begin(), in.end(),
              [](const Table::Proxy* a, const Table::Proxy* b) { return a->id > b->id; });
    std::vector<Collider*> out;
    out.reserve(in.size());
    for (const Table::Proxy* p : in) out.push_back(p->collider);
    return out;
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius,
                                                Vector3 direction, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> hits;
    Vector3 dir = direction.normalized();
    // A direction too short to normalize stays near zero and is rejected. The negated comparison
    // turns away a NaN distance as well as a negative one.
    if (dir.sqrMagnitude() < 0.5f || !(maxDistance >= 0)) return hits;
    shapes::Capsule capsule{point1, point2, radius};
    table_->Sweep(shapes::Bounds(capsule), dir, maxDistance, layerMask, [&](const Table::Proxy& p) {
        shapes::SweepHit h;
        bool hit = std::visit(
            [&](const auto& s) { return shapes::CapsuleSweep(capsule, dir, maxDistance, s, h); }, p.shape);
        if (hit)
            hits.push_back({p.collider, p.object, h.point, h.normal, h.distance, p.collider->isTrigger()});
    });
    SortHits(hits);
    return hits;
}

}  // namespace engine
