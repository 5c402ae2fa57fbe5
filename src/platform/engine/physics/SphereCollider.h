#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (local space); its radius grows with the largest axis of the lossy scale.
class SphereCollider : public Collider {
    ENGINE_CLASS(SphereCollider, Collider)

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

    shapes::Sphere worldShape() const;
    shapes::Shape3D WorldShape() const override { return worldShape(); }

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

}  // namespace engine
