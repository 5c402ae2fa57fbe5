#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/WorldPose.h"

namespace engine {

// A capsule around `center` (local space) along a local axis (`direction` 0 = x, 1 = y, 2 = z), `height`
// end to end including the caps. The height follows the scale along the axis, the radius the larger of the
// other two.
class CapsuleCollider : public Collider {
    ENGINE_CLASS(CapsuleCollider, Collider)
    CapsuleCollider() { kindKnown_ = true; }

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

    // In line: the physics step computes it with the bounds in registers.
    shapes::Capsule worldShape() const {
        WorldPose pose = WorldPose::Of(transform(), center_);
        Vector3 s = pose.scale;
        float sc[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
        Vector3 axis = direction_ == 0   ? Vector3::right()
                       : direction_ == 2 ? Vector3::forward()
                                         : Vector3::up();
        float along = sc[direction_];
        float across = std::max(sc[(direction_ + 1) % 3], sc[(direction_ + 2) % 3]);
        float r = radius_ * across;
        float h = std::max(height_ * along, 2 * r);
        Vector3 c = pose.point;
        Vector3 a = pose.rotation * axis * (h * 0.5f - r);
        return {c - a, c + a, r};
    }
    shapes::Shape3D WorldShape() const final { return worldShape(); }

private:
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
