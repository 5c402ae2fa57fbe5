/*
 * Chooses between a strike and a leap, and drives the leap with the navigation agent. Attack picks
 * the move; JumpToTarget then sets status.isJumping, which lets OnUpdate steer towards
 * jumpToPosition. A leap is ended by the landing in OnUpdate or by the SetInGround timer.
 */
#include "zombie/Zombie_09.h"

#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Zombie_09::OnAwake() {
    jumpingAttackCollider = SettingChild("jumpingAttackCollider");
    if (jumpingAttackCollider) jumpingAttackCollider->SetActive(false);
}

void Zombie_09::AttackController() {
    if (!BeginAttack()) return;
    const std::string name = Attack();
    // Only the strike has its end planned here; a leap clears its attacking state in the landing
    // step or in SetInGround.
    if (name == "Attack2") PlanAttackEnd(name);
    PlanAttackCooldown();
}

std::string Zombie_09::Attack() {
    jumpToPosition = currentTarget ? currentTarget->transform()->position() : transform()->position();
    if (DistanceToTarget() <= kStrikeDistance) return PlayAttack("Attack2");
    Invoke("SetInGround", kSetInGroundDelay);
    return PlayAttack("JumpingAttack", false);
}

void Zombie_09::JumpToTarget() {
    // Aims again at take-off, since the target may have moved since Attack stored its position.
    if (currentTarget) jumpToPosition = currentTarget->transform()->position();
    status.isJumping = true;
}

void Zombie_09::OnUpdate() {
    if (!status.isJumping) return;
    SetAgentEnabled(true);
    if (navMeshAgent) {
        // With a move speed of 2 and a factor of 1 the agent runs at 12; RunSpeed replaces this
        // after the landing.
        navMeshAgent->speed = data->MoveSpeed * offerMoveSpeed * kJumpSpeedFactor;
        navMeshAgent->SetDestination(jumpToPosition);
    }
    if (engine::Vector3::Distance(transform()->position(), jumpToPosition) > kLandingDistance) return;
    CreateEffect("Eff_SmashGroundExplosion", transform()->position(), kLandingEffectScale,
                 kLandingEffectSeconds);
    ShakeRigFirstChild();
    if (jumpingAttackCollider) jumpingAttackCollider->SetActive(true);
    Extension::WaitAndDo(
        kLandingWindow,
        [this] {
            status.isJumping = false;
            SetAgentEnabled(true);
            if (navMeshAgent) navMeshAgent->speed = RunSpeed();
            if (jumpingAttackCollider) jumpingAttackCollider->SetActive(false);
            DisableIsAttacking();
            Idle();
        },
        this);
}

// The delay counts from Attack, not from take-off, so a leap that never comes within 0.3 of its
// goal still ends.
void Zombie_09::SetInGround() {
    const engine::Vector3 p = transform()->position();
    transform()->set_position({p.x, 0, p.z});
    status.isJumping = false;
    SetAgentEnabled(true);
    if (jumpingAttackCollider) jumpingAttackCollider->SetActive(false);
    DisableIsAttacking();
    Idle();
}
