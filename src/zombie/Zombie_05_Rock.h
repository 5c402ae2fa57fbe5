#pragma once

#include <array>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"

class ZombieController;
namespace engine {
class Collider;
}

// One rock of the rock thrower: thrown along an arc of seven points or dropped straight onto a point.
// It hurts the first fighter whose collider enters its trigger while the trigger is on.
class Zombie_05_Rock : public engine::Component {
    ENGINE_CLASS_METHODS(Zombie_05_Rock, engine::Component, ENGINE_METHOD(OnTriggerEnter))

public:
    static constexpr int kArcPoints = 7;
    // The arc's rise: 10 x t x (1 - t), 2.5 above the middle of the straight line.
    static constexpr float kArcRise = 10;
    // A flying rock moves this far per frame and takes the next point within kPointReached of it.
    static constexpr float kStepPerFrame = 0.8f;
    static constexpr float kPointReached = 1;

    bool isThrow = false;
    std::array<engine::Vector3, kArcPoints> throwMovementPoints{};
    int currentPointIndex = 0;
    std::function<void()> onCompleteMoveToPosition;
    engine::Ref<ZombieController> zombieThrow;

    virtual void Throw(engine::Vector3 position, ZombieController* thrower,
                       std::function<void()> onReachPosition);
    void FallingToPosition(engine::Vector3 targetPosition, ZombieController* thrower,
                           std::function<void()> onReachPosition);
    static std::array<engine::Vector3, kArcPoints> GetParabolicMovementPoints(engine::Vector3 startingPos,
                                                                              engine::Vector3 arrivingPos);
    void HitCollider(engine::GameObject* go);
    void OnTriggerEnter(engine::Collider* other);
    // The rock's own trigger.
    void SetColliderOn(bool on);

protected:
    void Update() override;

private:
    void Spin();
};
