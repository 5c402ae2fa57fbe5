/*
 * Ties an object's transform to a Box2D body. Awake registers with the world's Physics2D, whose
 * step calls ReadPose before Box2D runs and WritePose after. The pose last written is remembered
 * between the two, so a transform that differs from it was moved by code and wins over the
 * simulation. The Box2D body is made on first need.
 */
#include "platform/engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"

namespace engine {

namespace {

float AngleOf(const Transform* t) {
    return t->eulerAngles().z * Mathf::Deg2Rad;
}

}  // namespace

void Rigidbody2D::Awake() {
    RetellColliders();
    Physics2D::Of(world()).Track(this);
}

void Rigidbody2D::OnDestroy() {
    Physics2D::Of(world()).Untrack(this);
    RetellColliders();
}

// Its colliders find their body again.
void Rigidbody2D::RetellColliders() {
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->Changed(true);
}

// Gives null for a kinematic body, which the callers take as nothing to do. Mass, inertia, drags
// and gravity scale are copied only at creation.
b2Body* Rigidbody2D::Body() {
    if (isKinematic) return nullptr;
    if (body_) return body_;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    const Vector3 p = transform()->position();
    def.position.Set(p.x, p.y);
    def.angle = AngleOf(transform());
    def.linearDamping = drag;
    def.angularDamping = angularDrag;
    def.gravityScale = gravityScale;
    body_ = Physics2D::Of(world()).CreateBody(def);
    // Box2D derives mass from fixtures, and none is attached here, so mass and inertia are set
    // directly. The zero centre makes the body turn about the transform's position.
    b2MassData massData;
    massData.mass = mass;
    massData.center.SetZero();
    massData.I = inertia;
    body_->SetMassData(&massData);
    // Recording the starting pose keeps the next ReadPose from taking it for a move by code.
    writtenPosition_ = {p.x, p.y};
    writtenAngle_ = def.angle;
    return body_;
}

void Rigidbody2D::DropBody() {
    if (body_) Physics2D::Of(world()).DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::ReadPose() {
    b2Body* b = Body();
    if (!b) return;
    // A disabled body is left out of the simulation, and WritePose skips it too.
    b->SetEnabled(gameObject()->activeInHierarchy() && enabled());
    const Vector3 p = transform()->position();
    const float angle = AngleOf(transform());
    // Exact comparison works because both sides come from the transform's own angle conversion.
    if (Vector2{p.x, p.y} == writtenPosition_ && angle == writtenAngle_) return;
    b->SetTransform({p.x, p.y}, angle);
    // SetTransform does not wake a sleeping body.
    b->SetAwake(true);
    writtenPosition_ = {p.x, p.y};
    writtenAngle_ = angle;
}

void Rigidbody2D::WritePose() {
    if (!body_ || !body_->IsEnabled()) return;
    const b2Vec2 p = body_->GetPosition();
    const Vector3 old = transform()->position();
    // Box2D knows only x and y, so the object's depth is carried over.
    transform()->set_position({p.x, p.y, old.z});
    transform()->set_rotation(Quaternion::Euler(0, 0, body_->GetAngle() * Mathf::Rad2Deg));
    writtenPosition_ = {p.x, p.y};
    // Read back from the transform, not taken from Box2D, whose angle keeps counting full turns: 7
    // radians comes back as about 0.717, and storing 7 would look like a move by code.
    writtenAngle_ = AngleOf(transform());
}

// A torque acts over the next step; an impulse changes the spin now, so 4 on an inertia of 2 adds
// 2 radians per second. Both wake the body.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque, true);
    else
        b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter({force.x, force.y}, true);
    else
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0;
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

bool Rigidbody2D::IsSleeping() const {
    // A body not yet made counts as asleep.
    return !body_ || !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Body()) b->SetAwake(true);
}

}  // namespace engine
