/*
 * Turns the capsule's local settings and its object's transform into a world-space segment and
 * radius.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {

shapes::Capsule CapsuleCollider::worldShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float sc[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    Vector3 axis = direction_ == 0 ? Vector3::right() : direction_ == 2 ? Vector3::forward() : Vector3::up();
    float along = sc[direction_];
    float across = std::max(sc[(direction_ + 1) % 3], sc[(direction_ + 2) % 3]);
    float r = radius_ * across;
    // The height never falls below the two caps: at scale 1, height 1 and radius 2 give h = 4, so
    // the segment shrinks to a point.
    float h = std::max(height_ * along, 2 * r);
    Vector3 c = t->TransformPoint(center_);
    Vector3 a = t->rotation() * axis * (h * 0.5f - r);
    return {c - a, c + a, r};
}

}  // namespace engine
