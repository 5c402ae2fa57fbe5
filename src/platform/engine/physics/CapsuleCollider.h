#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// A capsule around `center` (local space) along a local axis (`direction` 0 = x, 1 = y, 2 = z), `height`
// end to end including the caps. The height follows the scale along the axis, the radius the larger of the
// other two.
class CapsuleCollider : public Collider {
    ENGINE_CLASS(CapsuleCollider, Collider)

    Vector3 center() const { return center_; }
    void set_center(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void set_radius(float r) {
        radius_ = r;
        ShapeChanged();
    }
    float height() const { return height_; }
    void set_height(float h) {
        height_ = h;
        ShapeChanged();
    }
    int direction() const { return direction_; }
    void set_direction(int axis) {
        direction_ = (axis >= 0 && axis <= 2) ? axis : 1;
        ShapeChanged();
    }

    shapes::Capsule worldShape() const;
    shapes::Shape3D WorldShape() const override { return worldShape(); }

private:
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
