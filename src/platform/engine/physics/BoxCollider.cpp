/*
 * Turns a box collider's local centre and size into a world-space box, using the object's
 * transform.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {

shapes::Box BoxCollider::worldShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    // A size of 2 under a scale of -3 gives a half extent of 3.
    Vector3 half{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                 std::fabs(size_.z * s.z) * 0.5f};
    return {t->TransformPoint(center_), t->rotation(), half};
}

}  // namespace engine
