#include "platform/engine/physics/Collider2D.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Physics2D.h"

namespace engine {

void Collider2D::Awake() {
    Physics2D::Of(world()).Register(this);
}

// Switched on again before the next step, it must still enter anew.
void Collider2D::OnDisable() {
    Physics2D::Of(world()).Forget(this);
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
    return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace engine
