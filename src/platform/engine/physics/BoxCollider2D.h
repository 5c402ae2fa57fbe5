#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset.
class BoxCollider2D : public Collider2D {
    ENGINE_CLASS(BoxCollider2D, Collider2D)

    Vector2 size() const { return size_; }
    void set_size(Vector2 s) { size_ = s; }

    shapes::Box2D worldShape() const;
    bool OverlapPoint(Vector2 p) const override { return shapes::Contains(worldShape(), p); }
    bool IntersectRay(Vector2 origin, Vector2 direction, shapes::RayHit2D& hit) const override {
        return shapes::Raycast(worldShape(), origin, direction, hit);
    }

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
