/*
 * Moves a kinematic 3D body, either at once through its transform or by storing a target that
 * waits in its world's move list until ApplyMove writes it. Awake and OnDestroy both tell the
 * colliders at and below the object that their body may have changed.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

// A body that goes while its move waits leaves the list, which holds plain pointers.
Rigidbody::~Rigidbody() {
    if (queuedAt_ < 0) return;
    if (auto moves = moves_.lock()) moves->Drop(this, queuedAt_);
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::set_position(Vector3 p) {
    transform()->set_position(p);
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::set_rotation(Quaternion q) {
    transform()->set_rotation(q);
}

void Rigidbody::MovePosition(Vector3 p) {
    targetPosition_ = p;
    movePosition_ = true;
    Queue();
}

void Rigidbody::MoveRotation(Quaternion q) {
    targetRotation_ = q;
    moveRotation_ = true;
    Queue();
}

void Rigidbody::Queue() {
    // A body that already waits keeps its place; only the stored target was replaced.
    if (queuedAt_ >= 0) return;
    Physics::Of(world()).QueueMove(this);
}

void Rigidbody::ApplyMove() {
    if (movePosition_) transform()->set_position(targetPosition_);
    if (moveRotation_) transform()->set_rotation(targetRotation_);
    // Clearing both flags keeps an old target from being applied again when only the other part is
    // moved later.
    movePosition_ = moveRotation_ = false;
}

void Rigidbody::Awake() {
    RetellColliders();
}

void Rigidbody::OnDestroy() {
    RetellColliders();
}

void Rigidbody::RetellColliders() {
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>(true)) c->Changed(true);
}

}  // namespace engine
