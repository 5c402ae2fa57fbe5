#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"

namespace engine {
class CharacterController;
}

// A zombie-match fighter that stands on its own: nothing in the game creates or calls it, and it acts only
// where a template carries it. It moves through the engine's character controller on its object (no
// navigation agent), keeps its head display as a child canvas over itself, refuses less while dead or
// after the match, and takes its hits as a packed list.
class CharacterControllerInZombieMatch1 : public engine::Component {
    ENGINE_CLASS_METHODS(CharacterControllerInZombieMatch1, engine::Component,
                         ENGINE_METHOD(ToNormalMoveSpeed))

public:
    using Actions = CharacterControllerInMatch::Actions;
    using Status = CharacterControllerInMatch::Status;
    using AnimationClipInfo = CharacterControllerInMatch::AnimationClipInfo;
    using CharacterDataInMatch = CharacterDataController::CharacterDataInMatch;

    static constexpr float kMoveStepScale = 0.1f;
    static constexpr float kDeadVolume = 2;
    static constexpr float kBloodHeight = 0.2f, kBloodScale = 0.9f, kBloodSeconds = 0.5f;
    static constexpr const char* kRocketAlert = "LockedTargetByRocket";
    static constexpr const char* kSlowAlert = "SlowMovementAlert";

    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> playerInfoUI;
    engine::Ref<engine::GameObject> uiAnchorRoot;
    engine::Ref<ui::Image> healthBar;
    engine::Ref<ui::Text> playerNameTxt;
    engine::Ref<engine::CharacterController> moveController;
    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::GameObject> emoji;
    engine::Ref<engine::GameObject> effectRoot;
    engine::Ref<engine::GameObject> lockedTarget;
    engine::Ref<engine::GameObject> alertRoot;
    engine::Ref<engine::GameObject> secondWeaponCollider;
    std::shared_ptr<CharacterDataInMatch> data = std::make_shared<CharacterDataInMatch>();
    Actions action = Actions::NoAction;
    Status status;
    std::vector<std::string> emojisWhenWereKilled{"emoji_dead", "emoji_cry", "emoji_disappoint",
                                                  "emoji_angry"};
    bool lockedMove = false;
    std::string lastHitByPlayerID;
    std::map<std::string, AnimationClipInfo> listAnimationClipInfo;
    engine::Ref<engine::AudioSource> audioSource;
    bool isMine = false;
    bool useAI = false;
    float offerMoveSpeed = 1;

    virtual void OnAwake();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void AssignObjects();
    virtual void GetAnimationClipInfo();
    virtual void MovementController();
    virtual void CheckHealth();
    virtual void Move(engine::Vector3 direction, bool isRotate);
    virtual void CheckMoveAnimation();
    virtual void Rotate(engine::Quaternion rotation);
    virtual void Idle(bool doThisEvenDoing);
    virtual void Dead(const std::string& lastHitByPlayerID);
    virtual void FireRocket(const std::string& targetPlayerID);
    // hitData: [0] the damage (float), [2] whether to play the hit animation (bool).
    virtual void GetHit(const std::vector<std::any>& hitData);
    virtual void LockedTarget(const std::string& alertName);
    virtual void UnlockedTarget(const std::string& alertName);
    virtual void SlowMovement(float percentSlow, float time);
    virtual void ShowAlert(const std::string& alertName, bool isShow);
    virtual void StartRespawning();
    virtual void Respawn(engine::Vector3 newPosition);
    virtual void ChangeHealth(float health);
    virtual void PlaySound(const std::string& soundName, float volume);
    void LockMove();
    void ToNormalMoveSpeed();
    void SetInfoByData();

protected:
    void Awake() override;
    void Start() override {}
    void Update() override { OnUpdate(); }
    void LateUpdate() override { OnLateUpdate(); }

private:
    void SetHealthFill();
    void PlayState(const std::string& state);
    // The state name of an action for the default weapon on the base layer.
    std::string StateOf(Actions a) const;
    bool respawnPending_ = false;
};
