#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/weapons/BulletDataController.h"
#include "combat/weapons/WeaponHolder.h"
#include "core/backend/GameContrants.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"
#include "platform/json/Bytes.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

class Battle;
class GunController;
class SecondWeaponController;
namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
namespace minimap {
class MapMarker;
}
namespace realtime {
class View;
}

// The fighter: the player's own, the other players' copies and the bots, in every battle mode. Its record,
// state flags and action; creation and start; the head element; skin and weapon mounting; movement and the
// layered animation scheme with one pending completion; sounds, emojis and alerts. Attacks, damage, death,
// kill credit, respawn and the power-up are in CharacterControllerInMatchCombat.cpp.
class CharacterControllerInMatch : public engine::Component,
                                   public WeaponHolderOf<CharacterControllerInMatch> {
    ENGINE_CLASS_METHODS(CharacterControllerInMatch, engine::Component, ENGINE_METHOD(DoneAnimation),
                         ENGINE_METHOD(FootStep), ENGINE_METHOD(HitByPlayerBullet),
                         ENGINE_METHOD(ToNormalMoveSpeed), ENGINE_METHOD(UnUseMagnet))

public:
    using WeaponTypes = GameContrants::WeaponTypes;
    using CharacterDataInMatch = CharacterDataController::CharacterDataInMatch;

    // clang-format off
#define CHARACTER_ACTIONS(X) \
    X(NoAction)              \
    X(Idle)                  \
    X(Run)                   \
    X(Attack)                \
    X(GetHit)                \
    X(Dead)
    // clang-format on
    enum class Actions : int32_t {
#define CHARACTER_ACTION_ENUM(name) name,
        CHARACTER_ACTIONS(CHARACTER_ACTION_ENUM)
#undef CHARACTER_ACTION_ENUM
    };
#define CHARACTER_ACTION_ITEM(name) Actions::name,
    static constexpr Actions kAllActions[] = {CHARACTER_ACTIONS(CHARACTER_ACTION_ITEM)};
#undef CHARACTER_ACTION_ITEM
    static const char* ActionName(Actions a);

    // Carried whole in the full-data sync.
    struct Status {
        bool IsActive = true;
        bool GunShooting = false;
        bool SecondWeaponAttacking = false;
        bool Respawning = false;
        bool GettingHit = false;
        bool UsingShield = false;
        bool UsingMagnet = false;
        bool HoldingItem = false;
        std::string HoldingItemID;
        bool ThrowingItem = false;
        bool UsingPowerUp = false;
        bool IsSlowingMovement = false;
        JSON_RECORD(Status, JSON_FIELD(IsActive, ToBool), JSON_FIELD(GunShooting, ToBool),
                    JSON_FIELD(SecondWeaponAttacking, ToBool), JSON_FIELD(Respawning, ToBool),
                    JSON_FIELD(GettingHit, ToBool), JSON_FIELD(UsingShield, ToBool),
                    JSON_FIELD(UsingMagnet, ToBool), JSON_FIELD(HoldingItem, ToBool),
                    JSON_FIELD(HoldingItemID, ToString), JSON_FIELD(ThrowingItem, ToBool),
                    JSON_FIELD(UsingPowerUp, ToBool), JSON_FIELD(IsSlowingMovement, ToBool))
    };

    // The mount points of the skin model.
    struct WeaponRoot {
        engine::Ref<engine::GameObject> Root;
        engine::Ref<engine::GameObject> Gun;
        engine::Ref<engine::GameObject> Sword;
        engine::Ref<engine::GameObject> Axe;
    };

    // The mounted weapons.
    struct Weapon {
        engine::Ref<GunController> Gun;
        engine::Ref<SecondWeaponController> SecondWeapon;
    };

    struct AnimationClipInfo {
        std::string Name;
        float Length = 0;
        bool IsLoop = false;
    };

    // Animator layers the names are kept for; the fighter plays on the whole body (0) and the upper body (1).
    static constexpr int kAnimatorLayers = 5;
    static constexpr float kCrossFadeSeconds = 0.1f;
    // Its delayed actions run on game time.
    static constexpr bool kDelaysOnRealTime = false;
    static constexpr const char* kNoAnimation = "No-Animation";
    // Stick scale of the agent's direct move: direction x speed x frame time x this.
    static constexpr float kMoveStepScale = 0.1f;
    // The agent's speed is the record's move speed over this.
    static constexpr float kAgentSpeedDivisor = 10;
    static constexpr float kFootStepVolume = 15;
    static constexpr float kDefaultEmojiSeconds = 3;
    // Blood effects pooled per fighter, each shown this long per hit.
    static constexpr int kBloodPoolSize = 5;
    static constexpr float kBloodSeconds = 0.7f;
    static constexpr float kHitReactionSeconds = 0.7f;
    static constexpr float kShowUpEffectSeconds = 3;
    static constexpr const char* kHeadElement = "CharacterUIGameplayElement";
    static constexpr const char* kEmojiTemplate = "CharacterEmoji";
    static constexpr const char* kBloodEffect = "Eff_BloodExplosion_1";

    engine::Ref<engine::GameObject> modelRoot;
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<ui::RectTransform> uiRoot;
    engine::Ref<ui::RectTransform> playerInfoUI;
    engine::Ref<realtime::View> realtimeView;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<ui::Image> healthBar;
    engine::Ref<ui::Text> playerNameTxt;
    engine::Ref<navigation::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Collider> moveController;
    WeaponRoot weaponRoot;
    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::GameObject> emojiRoot;
    engine::Ref<engine::GameObject> effectRoot;
    engine::Ref<minimap::MapMarker> mapMarker;
    engine::Ref<engine::GameObject> lockedTarget;
    engine::Ref<engine::GameObject> alertRoot;
    engine::Ref<engine::GameObject> secondWeaponCollider;
    // The own fighter's record is the player's in-match record itself.
    std::shared_ptr<CharacterDataInMatch> data = std::make_shared<CharacterDataInMatch>();
    std::shared_ptr<CharacterDataInMatch> dataBeforePowerUp;
    Weapon weapon;
    Actions action = Actions::NoAction;
    Status status;
    engine::Ref<engine::GameObject> holdingItemGO;
    std::vector<std::string> emojisWhenKilledEnemy{"emoji_bigsmile", "emoji_cool", "emoji_kiss",
                                                   "emoji_silly"};
    std::vector<std::string> emojisWhenWereKilled{"emoji_dead", "emoji_cry", "emoji_disappoint",
                                                  "emoji_angry"};
    std::map<std::string, engine::Ref<engine::GameObject>> emojis;
    std::map<std::string, engine::Ref<engine::GameObject>> alerts;
    bool lockedMove = false;
    bool lockedAttack = false;
    std::string lastHitByPlayerID;
    std::unordered_map<std::string, AnimationClipInfo> listAnimationClipInfo;  // looked up at every play
    engine::Ref<engine::AudioSource> audioSource;
    bool isMine = false;
    bool useAI = false;
    float offerMoveSpeed = 1;
    std::vector<engine::Vector3> bulletSpawnPositions;
    float firstY = 0;
    bool isPressingAttack = false;
    float attackSpeedTime = 0;
    bool isCanAttack = true;
    engine::Ref<engine::GameObject> eff_PowerUpCharacter;
    engine::Vector3 throwItemToPosition;
    int changedHealthIndex = 0;
    std::array<std::string, kAnimatorLayers> currentAnimationName{};
    int currentAnimatorLayerIndex = 0;
    std::function<void()> onAnimationComplete;

    // Creation, start and frames.
    virtual void OnAwake();
    virtual void OnStart();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void AssignObjects();
    // Takes the head element's parts; AssignObjects hands it what the battle screen added.
    void TakeHeadElement(engine::GameObject* element);
    virtual void GetAnimationClipInfo();
    virtual void SetHeadInfo();
    virtual void SetCharacterSkin();
    void SetInfoByData();
    void SetAllEmojis();
    // The alerts over the fighter, the direct children of `alertRoot`, by name and hidden.
    void SetAllAlerts();

    // Weapons.
    virtual void SetWeapon(WeaponTypes weaponType);
    virtual void RPC_SetWeapon(WeaponTypes weaponType, const json::Bytes& weaponData);
    virtual void ChangeDefaultWeapon();

    // Movement.
    virtual void MovementController();
    virtual void AttackRotateController();
    virtual void Move(engine::Vector3 direction, bool turnWithStick);
    virtual void Rotate(engine::Quaternion rotation);
    virtual void Idle(bool force);
    void LockMove();
    void ToNormalMoveSpeed();

    // Attacks.
    virtual void StartAttack();
    virtual void EndAttack();
    virtual void GunShoot();
    virtual void doShoot(engine::Vector3 position, engine::Quaternion rotation,
                         const std::vector<engine::Vector3>& spawnPositions, float randomNumberForCritical,
                         float randomNumberForDodge);
    virtual void SecondWeaponAttack();
    virtual void doSecondWeaponAttack(engine::Vector3 position, engine::Quaternion rotation,
                                      float randomNumberForCritical, float randomNumberForDodge);

    // Damage, death, kills, respawn, power-up.
    virtual void HitByPlayerBullet(BulletDataController::BulletData& bulletData);
    virtual void GetHit(float damage, const std::string& hitByPlayerID, bool playGetHitAnimation);
    virtual void ChangeHealth(float health);
    virtual void SendChangeHealth(float health, int index);
    virtual void CheckHealth();
    virtual void Dead(const std::string& killerID);
    virtual void KilledEnemy(const std::string& victimID);
    virtual void DropGold(engine::Vector3 position);
    virtual void ChangeDeadCount(int count);
    virtual void ChangeKillCount(int count);
    virtual void StartRespawning();
    virtual void Respawn(engine::Vector3 newPosition);
    virtual void PowerUp();
    virtual void UnPowerUp();

    // Items and their effects (CharacterControllerInMatchItems.cpp).
    virtual void HoldItem(const std::string& itemID);
    virtual void ThrowItem(engine::Vector3 position);
    virtual void ItemOutHand();
    virtual void doThrowItem(engine::Vector3 position);
    virtual void FinishThrow();
    // A rocket at a target that is no fighter (a zombie), and at the fighter of that id.
    virtual void FireRocket(engine::GameObject* target);
    virtual void FireRocket(const std::string& targetPlayerID);
    // -1 takes the item's own design value.
    virtual void GetHeal(float healPercent);
    virtual void GetShield(float seconds);
    virtual void UseMagnet(float seconds);
    virtual void UnUseMagnet();
    virtual void LockedTarget(const std::string& alertName);
    virtual void UnlockedTarget(const std::string& alertName);
    virtual void SlowMovement(float percentSlow, float seconds);

    // Alerts and emojis over the head.
    virtual void ShowAlert(const std::string& alertName, bool isShow);
    virtual void HideAllAlerts();
    virtual void AddEmoji(const std::string& emojiName, float seconds = 0);
    virtual void RPC_AddEmoji(const std::string& emojiName, float seconds);

    // The full-data sync: record, status and action in one byte array.
    virtual void SendChangeFullData();
    json::Bytes FullDataBytes() const;
    virtual void ChangeFullData(const json::Bytes& fullData);
    // The status alone; nothing sends it.
    virtual void SendChangeStatus();
    virtual void ChangeStatus(const json::Bytes& statusData);
    virtual void ChangeRotation(engine::Quaternion rotation);
    virtual void ChangePosition(engine::Vector3 position);

    // False when the action already has that name; the networked fighter also tells the others.
    virtual bool SetAction(const std::string& actionName, bool sendToOthers);
    // "Base-" or "Upper-", the weapon word, "-" and the action; "" for other layers.
    std::string GetAnimationName(Actions a, int layerIndex) const;
    void PlayAnimation(Actions a, int layerIndex, bool crossFade, bool playEvenWhenPlaying,
                       float normalizedTime, std::function<void()> onComplete);
    void PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade, bool playEvenWhenPlaying,
                       float normalizedTime, std::function<void()> onComplete);
    virtual void RPC_PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                   bool playEvenWhenPlaying, float normalizedTime);
    virtual void doPlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                 bool playEvenWhenPlaying, float normalizedTime);
    void DoneAnimation();
    bool CheckAnimationIsRunning(const std::string& stateName, int layerIndex) const;

    // An animation event of the run clips.
    void FootStep();
    // "Audio/Sounds/<name>" once on the fighter's own source, while the sound switch is on.
    virtual void PlaySound(const std::string& soundName, float volume);
    void PlaySound(const engine::AudioClipPtr& clip, float volume) override;
    void RemoveAllRigidbody() {}
    void EnableColliderSecondWeapon() {}

    // This device drives it: the own fighter or a bot whose brain runs here.
    bool IsControlledHere() const {
        return isMine || useAI;
    }

protected:
    // The current battle when it keeps a score (kills, rewards, the feed); none otherwise.
    static Battle* ScoringBattle();
    // The in-match screen's rows and kill totals after a count changed.
    static void RefreshScoreboard();
    // A copy whose received status says an item is held takes it in hand.
    void HoldReceivedItem();
    // The own fighter's respawn bar on the in-match screen.
    void ShowRespawnBar(bool isShow);
    void Awake() override {
        OnAwake();
    }
    void Start() override {
        OnStart();
    }
    void Update() override {
        OnUpdate();
    }
    void LateUpdate() override {
        OnLateUpdate();
    }

private:
    bool MatchOver() const;
    WeaponTypes DefaultWeapon() const {
        return data->DefaultWeapon;
    }
    void SetMarkerPicture(const char* sprite);
    void SetHealthFill();

    bool respawnPending_ = false;
};
