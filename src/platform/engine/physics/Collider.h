#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/Shapes.h"

namespace engine {

class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class Rigidbody;
struct Collision;
template <class Traits>
class ColliderTable;

// What the physics module's shared parts need to know of the 3D kinds.
struct Physics3DTraits {
    using Collider = engine::Collider;
    using Body = Rigidbody;
    using Collision = engine::Collision;
    using Shape = shapes::Shape3D;
    static constexpr const char* kTriggerEnter = "OnTriggerEnter";
    static constexpr const char* kCollisionEnter = "OnCollisionEnter";
    // The kind that makes each shape.
    template <class S>
    using KindOf = std::conditional_t<
        std::is_same_v<S, shapes::Sphere>, SphereCollider,
        std::conditional_t<std::is_same_v<S, shapes::Capsule>, CapsuleCollider, BoxCollider>>;
};

// Base of the 3D colliders. Its shape follows its object's transform (position, rotation, lossy scale);
// layer and tag are its object's. While it is enabled on an active object it sits in its world's Physics,
// which hears of every move of its transform.
class Collider : public Component, private TransformWatcher {
    ENGINE_CLASS(Collider, Component)
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool on);

    virtual shapes::Shape3D WorldShape() const = 0;
    // World-space tests on the current pose. A ray that starts inside does not hit.
    bool ContainsPoint(Vector3 p) const;
    bool IntersectRay(const Ray& ray, shapes::RayHit& hit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The kinds call it when a setting of their shape changes.
    void ShapeChanged() { Changed(false); }
    // Set by the kinds, whose WorldShape is their final worldShape(): the table computes it in line.
    bool kindKnown_ = false;

private:
    friend class ColliderTable<Physics3DTraits>;
    friend class Rigidbody;
    void OnTransformMoved(bool reparented) override { Changed(reparented, true); }
    // poseOnly: only its transform moved, so an unchanged world shape needs no new tests.
    void Changed(bool bodyMayDiffer, bool poseOnly = false);

    bool isTrigger_ = false;
    // Set by the table while the collider sits in it.
    int proxy_ = -1;
    ColliderTable<Physics3DTraits>* table_ = nullptr;
    bool unsynced_ = false;  // marked since its table last brought it up to date
    std::weak_ptr<ColliderTable<Physics3DTraits>> tableAlive_;
};

}  // namespace engine
