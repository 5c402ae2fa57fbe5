#pragma once

#include "zombie/ZombieController.h"

// The jumper: it strikes a near target and leaps onto a far one, landing with a blast.
class Zombie_09 : public ZombieController {
    ENGINE_CLASS_METHODS(Zombie_09, ZombieController, ENGINE_METHOD(JumpToTarget), ENGINE_METHOD(SetInGround))

public:
    static constexpr float kStrikeDistance = 6;
    // A jump ends on the ground this long after it began, landed or not.
    static constexpr float kSetInGroundDelay = 2.5f;
    // The jump's agent speed is the move speed x the factor x this.
    static constexpr float kJumpSpeedFactor = 6;
    static constexpr float kLandingDistance = 0.3f;
    static constexpr float kLandingEffectSeconds = 1, kLandingEffectScale = 2;
    static constexpr float kLandingWindow = 0.1f;

    engine::Ref<engine::GameObject> jumpingAttackCollider;
    engine::Vector3 jumpToPosition;

    void OnAwake() override;
    void OnUpdate() override;
    void AttackController() override;
    std::string Attack() override;
    void JumpToTarget();
    void SetInGround();
};
