#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Shapes.h"

namespace engine {

class Collider2D;
class BoxCollider2D;
class CircleCollider2D;
class Rigidbody2D;
struct Collision2D;
template <class Traits>
class ColliderTable;

struct Physics2DTraits {
    using Collider = engine::Collider2D;
    using Body = Rigidbody2D;
    using Collision = engine::Collision2D;
    using Shape = shapes::Shape2D;
    static constexpr const char* kTriggerEnter = "OnTriggerEnter2D";
    static constexpr const char* kCollisionEnter = "OnCollisionEnter2D";
    // The kind that makes each shape.
    template <class S>
    using KindOf = std::conditional_t<std::is_same_v<S, shapes::Circle>, CircleCollider2D, BoxCollider2D>;
};

// Base of the 2D colliders, in the x-y plane: the shape follows its object's position (x, y), its
// rotation about z and its lossy scale (x, y); the offset is in the object's local space. Layer and tag
// are its object's; while it is enabled on an active object it sits in its world's Physics2D.
class Collider2D : public Component, private TransformWatcher {
    ENGINE_CLASS(Collider2D, Component)
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool on);
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 o);

    virtual shapes::Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vector2 p) const;
    // direction normalized; a ray that starts inside does not hit (the 2D casts take such a collider at
    // distance 0 themselves).
    bool IntersectRay(Vector2 origin, Vector2 direction, shapes::RayHit2D& hit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged() { Changed(false); }
    // Set by the kinds, whose WorldShape is their final worldShape(): the table calls that directly.
    bool kindKnown_ = false;
    // The world position of the offset, the rotation about z and the scale in x-y.
    Vector2 WorldCenter() const;
    float WorldAngle() const;
    Vector2 WorldScale() const;

private:
    friend class ColliderTable<Physics2DTraits>;
    friend class Rigidbody2D;
    void OnTransformMoved(bool reparented) override { Changed(reparented, true); }
    // poseOnly: only its transform moved, so an unchanged world shape needs no new tests.
    void Changed(bool bodyMayDiffer, bool poseOnly = false);

    bool isTrigger_ = false;
    Vector2 offset_{};
    int proxy_ = -1;
    ColliderTable<Physics2DTraits>* table_ = nullptr;
    bool unsynced_ = false;  // marked since its table last brought it up to date
    std::weak_ptr<ColliderTable<Physics2DTraits>> tableAlive_;
};

}  // namespace engine
