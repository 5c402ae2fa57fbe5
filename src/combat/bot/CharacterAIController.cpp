// The bot brain's start, target choice, weapon switch, goals, walking, attacks and turning.
#include "combat/bot/CharacterAIController.h"

#include <cmath>

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/Master.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/pathgraph/Pathfinder.h"

namespace {
using Actions = CharacterControllerInMatch::Actions;
using WeaponTypes = GameContrants::WeaponTypes;

bool MatchStarted() {
    return Battle::Started();
}

bool IsDead(const CharacterControllerInMatch& f) {
    return f.action == Actions::Dead;
}

// The points the random goal draws from: the battle's; none outside a battle.
const std::vector<engine::Vector3>* RoamPoints() {
    const Battle* battle = Battle::Current();
    // GetRandomPosition treats null and an empty list differently: null sends the bot toward x 0,
    // z 0, while an empty list leaves its goal as it was.
    return battle ? battle->RoamPoints() : nullptr;
}
}  // namespace

// Start and frames.

void CharacterAIController::Start() {
    navMeshAgent = gameObject()->GetComponent<navigation::NavMeshAgent>();
    characterController = gameObject()->GetComponent<CharacterControllerInMatch>();
    canControl = true;
    if (characterController) characterController->Idle(false);
    isStartMove = true;
    // The checks are named by strings that also stand in the header's ENGINE_CLASS_METHODS list,
    // so a renamed check has to change in both places. CheckAttack first runs at 0.4 s and
    // ScanEnemy at 1.5 s; with no target set yet, the earliest attack checks end in EndAttack.
    InvokeRepeating("CheckMove", kCheckMoveDelay, kCheckMovePeriod);
    InvokeRepeating("ScanEnemy", kScanEnemyDelay, kScanEnemyPeriod);
    InvokeRepeating("CheckAttack", kCheckAttackDelay, kCheckAttackPeriod);
    InvokeRepeating("CheckUsingItems", kCheckItemsDelay, kCheckItemsPeriod);
    rangeCanAttack = rangeCanShoot;
    if (navMeshAgent && characterController)
        navMeshAgent->speed =
            characterController->data->MoveSpeed / CharacterControllerInMatch::kAgentSpeedDivisor;
}

void CharacterAIController::Update() {
    if (MatchStarted()) RotationController();
}

// Every device holds a copy of a networked bot with its brain; only the copy controlled here thinks, and the
// others follow it through its calls.
bool CharacterAIController::FighterReady() const {
    // The pointer is tested before it is used, so code behind this check or CanAct may use
    // characterController without testing it again.
    return canControl && characterController && characterController->IsControlledHere() &&
           !IsDead(*characterController) && !characterController->status.Respawning;
}

// The timed checks need a running match as well. StartAttack, EndAttack and GetGoToPosition ask
// only FighterReady, so they also work while the match is not running.
bool CharacterAIController::CanAct() const {
    return FighterReady() && MatchStarted();
}

CharacterControllerInMatch* CharacterAIController::TargetFighter() const {
    engine::GameObject* go = target.get();
    if (!go) return nullptr;
    // The cached fighter counts only while it sits on the target's object. Code that changes
    // target therefore needs no reset: the next call sees the mismatch and searches again.
    CharacterControllerInMatch* f = targetFighter_.get();
    if (f && f->gameObject() == go) return f;
    f = go->GetComponent<CharacterControllerInMatch>();
    targetFighter_ = f;
    return f;
}

bool CharacterAIController::TargetDead() const {
    const CharacterControllerInMatch* f = TargetFighter();
    return !f || IsDead(*f);
}

// Target choice and weapon switch.

void CharacterAIController::ScanEnemy() {
    if (!CanAct()) return;
    const auto& me = *characterController->data;
    const engine::Vector3 here = transform()->position();
    CharacterControllerInMatch* nearest = nullptr;
    float distance = kNoEnemyDistance;
    if (const Battle* battle = Battle::Current(world()))
        for (CharacterControllerInMatch* f : battle->Fighters()) {
            if (!f || !f->gameObject() || f->data->Team == me.Team || f->data->ID == me.ID || IsDead(*f))
                continue;
            const float d = engine::Vector3::Distance(here, f->transform()->position());
            if (d < distance) {
                distance = d;
                nearest = f;
            }
        }
    // Integer Range leaves out its upper end. An enemy 2.5 away, within the melee range of 3,
    // gives a one in two chance of the second weapon; one farther off gives one in four of the
    // gun. With no enemy the distance is still 100000, so only the gun can be drawn.
    if (isCanSwitchWeapon) {
        engine::Random& random = world().random();
        if (distance <= rangeCanSecondWeaponAttack) {
            if (random.Range(0, 2) == 1) SwitchWeapon(true);
        } else if (random.Range(0, 4) == 1) {
            SwitchWeapon(false);
        }
    }
    // Set before GetGoToPosition, which reads it through TargetFighter; a null target turns the
    // walk into roaming.
    target = nearest ? nearest->gameObject() : nullptr;
    GetGoToPosition();
}

void CharacterAIController::SwitchWeapon(bool toMelee) {
    isCanSwitchWeapon = false;
    characterController->SetWeapon(toMelee ? WeaponTypes::SecondWeapon : WeaponTypes::Gun);
    // The attack range has to change with the weapon, or CheckAttack would go on judging by the
    // old one. Ending the attack below lets the next check start it afresh under the new range.
    rangeCanAttack = toMelee ? rangeCanSecondWeaponAttack : rangeCanShoot;
    LockWeaponSwitch();
    EndAttack();
}

void CharacterAIController::LockWeaponSwitch() {
    // Without the cancel, an unlock still pending from an earlier switch could end the new lock
    // early. The draw is Range(5, 11), so 5 to 10 whole seconds.
    CancelInvoke("SetIsCanSwitchWeapon");
    Invoke("SetIsCanSwitchWeapon",
           static_cast<float>(world().random().Range(kSwitchLockMin, kSwitchLockMax + 1)));
}

void CharacterAIController::SetIsCanSwitchWeapon() {
    isCanSwitchWeapon = true;
}

// Goals.

void CharacterAIController::SetGoal(engine::Vector3 point) {
    // Using the bot's own height keeps a target that stands higher or lower from adding vertical
    // distance to CheckMove's arrival test.
    goToPosition = {point.x, transform()->position().y, point.z};
}

// Picks the goal by the target: none means a roam point, a living one means a point near it or its
// own position, a dead one keeps the old goal. onComplete runs only on the roaming and gun paths;
// the early returns and the direct goal leave it uncalled.
void CharacterAIController::GetGoToPosition(std::function<void()> onComplete) {
    if (!FighterReady()) return;
    CharacterControllerInMatch* enemy = TargetFighter();
    if (!enemy) {
        GetRandomPosition(std::move(onComplete));
        return;
    }
    if (IsDead(*enemy)) return;
    if (characterController->data->DefaultWeapon == WeaponTypes::Gun)
        GetGoToPositionByPoint(enemy->transform()->position(), std::move(onComplete));
    else
        SetGoal(enemy->transform()->position());
}

void CharacterAIController::GetRandomPosition(std::function<void()> onComplete) {
    const std::vector<engine::Vector3>* points = RoamPoints();
    if (!points) {
        SetGoal({});
    } else if (points->empty()) {
        engine::Debug::LogWarning("CharacterAIController: the match has no spawn points; the bot \"" +
                                  gameObject()->name() + "\" keeps its goal");
    } else {
        SetGoal((*points)[static_cast<size_t>(world().random().Range(0, static_cast<int>(points->size())))]);
    }
    // Runs in all three cases, also when the goal was kept.
    if (onComplete) onComplete();
}

engine::Coroutine CharacterAIController::GetGoToPositionByPoint(engine::Vector3 point,
                                                                std::function<void()> onComplete) {
    return StartCoroutine(WaitForPath(point, std::move(onComplete)));
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle past the co_await.
engine::Routine CharacterAIController::WaitForPath(engine::Vector3 point, std::function<void()> onComplete) {
    pathgraph::ConstantPathPtr path = pathgraph::Pathfinder::Of(world()).StartConstantPath(point, kRoamCost);
    // The local handle is the one to read after the wait, since a later search may have replaced
    // lastPath by then.
    lastPath = path;
    co_await path;
    if (path->allNodes.empty()) {
        // A map without a path graph near the target: the bot keeps its goal.
        if (!warnedNoNodes_)
            engine::Debug::LogWarning("CharacterAIController: no path-graph node around the target of \"" +
                                      gameObject()->name() +
                                      "\"; it keeps its goal (give the map a path graph there)");
        // Kept per bot, so the warning comes once although ScanEnemy can ask for a new path every
        // 2.4 s.
        warnedNoNodes_ = true;
    } else {
        const auto& nodes = path->allNodes;
        SetGoal(
            nodes[static_cast<size_t>(world().random().Range(0, static_cast<int>(nodes.size())))].position);
    }
    if (onComplete) onComplete();
}

// Walking.

void CharacterAIController::CheckMove() {
    if (!CanAct() || !isStartMove) return;
    // All three coordinates are compared: {0, 0, 0} means no goal, while {0, 1, 0} is a goal like
    // any other.
    if (goToPosition == engine::Vector3{}) return;
    if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->set_enabled(true);
    if (engine::Vector3::Distance(transform()->position(), goToPosition) <= kReachedGoal) {
        // Arrival only picks the next goal. It may still be waiting on a path search, so walking
        // resumes at a later check.
        GetGoToPosition();
        return;
    }
    if (navMeshAgent && navMeshAgent->enabled()) {
        navMeshAgent->SetDestination(goToPosition);
        // While attacking, RotationController turns the body toward the aim point; an agent
        // turning it along the path would work against that.
        navMeshAgent->angularSpeed = isStartAttack ? 0 : kAgentAngularSpeed;
    }
    characterController->Move({}, false);
}

// Attacks.

void CharacterAIController::CheckAttack() {
    if (!CanAct()) return;
    CharacterControllerInMatch* enemy = TargetFighter();
    if (!enemy) {
        EndAttack();
        return;
    }
    if (IsDead(*enemy)) {
        // Only a bot still attacking when its enemy dies rescans, and EndAttack clears that state,
        // so the timer is not restarted at every check. The old timer is cancelled so that two
        // scans don't run side by side; the new one fires at once, then every timeScanEnemy
        // seconds.
        if (characterController->status.GunShooting || isStartAttack) {
            EndAttack();
            CancelInvoke("ScanEnemy");
            InvokeRepeating("ScanEnemy", 0, timeScanEnemy);
        }
        return;
    }
    const engine::Vector3 at = enemy->transform()->position();
    if (engine::Vector3::Distance(transform()->position(), at) > rangeCanAttack) {
        EndAttack();
        return;
    }
    engine::Random& random = world().random();
    // The error is drawn anew at each check, on x and z only. With a deflection of 2, an enemy at
    // {10, 0, 5}, u 1.5 and v -2, the aim point is {8.5, 0, 7}.
    const float u = random.Range(-deflectionValue, deflectionValue);
    const float v = random.Range(-deflectionValue, deflectionValue);
    targetPosition = at - engine::Vector3{u, 0, v};
    if (TargetDead())
        EndAttack();
    else
        StartAttack();
}

void CharacterAIController::StartAttack() {
    if (!FighterReady()) return;
    // Skips only when the brain and the fighter agree that the attack runs. If the fighter has
    // stopped shooting by itself, the next check starts it again; EndAttack likewise acts when
    // either flag is set.
    if (characterController->status.GunShooting && isStartAttack) return;
    isStartAttack = true;
    characterController->StartAttack();
}

void CharacterAIController::EndAttack() {
    if (!FighterReady()) return;
    if (!characterController->status.GunShooting && !isStartAttack) return;
    isStartAttack = false;
    characterController->EndAttack();
}

void CharacterAIController::RotationController() {
    if (!isStartAttack) return;
    // Read once: a handle is a lock of a weak reference.
    CharacterControllerInMatch* const fighter = characterController.get();
    if (!fighter) return;
    const engine::Transform* const t = transform();
    const engine::Vector3 facing = t->forward();
    const engine::Vector3 wanted = targetPosition - t->position();
    // Scaling by the frame time keeps the turn rate independent of the frame rate: a 0.02 s frame
    // allows 0.14 radians, about 8 degrees, and a half turn takes about 0.45 s.
    const engine::Vector3 turned =
        engine::Vector3::RotateTowards(facing, wanted, kTurnSpeed * world().time().deltaTime);
    // A zero vector has no direction to look along, so the body keeps its rotation then.
    if (turned.magnitude() > 0) fighter->Rotate(engine::Quaternion::LookRotation(turned));
}
