#pragma once

#include <cmath>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/WorldPose.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
    ENGINE_CLASS(BoxCollider, Collider)
    BoxCollider() { kindKnown_ = true; }

    Vector3 center() const { return center_; }
    void set_center(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    Vector3 size() const { return size_; }
    void set_size(Vector3 s) {
        size_ = s;
        ShapeChanged();
    }

    // In line: the physics step computes it with the bounds in registers.
    shapes::Box worldShape() const {
        WorldPose pose = WorldPose::Of(transform(), center_);
        Vector3 s = pose.scale;
        Vector3 half{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                     std::fabs(size_.z * s.z) * 0.5f};
        return {pose.point, pose.rotation, half};
    }
    shapes::Shape3D WorldShape() const final { return worldShape(); }

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
