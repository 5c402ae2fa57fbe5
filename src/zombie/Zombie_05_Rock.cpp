/*
 * Moves a rock towards a point in one of two ways and passes its hit on to the zombie that sent
 * it. Throw lays out an arc that Update follows frame by frame, while FallingToPosition leaves the
 * motion to a SimpleMove. In both cases a trigger contact goes through OnTriggerEnter to
 * HitCollider, which hands the fighter to zombieThrow.
 */
#include "zombie/Zombie_05_Rock.h"

#include "core/framework/Extension.h"
#include "core/ui/SimpleMove.h"
#include "core/ui/SimpleRotate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "zombie/ZombieController.h"

std::array<engine::Vector3, Zombie_05_Rock::kArcPoints> Zombie_05_Rock::GetParabolicMovementPoints(
    engine::Vector3 s, engine::Vector3 a) {
    // The start is not among the points: t runs from 1/7 to 1, so the last point is the target.
    // For k = 3 the rise is 10 x 3/7 x 4/7, about 2.45, and k = 4 gives the same.
    std::array<engine::Vector3, kArcPoints> points{};
    for (int k = 1; k <= kArcPoints; ++k) {
        const float t = static_cast<float>(k) / kArcPoints;
        points[static_cast<size_t>(k - 1)] = {
            s.x + (a.x - s.x) * t, s.y + (a.y - s.y) * t + kArcRise * t * (1 - t), s.z + (a.z - s.z) * t};
    }
    return points;
}

void Zombie_05_Rock::SetColliderOn(bool on) {
    if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->set_enabled(on);
}

void Zombie_05_Rock::Spin() {
    engine::GameObject* main = Extension::GetChildByName(gameObject(), "Main", true);
    if (auto* spin = main ? main->GetComponent<SimpleRotate>() : nullptr)
        spin->status = SimpleRotate::Status::Rotating;
}

void Zombie_05_Rock::Throw(engine::Vector3 position, ZombieController* thrower,
                           std::function<void()> onReachPosition) {
    zombieThrow = thrower;
    if (onReachPosition) onCompleteMoveToPosition = std::move(onReachPosition);
    // Detached before the arc is laid out, so the thrower's later movement does not carry the rock
    // along.
    transform()->SetParent(nullptr, true);
    throwMovementPoints = GetParabolicMovementPoints(transform()->position(), position);
    isThrow = true;
    Spin();
}

void Zombie_05_Rock::FallingToPosition(engine::Vector3 targetPosition, ZombieController* thrower,
                                       std::function<void()> onReachPosition) {
    zombieThrow = thrower;
    Spin();
    auto* move = gameObject()->GetComponent<SimpleMove>();
    if (!move) move = gameObject()->AddComponent<SimpleMove>();
    move->target = targetPosition;
    move->onComplete = std::move(onReachPosition);
    move->status = SimpleMove::Status::StartedMoveTo;
}

void Zombie_05_Rock::Update() {
    if (!isThrow) return;
    const engine::Vector3 point = throwMovementPoints[static_cast<size_t>(currentPointIndex)];
    transform()->set_position(engine::Vector3::MoveTowards(transform()->position(), point, kStepPerFrame));
    // At most one point is passed per frame, and the flight ends within 1 of the target, not
    // exactly on it.
    if (engine::Vector3::Distance(transform()->position(), point) > kPointReached) return;
    if (++currentPointIndex < kArcPoints) return;
    isThrow = false;
    // Taken out and cleared before the call, so it runs once and may itself store a new callback.
    auto done = std::move(onCompleteMoveToPosition);
    onCompleteMoveToPosition = nullptr;
    if (done) done();
}

void Zombie_05_Rock::OnTriggerEnter(engine::Collider* other) {
    if (other) HitCollider(other->gameObject());
}

void Zombie_05_Rock::HitCollider(engine::GameObject* go) {
    if (!go || !go->CompareTag("Player")) return;
    // Off before the attack, so further contacts do not hurt again.
    SetColliderOn(false);
    if (zombieThrow) zombieThrow->AttackHitObject(go);
}
