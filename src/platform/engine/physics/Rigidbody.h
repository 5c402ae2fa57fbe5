#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A 3D body. Bodies here are kinematic: code moves them through their transform. A collider on the body's
// object or under it belongs to the body, and a contact between two colliders (neither a trigger) is
// reported only when at least one of them belongs to a body.
class Rigidbody : public Component {
    ENGINE_CLASS(Rigidbody, Component)

    bool isKinematic = true;
    bool useGravity = false;
};

}  // namespace engine
