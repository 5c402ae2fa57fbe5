/*
 * Moves the zombie toward its target by running or rolling. A timer that renews itself draws the
 * permission into isCanRolling, and MoveController acts on it at each call.
 */
#include "zombie/Zombie_04.h"

#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Zombie_04::OnAwake() {
    rollingAttackCollider = SettingChild("rollingAttackCollider");
    if (rollingAttackCollider) rollingAttackCollider->SetActive(false);
}

void Zombie_04::OnStart() {
    RollingController();
}

void Zombie_04::RollingController() {
    // Range leaves out its upper end, so the + 1 makes 4 a possible wait.
    const float wait = static_cast<float>(Draws().Range(kDecideMin, kDecideMax + 1));
    Extension::WaitAndDo(
        wait,
        [this] {
            // During an attack or in reach the earlier permission stands. Otherwise draws 0 to 5
            // allow a roll, and having no target forbids it.
            if (!status.isAttacking && !status.reachedTarget)
                isCanRolling = currentTarget && Draws().Range(0, 10) <= kRollChanceAtMost;
            RollingController();
        },
        this);
}

void Zombie_04::EndRoll() {
    isStartedRoll = false;
    isRolling = false;
    if (rollingAttackCollider) rollingAttackCollider->SetActive(false);
}

void Zombie_04::MoveController() {
    if (status.gettingHit || status.dead || status.isSpawning || !MatchStarted()) return;
    if (!currentTarget) {
        Run();
        if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetDestination(moveToPosition);
        return;
    }
    if (status.reachedTarget) {
        if (action != Action::Attack) Idle();
        EndRoll();
        return;
    }
    if (isCanRolling) {
        Roll();
    } else {
        EndRoll();
        // Roll changes the agent's speed, so running has to set it again.
        if (navMeshAgent) navMeshAgent->speed = RunSpeed();
        Run();
    }
    if (navMeshAgent && navMeshAgent->enabled())
        navMeshAgent->SetDestination(currentTarget->transform()->position());
}

void Zombie_04::Roll() {
    // MoveController calls this repeatedly; without the guard the opening animation would restart
    // each time. EndRoll clears the flag for the next roll.
    if (isStartedRoll) return;
    SetAgentEnabled(true);
    if (navMeshAgent) navMeshAgent->speed = data->MoveSpeed / kRollSpeedDivisor;
    isRolling = true;
    isStartedRoll = true;
    if (rollingAttackCollider) rollingAttackCollider->SetActive(true);
    PlayAnimation(
        "Attack2", 0.1f, 0, [this] { PlayAnimation("Attack2_1", 0.1f, 0, nullptr, true); }, true);
}
