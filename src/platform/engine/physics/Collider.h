#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/Shapes.h"

namespace engine {

// Base of the 3D colliders. Its shape follows its object's transform (position, rotation, lossy scale);
// layer and tag are its object's. Only enabled colliders on active objects take part in queries; a
// collider joins its world's Physics when its creation step runs.
class Collider : public Component {
    ENGINE_CLASS(Collider, Component)

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool on) { isTrigger_ = on; }

    // World-space tests on the current pose. A ray that starts inside does not hit.
    virtual bool ContainsPoint(Vector3 p) const = 0;
    virtual bool IntersectRay(const Ray& ray, shapes::RayHit& hit) const = 0;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
};

}  // namespace engine
