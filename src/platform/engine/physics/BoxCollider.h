#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
    ENGINE_CLASS(BoxCollider, Collider)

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

    shapes::Box worldShape() const;
    shapes::Shape3D WorldShape() const override { return worldShape(); }

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
