/*
 * Builds the world-space rectangle from the collider's scaled size, centre and angle.
 */
#include "platform/engine/physics/BoxCollider2D.h"

namespace engine {

shapes::Box2D BoxCollider2D::worldShape() const {
    Vector2 s = WorldScale();
    return {WorldCenter(), WorldAngle(), {size_.x * s.x * 0.5f, size_.y * s.y * 0.5f}};
}

}  // namespace engine
