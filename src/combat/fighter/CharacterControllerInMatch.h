#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"
#include "platform/navigation/NavMeshAgent.h"
#include "progression/CharacterDataController.h"

// The fighter: the player's own, the other players' copies and the bots. This much holds its record, its
// state flags and action, and its layered animation scheme with one pending completion.
class CharacterControllerInMatch : public engine::Component {
    ENGINE_CLASS_METHODS(CharacterControllerInMatch, engine::Component, ENGINE_METHOD(DoneAnimation),
                         ENGINE_METHOD(FootStep))

public:
#define CHARACTER_ACTIONS(X) X(NoAction) X(Idle) X(Run) X(Attack) X(GetHit) X(Dead)
    enum class Actions : int32_t {
#define CHARACTER_ACTION_ENUM(name) name,
        CHARACTER_ACTIONS(CHARACTER_ACTION_ENUM)
#undef CHARACTER_ACTION_ENUM
    };
    static const char* ActionName(Actions a);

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
    };

    struct AnimationClipInfo {
        std::string Name;
        float Length = 0;
        bool IsLoop = false;
    };

    // Animator layers the names are made for: the whole body and the upper body.
    static constexpr int kAnimatorLayers = 5;
    static constexpr float kCrossFadeSeconds = 0.1f;
    static constexpr const char* kNoAnimation = "No-Animation";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> alertRoot;
    engine::Ref<navigation::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::AudioSource> audioSource;
    CharacterDataController::CharacterDataInMatch data;
    Actions action = Actions::NoAction;
    Status status;
    std::map<std::string, engine::Ref<engine::GameObject>> alerts;
    std::map<std::string, AnimationClipInfo> listAnimationClipInfo;
    std::array<std::string, kAnimatorLayers> currentAnimationName{};
    int currentAnimatorLayerIndex = 0;
    std::function<void()> onAnimationComplete;
    bool isMine = false;
    bool lockedMove = false;
    bool isPressingAttack = false;
    float offerMoveSpeed = 1;

    // Stick scale of the agent's direct move: direction x speed x frame time x this.
    static constexpr float kMoveStepScale = 0.1f;
    static constexpr float kFootStepVolume = 15;

    // The own fighter each frame: run or idle from the movement stick, face the attack stick while aimed.
    virtual void MovementController();
    virtual void AttackRotateController();
    virtual void Move(engine::Vector3 direction, bool turnWithStick);
    virtual void Rotate(engine::Quaternion rotation);
    virtual void Idle(bool force);
    void LockMove();
    // The alerts over the fighter, the direct children of `alertRoot`, by name and hidden.
    void SetAllAlerts();
    // An animation event of the run clips.
    void FootStep();
    // "Audio/Sounds/<name>" once on the fighter's own source, while the sound switch is on.
    virtual void PlaySound(const std::string& soundName, float volume);
    virtual void PlaySound(const engine::AudioClipPtr& clip, float volume);

    // The animator's clips by name.
    virtual void GetAnimationClipInfo();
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

protected:
    void Update() override;

private:
    // The upper layer that goes with idling and running.
    void PlayUpperIdle();
    bool ValidLayer(int layerIndex) const {
        return layerIndex >= 0 && layerIndex < kAnimatorLayers;
    }
};
