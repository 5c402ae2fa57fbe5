#include "zombie/CharacterAIControllerInZombieMatch.h"

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/FighterTemplates.h"
#include "core/framework/Extension.h"
#include "core/framework/PathfindingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieMatchController.h"

using Actions = CharacterControllerInMatch::Actions;

void CharacterAIControllerInZombieMatch::Register() {
    FighterTemplates::RegisterBrain(kBrainName, [](engine::GameObject& fighter) {
        fighter.AddComponent<CharacterAIControllerInZombieMatch>();
    });
}

void CharacterAIControllerInZombieMatch::Start() {
    navMeshAgent = gameObject()->GetComponent<navigation::NavMeshAgent>();
    characterController = gameObject()->GetComponent<CharacterControllerInMatch>();
    if (navMeshAgent && characterController)
        navMeshAgent->speed = characterController->data->MoveSpeed / kAgentSpeedDivisor;
    SearchAgain();
    GetToPosition();
    InvokeRepeating("CheckMove", kCheckMovePeriod, kCheckMovePeriod);
    InvokeRepeating("RotationController", kRotationPeriod, kRotationPeriod);
    InvokeRepeating("CheckAttack", kCheckAttackPeriod, kCheckAttackPeriod);
}

bool CharacterAIControllerInZombieMatch::FighterDead() const {
    return !characterController || characterController->action == Actions::Dead;
}

bool CharacterAIControllerInZombieMatch::EnemyDead() const {
    return !nearestEnemy || nearestEnemy->status.dead;
}

void CharacterAIControllerInZombieMatch::SearchAgain() {
    GetNearestEnemy();
    Extension::WaitAndDo(
        world().random().Range(kSearchPauseMin, kSearchPauseMax), [this] { SearchAgain(); }, this);
}

void CharacterAIControllerInZombieMatch::GetNearestEnemy() {
    if (FighterDead() && Battle::Over()) return;
    ZombieMatchController* match = ZombieMatchController::Find();
    nearestEnemy = nullptr;
    if (!match) return;
    float best = kFarthestEnemy;
    const engine::Vector3 me = transform()->position();
    for (const auto& zombie : match->listZombieAlive) {
        if (!zombie || zombie->status.dead || zombie->status.isJumping) continue;
        const float d = engine::Vector3::Distance(zombie->transform()->position(), me);
        if (d < best) {
            best = d;
            nearestEnemy = zombie.get();
        }
    }
}

void CharacterAIControllerInZombieMatch::GetToPosition() {
    if (Battle::Over()) return;
    if (!FighterDead()) GetGoToPosition();
    Extension::WaitAndDo(
        world().random().Range(kGoalPauseMin, kGoalPauseMax), [this] { GetToPosition(); }, this);
}

void CharacterAIControllerInZombieMatch::GetGoToPosition() {
    if (nearestEnemy && nearestEnemy->status.dead) GetNearestEnemy();
    if (!nearestEnemy) {
        GetRandomPosition(transform()->position(), 0, moveToPosition);
        return;
    }
    const engine::Vector3 me = transform()->position();
    engine::Vector3 targetPoint = nearestEnemy->transform()->position();
    targetPoint.y = me.y;
    if (engine::Vector3::Distance(nearestEnemy->transform()->position(), me) > attackRange) {
        moveToPosition = targetPoint;
        return;
    }
    // Keep away: the farthest of every 100th reachable node, counted down from the last.
    engine::Ref<CharacterAIControllerInZombieMatch> self = this;
    PathfindingController::Instance()->GetPointsAtPosition(
        me, kKeepAwayCost, kNodeStep, [self, targetPoint](std::vector<engine::Vector3> nodes) {
            if (!self || nodes.empty()) return;
            float best = 0;
            engine::Vector3 goal = self->moveToPosition;
            for (const engine::Vector3& node : nodes) {
                const float d = engine::Vector3::Distance(node, targetPoint);
                if (d > best) {
                    best = d;
                    goal = node;
                }
            }
            self->moveToPosition = goal;
        });
}

void CharacterAIControllerInZombieMatch::CheckMove() {
    if (moveToPosition == engine::Vector3::zero()) return;
    if (Battle::Started()) {
        if (FighterDead()) {
            if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->set_enabled(false);
            return;
        }
        if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->set_enabled(true);
        if (engine::Vector3::Distance(transform()->position(), moveToPosition) <= kArrivalDistance) {
            GetGoToPosition();
            return;
        }
        if (navMeshAgent && navMeshAgent->enabled()) {
            navMeshAgent->SetDestination(moveToPosition);
            navMeshAgent->angularSpeed = isStartAttack ? kAttackingAngularSpeed : kAngularSpeed;
            characterController->Move(engine::Vector3::zero(), false);
        }
        return;
    }
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->set_enabled(false);
    if (characterController) characterController->Idle(false);
}

void CharacterAIControllerInZombieMatch::CheckAttack() {
    if (FighterDead() || Battle::Over()) return;
    if (!EnemyDead() && engine::Vector3::Distance(nearestEnemy->transform()->position(),
                                                  transform()->position()) <= attackRange)
        StartAttack();
    else
        EndAttack();
}

void CharacterAIControllerInZombieMatch::RotationController() {
    if (moveToPosition == engine::Vector3::zero() || Battle::Over() || FighterDead() || EnemyDead()) return;
    const engine::Vector3 wanted = nearestEnemy->transform()->position() - transform()->position();
    const engine::Vector3 turned =
        engine::Vector3::RotateTowards(transform()->forward(), wanted, kTurnSpeed * world().time().deltaTime);
    if (turned.magnitude() > 0) characterController->Rotate(engine::Quaternion::LookRotation(turned));
}

void CharacterAIControllerInZombieMatch::StartAttack() {
    if (Battle::Over() || !characterController) return;
    if (characterController->status.GunShooting && isStartAttack) return;
    isStartAttack = true;
    characterController->StartAttack();
}

void CharacterAIControllerInZombieMatch::EndAttack() {
    if (Battle::Over() || !characterController) return;
    if (!characterController->status.GunShooting && !isStartAttack) return;
    isStartAttack = false;
    characterController->EndAttack();
}

bool CharacterAIControllerInZombieMatch::GetRandomPosition(engine::Vector3 /*center*/, float /*range*/,
                                                           engine::Vector3& result) {
    ZombieMatchController* match = ZombieMatchController::Find();
    if (!match || match->listSpawnPoint.empty()) return false;
    const int count = static_cast<int>(match->listSpawnPoint.size());
    result = match->listSpawnPoint[static_cast<size_t>(world().random().Range(0, count))];
    return true;
}
