/*
 * Answers the point and ray queries of a world's 2D colliders and steps its dynamic bodies with
 * Box2D. A query lets the collider table pick candidates by their boxes, tests each exact shape,
 * then sorts the hits. Each fixed step reads all tracked transforms into Box2D, steps once and
 * writes the poses back; the contact entries come after that, so they see the new poses.
 */
#include "platform/engine/physics/Physics2D.h"

#include <algorithm>

#include <box2d/box2d.h>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Overlap.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Equal distances are ordered by the higher instance ID, which makes the result independent of the
// table's visiting order. Point overlaps all have distance 0, so for them the ID alone decides.
void SortHits(std::vector<RaycastHit2D>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() > b.collider->GetInstanceID();
    });
}

// A point of the plane as the broad phase takes it.
shapes::Aabb PointBox(Vector2 p) {
    // Depth 0 lies within the -1 to 1 that the bounds of 2D shapes span, so this flat box can meet
    // them.
    return {{p.x, p.y, 0}, {p.x, p.y, 0}};
}

bool Contains(const shapes::Shape2D& shape, Vector2 p) {
    return std::visit([&](const auto& s) { return shapes::Contains(s, p); }, shape);
}

}  // namespace

namespace {
// Box2D's solver iterations per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

Physics2D::Physics2D(World& world)
    : table_(std::make_shared<Table>()),
      contacts_(*table_),
      world_(world),
      bodies_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world.AddFrameHook(FramePhase::AfterFixedUpdate, [this] {
        StepBodies();
        contacts_.DeliverEntries();
    });
}

Physics2D::~Physics2D() = default;

void Physics2D::Track(Rigidbody2D* body) {
    tracked_.push_back(body);
}

// The Box2D body is destroyed while the Box2D world that owns it still exists, and only then is
// the pointer forgotten.
void Physics2D::Untrack(Rigidbody2D* body) {
    body->DropBody();
    std::erase(tracked_, body);
}

b2Body* Physics2D::CreateBody(const b2BodyDef& def) {
    return bodies_->CreateBody(&def);
}

void Physics2D::DestroyBody(b2Body* body) {
    bodies_->DestroyBody(body);
}

void Physics2D::StepBodies() {
    if (tracked_.empty()) return;
    // The loops run over a copy, so a change to tracked_ in between does not disturb their
    // iteration.
    const std::vector<Rigidbody2D*> now = tracked_;
    for (Rigidbody2D* body : now) body->ReadPose();
    bodies_->Step(world_.time().fixedDeltaTime, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : now) body->WritePose();
}

Physics2D& Physics2D::Of(World& world) {
    return world.Module<Physics2D>();
}

void Physics2D::Join(Collider2D* c) {
    table_->Join(c);
}

void Physics2D::Leave(Collider2D* c) {
    table_->Leave(c);
}

std::vector<Collider2D*> Physics2D::ActiveColliders(int layerMask) const {
    return table_->All(layerMask);
}

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<RaycastHit2D> hits;
    table_->Query(PointBox(point), layerMask, [&](const Table::Proxy& p) {
        // The table only compares boxes: a point near the corner of a circle's box gets this far
        // and is dropped here.
        if (Contains(p.shape, point))
            hits.push_back({p.collider, p.object, point, {}, 0, p.collider->isTrigger()});
    });
    SortHits(hits);
    return hits;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    Vector2 dir = direction.normalized();
    // This comes before the distance check, so a zero direction tests the point whatever the
    // distance.
    if (dir == Vector2{}) return OverlapPointAll(origin, layerMask);
    std::vector<RaycastHit2D> hits;
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(distance >= 0)) return hits;
    table_->Sweep(PointBox(origin), {dir.x, dir.y, 0}, distance, layerMask, [&](const Table::Proxy& p) {
        bool trigger = p.collider->isTrigger();
        // The shape ray tests report no hit from inside, so a containing collider has to be caught
        // first.
        if (Contains(p.shape, origin)) {
            hits.push_back({p.collider, p.object, origin, -dir, 0, trigger});
            return;
        }
        shapes::RayHit2D h;
        bool hit = std::visit([&](const auto& s) { return shapes::Raycast(s, origin, dir, h); }, p.shape);
        // The shape test knows no limit. With distance 5, a circle whose box is entered at 4.9 but
        // whose edge is met at 5.3 is dropped here.
        if (hit && h.distance <= distance)
            hits.push_back({p.collider, p.object, origin + dir * h.distance, h.normal, h.distance, trigger});
    });
    SortHits(hits);
    return hits;
}

}  // namespace engine
