#pragma once

#include "zombie/ZombieController.h"

// The roller: every 3 or 4 s it may win the right to roll; out of reach it then rolls at its target at
// twice the running speed, its rolling trigger hurting while the roll runs.
class Zombie_04 : public ZombieController {
    ENGINE_CLASS(Zombie_04, ZombieController)

public:
    // Seconds between permission draws: a whole number from the first to the last.
    static constexpr int kDecideMin = 3, kDecideMax = 4;
    // A roll is allowed when a draw from 0 to 9 is at most this (6 chances in 10).
    static constexpr int kRollChanceAtMost = 5;
    // The roll's agent speed is the move speed over this, unslowed.
    static constexpr float kRollSpeedDivisor = 5;

    bool isCanRolling = false;
    bool isRolling = false;
    bool isStartedRoll = false;
    engine::Ref<engine::GameObject> rollingAttackCollider;

    void OnAwake() override;
    void OnStart() override;
    void MoveController() override;
    void RollingController();
    void Roll();

private:
    void EndRoll();
};
