/*
 * Holds a rectangle collider's size and hands out its world-space shape, reporting each set size
 * through ShapeChanged.
 */
#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset.
class BoxCollider2D : public Collider2D {
    ENGINE_CLASS(BoxCollider2D, Collider2D)
    BoxCollider2D() { kindKnown_ = true; }

    Vector2 size() const { return size_; }
    void set_size(Vector2 s) {
        size_ = s;
        // Called after the write, so whatever it sets off reads the new size.
        ShapeChanged();
    }

    shapes::Box2D worldShape() const;
    shapes::Shape2D WorldShape() const final { return worldShape(); }

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
