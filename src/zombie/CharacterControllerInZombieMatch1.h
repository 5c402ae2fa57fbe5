/*
 * Holds the state and entry points of one fighter: links to its scene parts, a shared record, its
 * weapon and action, and the bookkeeping of its animations. The engine enters through the
 * lifecycle callbacks, and Start, Update and LateUpdate pass straight on to virtual On methods.
 * Several operations come in layers: a plain call such as PlayAnimation or AddEmoji, an RPC_ or do
 * form whose arguments are plain values, and Send and Change pairs for data, status and health.
 * Types and several constants are borrowed from CharacterControllerInMatch, so both fighters speak
 * of the same weapons, actions and statuses.
 */
#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/WeaponHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"

namespace engine {
// A declaration by name is enough for the Ref member below. This is the engine's moving component
// and a different type from the fighter class, despite the similar names.
class CharacterController;
}

// A zombie-match fighter that stands on its own: nothing in the game creates or calls it, and it acts only
// where a template carries it. It moves through the engine's character controller on its object (no
// navigation agent), keeps its head display as a child canvas over itself, refuses less while dead or
// after the match, takes its hits as a packed list, and its delayed actions go on while the game is paused.
// Where it does what the match fighter does, both run the same FighterParts.
class CharacterControllerInZombieMatch1 : public engine::Component,
                                          public WeaponHolderOf<CharacterControllerInZombieMatch1> {
    // These four methods are registered by name with the engine. A call that reaches them through
    // their name string does not follow a rename, so the entry here and the string used by the
    // caller have to change together.
    ENGINE_CLASS_METHODS(CharacterControllerInZombieMatch1, engine::Component, ENGINE_METHOD(DoneAnimation),
                         ENGINE_METHOD(FootStep), ENGINE_METHOD(ToNormalMoveSpeed),
                         ENGINE_METHOD(UnUseMagnet))

public:
    using WeaponTypes = GameContrants::WeaponTypes;
    using WeaponRoot = CharacterControllerInMatch::WeaponRoot;
    using Weapon = CharacterControllerInMatch::Weapon;
    using Actions = CharacterControllerInMatch::Actions;
    using Status = CharacterControllerInMatch::Status;
    using AnimationClipInfo = CharacterControllerInMatch::AnimationClipInfo;
    using CharacterDataInMatch = CharacterDataController::CharacterDataInMatch;
    // Forwards to the match fighter so that enum values and their names have one source. SetAction
    // takes such a name as text, so a second table could drift apart from it.
    static const char* ActionName(Actions a) { return CharacterControllerInMatch::ActionName(a); }

    // Constants taken from CharacterControllerInMatch follow a change made there. The ones given
    // as plain numbers here belong to this class alone and have to be edited here.
    static constexpr int kAnimatorLayers = CharacterControllerInMatch::kAnimatorLayers;
    static constexpr float kCrossFadeSeconds = CharacterControllerInMatch::kCrossFadeSeconds;
    static constexpr const char* kNoAnimation = CharacterControllerInMatch::kNoAnimation;
    static constexpr float kHitReactionSeconds = CharacterControllerInMatch::kHitReactionSeconds;
    // Its delayed actions run on real time (the end of a strike excepted).
    static constexpr bool kDelaysOnRealTime = true;
    // A plain factor: a step of 5 becomes 0.5 once multiplied by it.
    static constexpr float kMoveStepScale = 0.1f;
    static constexpr float kDeadVolume = 2;
    static constexpr float kFootStepVolume = CharacterControllerInMatch::kFootStepVolume;
    static constexpr float kDefaultEmojiSeconds = CharacterControllerInMatch::kDefaultEmojiSeconds;
    static constexpr float kBloodHeight = 0.2f, kBloodScale = 0.9f, kBloodSeconds = 0.5f;
    static constexpr float kShowUpEffectSeconds = CharacterControllerInMatch::kShowUpEffectSeconds;
    static constexpr const char* kRocketAlert = "LockedTargetByRocket";
    static constexpr const char* kSlowAlert = "SlowMovementAlert";
    // The head display's canvas and the scene camera it renders with.
    static constexpr const char* kCanvasName = "UIRoot";
    static constexpr const char* kUICameraName = "UICamera";

    // A Ref can be empty when a template lacks the part, so test it before use. None of these
    // links is set by a default value here; they are empty until something assigns them.
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ui::RectTransform> playerInfoUI;
    engine::Ref<ui::RectTransform> uiAnchorRoot;
    engine::Ref<realtime::View> realtimeView;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<ui::Image> healthBar;
    engine::Ref<ui::Text> playerNameTxt;
    engine::Ref<engine::CharacterController> moveController;
    WeaponRoot weaponRoot;
    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::GameObject> emoji;
    engine::Ref<engine::GameObject> effectRoot;
    engine::Ref<minimap::MapMarker> mapMarker;
    engine::Ref<engine::GameObject> lockedTarget;
    engine::Ref<engine::GameObject> alertRoot;
    engine::Ref<engine::GameObject> secondWeaponCollider;
    // Starts as an empty record and not as null, so the fields can be read before real data
    // arrives. It is a shared pointer: another holder of the same record sees changes made through
    // this one.
    std::shared_ptr<CharacterDataInMatch> data = std::make_shared<CharacterDataInMatch>();
    // Null until a record is stored in it, so check it before restoring from it. Storing the
    // pointer from data would share that record and not preserve its old values; keeping those
    // takes a separate record.
    std::shared_ptr<CharacterDataInMatch> dataBeforePowerUp;
    Weapon weapon;
    Actions action = Actions::NoAction;
    Status status;
    engine::Ref<engine::GameObject> holdingItemGO;
    std::vector<std::string> emojisWhenKilledEnemy{"emoji_bigsmile", "emoji_cool", "emoji_kiss",
                                                   "emoji_silly"};
    std::vector<std::string> emojisWhenWereKilled{"emoji_dead", "emoji_cry", "emoji_disappoint",
                                                  "emoji_angry"};
    bool lockedMove = false;
    bool lockedAttack = false;
    std::string lastHitByPlayerID;
    std::map<std::string, AnimationClipInfo> listAnimationClipInfo;
    engine::Ref<engine::AudioSource> audioSource;
    bool isMine = false;
    bool useAI = false;
    float offerMoveSpeed = 1;
    std::vector<engine::Vector3> bulletSpawnPositions;
    bool isPressingAttack = false;
    float attackSpeedTime = 0;
    bool isCanAttack = true;
    engine::Ref<engine::GameObject> eff_PowerUpCharacter;
    engine::Vector3 throwItemToPosition;
    int changedHealthIndex = 0;
    // One name per animator layer, empty at the start. The layer index must stay from 0 to
    // kAnimatorLayers - 1, because indexing a std::array with brackets does no range check.
    std::array<std::string, kAnimatorLayers> currentAnimationName{};
    int currentAnimatorLayerIndex = 0;
    // There is a single slot for all layers, so storing a new completion replaces the one that was
    // waiting. Move it out before running it if the completion may itself start an animation.
    std::function<void()> onAnimationComplete;

    virtual void OnAwake();
    virtual void OnStart();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void AssignObjects();
    virtual void GetAnimationClipInfo();
    virtual void SetHeadInfo();
    virtual void SetCharacterSkin();
    virtual void SetWeapon(WeaponTypes weaponType);
    // The weapon's record comes as json::Bytes, so both ends have to agree on its fields.
    virtual void RPC_SetWeapon(WeaponTypes weaponType, const json::Bytes& weaponData);
    virtual void ChangeDefaultWeapon();
    virtual void MovementController();
    virtual void AttackRotateController();
    virtual void StartAttack();
    virtual void EndAttack();
    virtual void GunShoot();
    // Both random numbers are arguments, so whoever fires can draw once and hand on the same
    // values; drawing them again in the body could give a different critical or dodge result on
    // each run.
    virtual void doShoot(engine::Vector3 position, engine::Quaternion rotation,
                         const std::vector<engine::Vector3>& spawnPositions, float randomNumberForCritical,
                         float randomNumberForDodge);
    virtual void SecondWeaponAttack();
    virtual void doSecondWeaponAttack(engine::Vector3 position, engine::Quaternion rotation,
                                      float randomNumberForCritical, float randomNumberForDodge);
    virtual void CheckHealth();
    virtual void PowerUp();
    virtual void UnPowerUp();
    // Takes the action as text, unlike PlayAnimation, which has an overload for the enum. Use
    // ActionName to get the spelling.
    virtual bool SetAction(const std::string& actionName, bool sendToOthers);
    virtual void Move(engine::Vector3 direction, bool isRotate);
    virtual void CheckMoveAnimation();
    virtual void Rotate(engine::Quaternion rotation);
    virtual void Idle(bool doThisEvenDoing);
    // The parameter has the same name as the field lastHitByPlayerID and hides it in the body;
    // reach the field through this.
    virtual void Dead(const std::string& lastHitByPlayerID);
    virtual void DropGold(engine::Vector3 position);
    virtual void HoldItem(const std::string& itemID);
    virtual void ThrowItem(engine::Vector3 position);
    virtual void ItemOutHand();
    virtual void doThrowItem(engine::Vector3 position);
    virtual void FinishThrow();
    virtual void FireRocket(const std::string& targetPlayerID);
    // hitData: [0] the damage (float), [2] whether to play the hit animation (bool).
    virtual void GetHit(const std::vector<std::any>& hitData);
    // -1 takes the item's own design value.
    virtual void GetHeal(float healPercent);
    virtual void GetShield(float seconds);
    virtual void UseMagnet(float seconds);
    virtual void UnUseMagnet();
    virtual void LockedTarget(const std::string& alertName);
    virtual void UnlockedTarget(const std::string& alertName);
    virtual void SlowMovement(float percentSlow, float time);
    virtual void ShowAlert(const std::string& alertName, bool isShow);
    virtual void Respawn(engine::Vector3 newPosition);
    virtual void StartRespawning();
    // A default argument on a virtual method is chosen by the static type of the caller's pointer.
    // An override that states another default would give different times for the same object.
    virtual void AddEmoji(const std::string& emojiName, float timeToDestroy = 0);
    virtual void RPC_AddEmoji(const std::string& emojiName, float timeToDestroy);
    // Data and status travel as json::Bytes, while health goes as a bare number with an index,
    // which avoids packing a whole record for a change of one value.
    virtual void SendChangeFullData();
    virtual void ChangeFullData(const json::Bytes& fullData);
    virtual void SendChangeStatus();
    virtual void ChangeStatus(const json::Bytes& statusData);
    virtual void ChangeHealth(float health);
    virtual void SendChangeHealth(float health, int index);
    virtual void ChangeDeadCount(int count);
    virtual void ChangeKillCount(int count);
    virtual void ChangeRotation(engine::Quaternion rotation);
    virtual void ChangePosition(engine::Vector3 position);
    virtual void RPC_PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                   bool playEvenWhenPlaying, float normalizedTime);
    // Neither this form nor RPC_PlayAnimation takes a completion, since a std::function cannot be
    // sent as a plain value. The completion belongs to the PlayAnimation overloads alone.
    virtual void doPlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                 bool playEvenWhenPlaying, float normalizedTime);
    virtual void PlaySound(const std::string& soundName, float volume);
    // Overrides the clip version that a base class declares, so code that knows just that base can
    // play a clip through this fighter. The version above takes a sound name instead.
    void PlaySound(const engine::AudioClipPtr& clip, float volume) override;

    void SetInfoByData();
    void LockMove();
    void FootStep();
    void EnableColliderSecondWeapon() {}
    void ToNormalMoveSpeed();
    void PlayAnimation(Actions a, int layerIndex, bool crossFade, bool playEvenWhenPlaying,
                       float normalizedTime, std::function<void()> onComplete);
    void PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade, bool playEvenWhenPlaying,
                       float normalizedTime, std::function<void()> onComplete);
    void DoneAnimation();
    std::string GetAnimationName(Actions a, int layerIndex) const;
    // Needs the layer as well as the state name, because the current name is kept per layer and
    // two layers can play different states at once.
    bool CheckAnimationIsRunning(const std::string& stateName, int layerIndex) const;

protected:
    void Awake() override;
    // The three inline callbacks add nothing of their own. A derived class changes the behaviour
    // by overriding the matching On method, and these stay protected so that outside code does not
    // run them by hand.
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
    void LateUpdate() override { OnLateUpdate(); }

private:
    void SetHealthFill();
    // A copy told that its fighter holds an item puts it in the hand.
    void HoldReceivedItem();
    void SetMarkerPicture(const char* sprite);
    bool respawnPending_ = false;
};
