#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/WorldPose.h"

namespace engine {

// A sphere around `center` (local space); its radius grows with the largest axis of the lossy scale.
class SphereCollider : public Collider {
    ENGINE_CLASS(SphereCollider, Collider)
    SphereCollider() { kindKnown_ = true; }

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

    // In line: the physics step computes it with the bounds in registers.
    shapes::Sphere worldShape() const {
        WorldPose pose = WorldPose::Of(transform(), center_, false);
        Vector3 s = pose.scale;
        float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        return {pose.point, radius_ * k};
    }
    shapes::Shape3D WorldShape() const final { return worldShape(); }

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

}  // namespace engine
