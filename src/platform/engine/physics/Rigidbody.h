#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

struct BodyMoves;

// A 3D body. Bodies here are kinematic: code moves them, through their transform (at once) or with
// MovePosition and MoveRotation (at the next physics step, after the physics-step callbacks, so that the
// step's entries see the new pose). A collider on the body's object or under it belongs to the body, and a
// contact between two colliders (neither a trigger) is reported only when at least one of them belongs to
// a body.
class Rigidbody : public Component {
    ENGINE_CLASS(Rigidbody, Component)
    ~Rigidbody() override;

    bool isKinematic = true;
    bool useGravity = false;

    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    // The last call before a step wins.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Physics;
    void ApplyMove();
    void Queue();
    // Tells the colliders at and below the body's object that their body may have changed.
    void RetellColliders();

    Vector3 targetPosition_;
    Quaternion targetRotation_;
    bool movePosition_ = false;
    bool moveRotation_ = false;
    // Its place among its world's waiting moves, -1 when none waits; the list is held weakly, as the
    // world's physics may go first.
    int queuedAt_ = -1;
    std::weak_ptr<BodyMoves> moves_;
};

}  // namespace engine
