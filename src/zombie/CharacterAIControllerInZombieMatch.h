#pragma once

#include "combat/bot/FighterBrain.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"

class CharacterControllerInMatch;
class ZombieController;
namespace navigation {
class NavMeshAgent;
}

// The bot teammates' brain in zombie matches: it targets the nearest living zombie, closes in on a far one
// and keeps away from a near one across the path graph, turns the fighter to its target and starts and
// ends the fighter's attack (the fighter keeps attacking while isStartAttack is set), all through the
// fighter's own operations.
class CharacterAIControllerInZombieMatch : public FighterBrain {
    ENGINE_CLASS_METHODS(CharacterAIControllerInZombieMatch, FighterBrain, ENGINE_METHOD(CheckMove),
                         ENGINE_METHOD(RotationController), ENGINE_METHOD(CheckAttack))

public:
    // The name the fighter templates give this brain.
    static constexpr const char* kBrainName = "CharacterAIControllerInZombieMatch";

    static constexpr float kAttackRange = 12;
    static constexpr float kArrivalDistance = 0.7f;
    // The reachable area a near target is fled across, and the step of the nodes looked at.
    static constexpr int kKeepAwayCost = 15000;
    static constexpr int kNodeStep = 100;
    // Radians a second the body turns to its target.
    static constexpr float kTurnSpeed = 7;
    // The agent's angular speed while the brain turns the body itself, and otherwise.
    static constexpr float kAttackingAngularSpeed = 0, kAngularSpeed = 1000;
    static constexpr float kFarthestEnemy = 9999999;
    // The repeating checks: first delay and period.
    static constexpr float kCheckMovePeriod = 0.25f, kRotationPeriod = 0.02f, kCheckAttackPeriod = 0.2f;
    // The random pauses of the target search and of the goal cycle.
    static constexpr float kSearchPauseMin = 0.5f, kSearchPauseMax = 1;
    static constexpr float kGoalPauseMin = 0.3f, kGoalPauseMax = 1;
    static constexpr float kAgentSpeedDivisor = 10;

    engine::Ref<CharacterControllerInMatch> characterController;
    engine::Ref<navigation::NavMeshAgent> navMeshAgent;
    // The zero vector: no goal.
    engine::Vector3 moveToPosition;
    engine::Ref<ZombieController> nearestEnemy;
    float attackRange = kAttackRange;

    // Lets the fighter templates put this brain on the fighters that name it.
    static void Register();

    void GetNearestEnemy();
    void GetToPosition();
    void GetGoToPosition();
    void CheckMove();
    void CheckAttack();
    void RotationController();
    void StartAttack();
    void EndAttack();
    bool GetRandomPosition(engine::Vector3 center, float range, engine::Vector3& result);

protected:
    void Start() override;

private:
    bool FighterDead() const;
    bool EnemyDead() const;
    void SearchAgain();
};
