/*
 * Ties a 2D collider to its world's Physics2D and reads its pose in the x-y plane from the
 * transform. Enabling joins and disabling leaves; in between, a new trigger flag, offset or pose
 * goes through Changed, which marks the collider for its table. The point and ray tests ask
 * WorldShape at each call instead.
 */
#include "platform/engine/physics/Collider2D.h"

#include <cmath>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Physics2D.h"

namespace engine {

Collider2D::~Collider2D() {
    ColliderTable<Physics2DTraits>::Abandon(this);
}

void Collider2D::set_isTrigger(bool on) {
    // Setting the value it already has must not mark the collider as changed.
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    ShapeChanged();
}

void Collider2D::set_offset(Vector2 o) {
    offset_ = o;
    ShapeChanged();
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    return std::visit([&](const auto& s) { return shapes::Contains(s, p); }, WorldShape());
}

bool Collider2D::IntersectRay(Vector2 origin, Vector2 direction, shapes::RayHit2D& hit) const {
    return std::visit([&](const auto& s) { return shapes::Raycast(s, origin, direction, hit); },
                      WorldShape());
}

void Collider2D::OnEnable() {
    Physics2D::Of(world()).Join(this);
}

void Collider2D::OnDisable() {
    Physics2D::Of(world()).Leave(this);
}

void Collider2D::Changed(bool bodyMayDiffer, bool poseOnly) {
    ColliderTable<Physics2DTraits>::Mark(this, bodyMayDiffer, poseOnly);
}

Vector2 Collider2D::WorldCenter() const {
    Vector3 p = transform()->TransformPoint({offset_.x, offset_.y, 0});
    return {p.x, p.y};
}

float Collider2D::WorldAngle() const {
    return transform()->eulerAngles().z;
}

Vector2 Collider2D::WorldScale() const {
    Vector3 s = transform()->lossyScale();
    // Mirroring leaves sizes positive: a scale of (-2, 1) gives (2, 1).
    return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace engine
