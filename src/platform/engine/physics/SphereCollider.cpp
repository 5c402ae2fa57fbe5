/*
 * Places the sphere in world space; a mirrored axis counts by its size, so scale (-3, 1, 2)
 * triples the radius.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {

shapes::Sphere SphereCollider::worldShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return {t->TransformPoint(center_), radius_ * k};
}

}  // namespace engine
