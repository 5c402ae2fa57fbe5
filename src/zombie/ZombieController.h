#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/weapons/BulletDataController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/InlineList.h"
#include "platform/engine/Methods.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "zombie/ZombieDataController.h"

namespace engine {
class Collider;
}
namespace minimap {
class MapMarker;
}

// The behaviour of every zombie and the base of the zombie kinds: it rises out of the ground, chases the
// nearest living fighter over the navigation mesh, swings at it on fixed timers, turns the damage it takes
// into the hitter's score, and on death drops gold (for the own fighter's kill), sinks and goes away. All
// of it runs from repeating invocations by name, single delayed steps and the clips' animation events.
class ZombieController : public engine::Component {
    ENGINE_CLASS_METHODS(
        ZombieController, engine::Component, ENGINE_METHOD(GetTarget), ENGINE_METHOD(CheckReachTarget),
        ENGINE_METHOD(MoveController), ENGINE_METHOD(AttackController), ENGINE_METHOD(LookAtTarget),
        ENGINE_METHOD(SetVisible), ENGINE_METHOD(OnAnimationFinish), ENGINE_METHOD(DisableIsAttacking),
        ENGINE_METHOD(EnableCanAttack), ENGINE_METHOD(HideHealthBar), ENGINE_METHOD(ToNormalMoveSpeed),
        ENGINE_METHOD(EnableMeleeAttackCollider), ENGINE_METHOD(EnableMeleeAttackColliderWithoutAutoDisable),
        ENGINE_METHOD(DisableMeleeAttackCollider), ENGINE_METHOD(HitByPlayerBullet),
        ENGINE_METHOD(LockedTarget), ENGINE_METHOD(StartSinking), ENGINE_METHOD(AttackHitObject))

public:
    using ZombieData = ZombieDataController::ZombieData;

    // clang-format off
#define ZOMBIE_ACTIONS(X) \
    X(Idle)               \
    X(Run)                \
    X(Walk)               \
    X(Crawl)              \
    X(Spawn)              \
    X(Roar)               \
    X(Attack)             \
    X(GetHit)             \
    X(Die)
    // clang-format on
    enum class Action : int32_t {
#define ZOMBIE_ACTION_ENUM(name) name,
        ZOMBIE_ACTIONS(ZOMBIE_ACTION_ENUM)
#undef ZOMBIE_ACTION_ENUM
    };

    struct Status {
        bool isCanAttack = true;
        bool isAttacking = false;
        bool reachedTarget = false;
        bool gettingHit = false;
        bool dead = false;
        bool isSpawning = false;
        bool isSlowingMovement = false;
        bool isJumping = false;
    };

    using AnimationClipInfo = engine::Animator::ClipInfo;

    struct AssignObjects {
        engine::Ref<engine::GameObject> main;
        engine::Ref<engine::GameObject> otherObjects;
        engine::Ref<engine::GameObject> model;
        engine::Ref<engine::GameObject> shadow;
        engine::Ref<ui::RectTransform> ui;
        engine::Ref<engine::GameObject> listHealthBarRoot;
        engine::Ref<engine::GameObject> healthBarRoot;
        engine::Ref<ui::Image> healthBar;
        engine::Ref<ui::Text> healthIndex;
        engine::Ref<engine::GameObject> meleeAttackCollider;
        engine::TemplatePtr healthLost;
        engine::Ref<engine::GameObject> healthLostRoot;
        engine::Ref<engine::GameObject> lockedTarget;
        engine::Ref<engine::GameObject> alertRoot;
    };

    static constexpr const char* kTag = "Zombie";
    static constexpr const char* kLayerName = "Zombie";
    // Beside the map's "Environment" (8) and the menu character's "Player" (9).
    static constexpr int kLayer = 10;

    // The timers, first delay and period in seconds.
    static constexpr float kGetTargetFirst = 0, kGetTargetPeriod = 3;
    static constexpr float kCheckReachFirst = 0.23f, kCheckReachPeriod = 0.3f;
    static constexpr float kMoveFirst = 0.2f, kMovePeriod = 0.2f;
    static constexpr float kAttackFirst = 0.15f, kAttackPeriod = 0.15f;
    static constexpr float kLookFirst = 0.05f, kLookPeriod = 0.05f;
    static constexpr float kSetVisibleDelay = 0.2f;
    // The target search starts from this bound; a fighter counts only when strictly nearer.
    static constexpr float kFarthestTarget = 100000000;
    // A wanderer takes a new spawn point when this near its current one.
    static constexpr float kWanderArrival = 0.8f;
    // Agent speed: the record's move speed x the factor over this (walking over twice this).
    static constexpr float kSpeedDivisor = 10;
    static constexpr float kArmorDivisor = 500;
    static constexpr float kMeleeWindow = 0.4f;
    static constexpr float kHideHealthBarDelay = 4;
    static constexpr float kSinkDelay = 3, kSinkSpeed = 1.7f, kSinkSeconds = 2;
    static constexpr float kGoldDropHeight = 4;
    static constexpr int kBloodPoolSize = 10;
    static constexpr float kBloodExplosionSeconds = 0.7f, kBloodPuddleSeconds = 1;
    static constexpr float kHealthLostSeconds = 2;
    static constexpr float kDeathVolume = 2;
    static constexpr float kHealEffectSeconds = 2, kHealVolume = 1.5f;
    static constexpr float kShakeSeconds = 0.5f, kShakeAmount = 0.3f, kShakeDecrease = 1;
    static constexpr float kLockedVolume = 1.5f, kCountdownDelay = 1, kCountdownVolume = 0.6f;
    static constexpr const char* kUIElement = "ZombieUIGameplayElenemt";
    static constexpr const char* kHealthLost = "HealthLost";
    static constexpr const char* kBloodExplosion = "Eff_BloodExplosion_1";
    static constexpr const char* kBloodPuddle = "Eff_BloodPuddle";
    static constexpr const char* kSlowAlert = "SlowMovementAlert";

    std::string zombieID = "Zombie_01";
    AssignObjects assignObjects;
    Action action = Action::Spawn;
    Status status;
    // The model's clips as its animator lists them (a few, distinct names), read by name.
    std::vector<AnimationClipInfo> listAnimationClipInfo;
    std::vector<std::string> listMeleeAttackAnimationName;
    std::shared_ptr<ZombieData> data = std::make_shared<ZombieData>();
    int level = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<navigation::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::GameObject> currentTarget;
    engine::Vector3 moveToPosition;
    bool lockedMove = false;
    std::string currentAnimationName;
    std::string lastHitByPlayerID;
    bool lockWhenGetHit = true;
    int healthBarType = 1;
    bool adjustHealthByPlayerAmount = false;
    engine::Ref<engine::AudioSource> audioSource;
    float offerMoveSpeed = 1;
    // The alert root's children, found by name (the last of a name wins); a zombie has two or three.
    static constexpr size_t kInlineAlerts = 4;
    engine::InlineList<engine::Ref<engine::GameObject>, kInlineAlerts> alerts;
    std::function<void()> onAnimationFinish;
    // The kind's template settings (children by name, templates of the bundle "Zombie", numbers), read by
    // the kinds when they wake.
    nlohmann::ordered_json kindSettings = nlohmann::ordered_json::object();

    // Called by the match right after creation.
    void SetDataByLevel(int newLevel);
    // The fighters' weapons reach the zombies of the current world through these handlers.
    static void ListenToWeapons();

    // Virtual operations in slot order; the kinds override some.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate();
    virtual void GetTarget();
    virtual void CheckReachTarget();
    virtual void Spawn(engine::Vector3 position, std::function<void()> onComplete);
    virtual void MoveController();
    virtual void AttackController();
    // Starts an attack state and answers its name.
    virtual std::string Attack();
    virtual void HealthController();
    virtual void Idle();
    virtual void Run();
    virtual void Walk();
    virtual void Dead();
    virtual void HitPlayer(engine::GameObject* player);
    virtual void GetHit(float damage, const std::string& hitByPlayerID, bool playGetHitAnimation);
    virtual void ChangeHealth(float healthChanged);
    virtual void SetHealth();
    virtual void HitByPlayerBullet(BulletDataController::BulletData& bulletData);
    virtual void DropGold(engine::Vector3 position);
    virtual void LookAtTarget();
    virtual void AttackHitObject(engine::GameObject* col);
    virtual void GetHeal(float percentHeal);
    virtual void PlaySound(const std::string& soundName, float volume);
    virtual void LockedTarget(const std::string& alertIconName);
    virtual void UnlockedTarget(const std::string& alertIconName);
    virtual void ShowAlert(const std::string& alertName, bool isShow);
    virtual void HideAllAlerts();
    virtual void SlowMovement(float percentSlow, float time);
    virtual void GetAnimationClipInfo();
    virtual void OnHitOtherCollider(engine::GameObject* other) {
        (void)other;
    }

    void PlayAnimation(const std::string& animationName, float normalizedTransitionTime, int layer,
                       std::function<void()> onComplete, bool ignoreIfPlayingThisAnimation);
    void SetVisible();
    void SetInvisible();
    void SetAllAlerts();
    void HideHealthBar();
    void EnableCanAttack();
    void DisableIsAttacking();
    void ToNormalMoveSpeed();
    void OnAnimationFinish();
    void EnableMeleeAttackCollider();
    void EnableMeleeAttackColliderWithoutAutoDisable();
    void DisableMeleeAttackCollider();
    void StartSinking();

    // The length of a state's clip; a missing clip is logged once per template and counts as 0.
    float ClipLength(const std::string& stateName);
    const AnimationClipInfo* FindClip(const std::string& name) const;
    // The attack control's common start: false when no attack may start now; else the zombie stands, faces
    // its target and is attacking.
    bool BeginAttack();
    // "DisableIsAttacking" after the state's clip, "EnableCanAttack" after the cool-down; both re-planned.
    void PlanAttackEnd(const std::string& stateName);
    void PlanAttackCooldown();
    // A uniformly chosen melee state, "Attack1" without a list.
    std::string ChooseMeleeAttack();
    // Plays an attack state at once from its start with the completion Idle; answers the name.
    std::string PlayAttack(const std::string& stateName, bool idleAfter = true);
    // Distance from the current target, infinite without one.
    float DistanceToTarget() const;
    // Speed of the agent at the factor in force.
    float RunSpeed() const {
        return data->MoveSpeed * offerMoveSpeed / kSpeedDivisor;
    }
    void SetAgentEnabled(bool on);
    static void ShakeCamera(engine::GameObject* shakeGO);
    // The object the match's fighters stand for; true while the match runs.
    static bool MatchStarted();
    bool IsTargetDead() const;
    // Off the match's living zombies (at death, or when destroyed before).
    void LeaveTheLiving();
    // The hitter of that id is the local player's own fighter.
    bool IsMineHitter(const std::string& playerID) const;
    engine::Random& Draws() const;
    // A point drawn from the match's spawn points; the zombie's own position without one.
    engine::Vector3 RandomSpawnPoint() const;
    // A template fault (a missing clip or alert) logged once per template and name.
    void LogTemplateFault(const std::string& what);

    // The kind's settings: a child of the zombie named by the setting, a template of the bundle "Zombie"
    // named by it; a missing one is a template fault.
    engine::GameObject* SettingChild(const char* key);
    engine::TemplatePtr SettingTemplate(const char* key);
    // A projectile of a kind: made from its template at `at`, turned like the zombie, moving along its
    // template direction, each hit reported to onHit, destroyed `lifetime` seconds later.
    engine::GameObject* LaunchProjectile(const engine::TemplatePtr& templ, engine::Transform* at,
                                         float lifetime, std::function<void(engine::GameObject*)> onHit);
    // Binds the collision relay of a projectile; false without one.
    static bool BindRelay(engine::GameObject* projectile, std::function<void(engine::GameObject*)> onHit);
    // An effect without parent, removed after `seconds`.
    static void CreateEffect(const std::string& name, engine::Vector3 position, float scale, float seconds);
    // The shakes of the strikes and landings: the scene object "PlayerCamera", the first child of the
    // player camera rig, the parent of the rig's camera.
    void ShakePlayerCamera();
    void ShakeRigFirstChild();
    void ShakeCameraParent();
    // Shows a hurting object for a while (the kinds' strike windows).
    void ShowFor(engine::GameObject* go, float seconds);

protected:
    void Awake() override;
    void Start() override {
        OnStart();
    }
    void Update() override {
        OnUpdate();
    }
    void LateUpdate() override {
        OnLateUpdate();
    }
    void OnDestroy() override;

private:
    void CreateBloodPools();
    // The last pooled effect of a pool, shown for a while; none when the pool is empty.
    engine::GameObject* TakeFromPool(const std::string& key, float seconds);
    void AdjustHealthByPlayers();

    std::string PoolKey(const char* effect) const;
};
