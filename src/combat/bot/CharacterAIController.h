#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat/bot/FighterBrain.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"
#include "platform/pathgraph/ConstantPath.h"

class CharacterControllerInMatch;
namespace engine {
class GameObject;
}
namespace navigation {
class NavMeshAgent;
}

// The PvP bot brain. Its presence on a fighter's object makes the fighter a bot. On four repeating checks
// it picks the nearest enemy, walks to a goal, aims with an error, attacks and uses its items, all through
// the fighter's own operations. The item rules are in CharacterAIControllerItems.cpp.
class CharacterAIController : public FighterBrain {
    ENGINE_CLASS_METHODS(CharacterAIController, FighterBrain, ENGINE_METHOD(CheckMove),
                         ENGINE_METHOD(ScanEnemy), ENGINE_METHOD(CheckAttack), ENGINE_METHOD(CheckUsingItems),
                         ENGINE_METHOD(SetIsCanSwitchWeapon), ENGINE_METHOD(SetIsUsingItemToFalse))

public:
    // The checks' first delays and periods, in seconds.
    static constexpr float kCheckMoveDelay = 2, kCheckMovePeriod = 0.4f;
    static constexpr float kScanEnemyDelay = 1.5f, kScanEnemyPeriod = 2.4f;
    static constexpr float kCheckAttackDelay = 0.4f, kCheckAttackPeriod = 0.8f;
    static constexpr float kCheckItemsDelay = 0.8f, kCheckItemsPeriod = 1.2f;
    // Nearer than any enemy can be: the scan's starting minimum.
    static constexpr float kNoEnemyDistance = 100000;
    // A goal this near counts as reached.
    static constexpr float kReachedGoal = 0.7f;
    // The path cost around the target that a gun bot roams in (thousandths of a unit).
    static constexpr int kRoamCost = 15000;
    // The whole seconds the weapon switch stays locked, both ends included.
    static constexpr int kSwitchLockMin = 5, kSwitchLockMax = 10;
    // The agent turns this fast (degrees a second) unless the brain turns the body itself.
    static constexpr float kAgentAngularSpeed = 1000;
    // The body turns toward the aim point by this many radians a second.
    static constexpr float kTurnSpeed = 7;
    // An item rule's lock after a bomb throw and after a rocket, and a bomb's hold, in seconds.
    static constexpr float kBombLockMin = 2, kBombLockMax = 3;
    static constexpr float kRocketLockMin = 1, kRocketLockMax = 2;
    static constexpr float kBombHoldMin = 0.3f, kBombHoldMax = 0.7f;
    // A shield goes up against a bullet this near.
    static constexpr float kShieldBulletRadius = 3;
    static constexpr const char* kHealth = "Item_Health";
    static constexpr const char* kShield = "Item_Shield";
    static constexpr const char* kBomb = "Item_Bomb";
    static constexpr const char* kRocket = "Item_Rocket";
    static constexpr const char* kMagnet = "Item_Magnet";
    static constexpr const char* kRocketLockAlert = "LockedTargetByRocket";

    engine::Ref<navigation::NavMeshAgent> navMeshAgent;
    engine::Ref<CharacterControllerInMatch> characterController;
    engine::Ref<engine::GameObject> target;
    float rangeCanShoot = 18;
    float rangeCanSecondWeaponAttack = 3;
    float rangeCanAttack = 18;
    float rangeCheckItemShowing = 15;
    bool isStartMove = false;
    float timeScanEnemy = 2.25f;
    // The zero point: no goal.
    engine::Vector3 goToPosition;
    bool isCanSwitchWeapon = true;
    bool canControl = false;
    bool isUsingItem = false;
    // The bot's aim error in world units, set by the match when it creates the bot.
    float deflectionValue = 2;
    engine::Vector3 targetPosition;
    pathgraph::ConstantPathPtr lastPath;

    // The repeating checks.
    void ScanEnemy();
    void CheckMove();
    void CheckAttack();
    void CheckUsingItems();
    void SetIsCanSwitchWeapon();
    void SetIsUsingItemToFalse();

    // Goals.
    void GetGoToPosition(std::function<void()> onComplete = {});
    void GetRandomPosition(std::function<void()> onComplete = {});
    engine::Coroutine GetGoToPositionByPoint(engine::Vector3 point, std::function<void()> onComplete = {});

    // The attack switches.
    void StartAttack();
    void EndAttack();

    // Turns the body toward the aim point while attacking; each frame.
    void RotationController();

protected:
    void Start() override;
    void Update() override;

private:
    // The bot is alive, not respawning, may be controlled and the match runs.
    bool CanAct() const;
    bool FighterReady() const;
    CharacterControllerInMatch* TargetFighter() const;
    bool TargetDead() const;
    void SwitchWeapon(bool toMelee);
    void LockWeaponSwitch();
    void LockItemUse(float minSeconds, float maxSeconds);
    // The goal at a point's x and z, at the bot's own height.
    void SetGoal(engine::Vector3 point);
    engine::Routine WaitForPath(engine::Vector3 point, std::function<void()> onComplete);

    // Item rules, in order; each answers whether the check stops there.
    bool UseHealth();
    bool UseShield();
    void UseMagnet();
    bool UsePowerUp();
    // Answers whether the rule acted (which stops the check).
    bool UseBomb();
    void UseRocket();
    void ThrowBombAtTarget();
    bool BulletOfOthersNear() const;

    bool warnedNoNodes_ = false;
    // The fighter last found on `target`'s object: still that object's first fighter while it lives there,
    // since components only join at the end of an object's list.
    mutable engine::Ref<CharacterControllerInMatch> targetFighter_;
};
