#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; its radius grows with the larger of the x and y scale.
class CircleCollider2D : public Collider2D {
    ENGINE_CLASS(CircleCollider2D, Collider2D)
    CircleCollider2D() { kindKnown_ = true; }

    float radius() const { return radius_; }
    void set_radius(float r) {
        radius_ = r;
        ShapeChanged();
    }

    shapes::Circle worldShape() const;
    shapes::Shape2D WorldShape() const final { return worldShape(); }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
