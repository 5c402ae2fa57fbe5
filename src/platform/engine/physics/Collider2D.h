#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/physics/Shapes.h"

namespace engine {

// Base of the 2D colliders, in the x-y plane: the shape follows its object's position (x, y), its
// rotation about z and its lossy scale (x, y); the offset is in the object's local space. Layer and tag
// are its object's; only enabled colliders on active objects take part in queries.
class Collider2D : public Component {
    ENGINE_CLASS(Collider2D, Component)

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool on) { isTrigger_ = on; }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }

    virtual bool OverlapPoint(Vector2 p) const = 0;
    // direction normalized; a ray that starts inside does not hit.
    virtual bool IntersectRay(Vector2 origin, Vector2 direction, shapes::RayHit2D& hit) const = 0;

protected:
    void Awake() override;
    void OnDisable() override;
    // The world position of the offset, the rotation about z and the scale in x-y.
    Vector2 WorldCenter() const;
    float WorldAngle() const;
    Vector2 WorldScale() const;

private:
    bool isTrigger_ = false;
    Vector2 offset_{};
};

}  // namespace engine
