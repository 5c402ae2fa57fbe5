/*
 * Places the circle in the world: radius 0.5 at scale (2, 3) becomes 1.5.
 */
#include "platform/engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

shapes::Circle CircleCollider2D::worldShape() const {
    Vector2 s = WorldScale();
    return {WorldCenter(), radius_ * std::max(s.x, s.y)};
}

}  // namespace engine
