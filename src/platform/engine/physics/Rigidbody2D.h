#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1 };
// Force acts for the one fixed step it was added in; Impulse changes the velocity at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A 2D body. Kinematic (the default): moved by code through its transform; see Rigidbody. Dynamic: moved
// by the physics steps from the forces and torques added to it, with the template's mass, inertia and
// drags, and asleep (its velocity zero, its pose unchanged) once it has turned and moved slower than the
// sleep tolerances for half a second; a pose set by code through the transform moves the body there.
class Rigidbody2D : public Component {
    ENGINE_CLASS(Rigidbody2D, Component)

    bool isKinematic = true;
    float gravityScale = 0;
    // Read when the body first steps.
    float mass = 1;
    float inertia = 1;
    float drag = 0;
    float angularDrag = 0.05f;

    RigidbodyType2D bodyType() const {
        return isKinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    void set_bodyType(RigidbodyType2D type) { isKinematic = type == RigidbodyType2D::Kinematic; }

    // Dynamic bodies only; nothing on a kinematic one.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Degrees per second, counterclockwise.
    float angularVelocity() const;
    Vector2 velocity() const;
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();

    // The physics steps: the body made on first use, the transform's pose read before a step and written
    // after it.
    b2Body* Body();
    void ReadPose();
    void WritePose();
    void DropBody();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RetellColliders();
    b2Body* body_ = nullptr;
    // The pose last written, to tell a pose set by code.
    Vector2 writtenPosition_;
    float writtenAngle_ = 0;
};

}  // namespace engine
