#include "combat/fighter/CharacterControllerInMatch.h"

#include "combat/input/JoystickController.h"
#include "core/backend/GameContrants.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "match/controller/MatchController.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

const char* CharacterControllerInMatch::ActionName(Actions a) {
    switch (a) {
#define CHARACTER_ACTION_CASE(name) \
    case Actions::name:             \
        return #name;
        CHARACTER_ACTIONS(CHARACTER_ACTION_CASE)
#undef CHARACTER_ACTION_CASE
    }
    return "";
}

void CharacterControllerInMatch::GetAnimationClipInfo() {
    listAnimationClipInfo.clear();
    if (!animator) return;
    for (const engine::Animator::ClipInfo& clip : animator->clips())
        listAnimationClipInfo[clip.name] = {clip.name, clip.length, clip.isLoop};
}

bool CharacterControllerInMatch::SetAction(const std::string& actionName, bool) {
    if (actionName == ActionName(action)) return false;
#define CHARACTER_ACTION_ITEM(name) Actions::name,
    static constexpr Actions kAll[] = {CHARACTER_ACTIONS(CHARACTER_ACTION_ITEM)};
#undef CHARACTER_ACTION_ITEM
    for (Actions a : kAll)
        if (actionName == ActionName(a)) {
            action = a;
            return true;
        }
    engine::Debug::LogWarning("The fighter has no action \"" + actionName + "\"; its action stays " +
                              ActionName(action));
    return false;
}

std::string CharacterControllerInMatch::GetAnimationName(Actions a, int layerIndex) const {
    if (layerIndex != 0 && layerIndex != 1) return "";
    std::string weapon = "Gun";
    if (data.DefaultWeapon == GameContrants::WeaponTypes::SecondWeapon)
        weapon = data.EquippedSecondWeaponID.find("Sword") != std::string::npos ? "Sword" : "Axe";
    return std::string(layerIndex == 0 ? "Base-" : "Upper-") + weapon + "-" + ActionName(a);
}

void CharacterControllerInMatch::PlayAnimation(Actions a, int layerIndex, bool crossFade,
                                               bool playEvenWhenPlaying, float normalizedTime,
                                               std::function<void()> onComplete) {
    PlayAnimation(GetAnimationName(a, layerIndex), layerIndex, crossFade, playEvenWhenPlaying, normalizedTime,
                  std::move(onComplete));
}

void CharacterControllerInMatch::PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                               bool playEvenWhenPlaying, float normalizedTime,
                                               std::function<void()> onComplete) {
    onAnimationComplete = std::move(onComplete);
    if (!ValidLayer(layerIndex)) return;
    if (playEvenWhenPlaying || currentAnimationName[layerIndex] != stateName)
        RPC_PlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
}

void CharacterControllerInMatch::RPC_PlayAnimation(const std::string& stateName, int layerIndex,
                                                   bool crossFade, bool playEvenWhenPlaying,
                                                   float normalizedTime) {
    doPlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
}

void CharacterControllerInMatch::doPlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                                 bool playEvenWhenPlaying, float normalizedTime) {
    if (!ValidLayer(layerIndex)) return;
    if (!playEvenWhenPlaying && currentAnimationName[layerIndex] == stateName) return;
    currentAnimationName[layerIndex] = stateName;
    currentAnimatorLayerIndex = layerIndex;
    if (animator) {
        if (crossFade)
            animator->CrossFade(stateName, kCrossFadeSeconds, layerIndex, normalizedTime);
        else
            animator->Play(stateName, layerIndex, normalizedTime);
    }
    Extension::WaitAndDo(
        crossFade ? kCrossFadeSeconds : 0.0f,
        [this, stateName] {
            if (stateName == kNoAnimation) return;
            auto clip = listAnimationClipInfo.find(stateName);
            if (clip == listAnimationClipInfo.end() || clip->second.IsLoop) return;
            CancelInvoke("DoneAnimation");
            Invoke("DoneAnimation", clip->second.Length);
        },
        this);
}

void CharacterControllerInMatch::DoneAnimation() {
    currentAnimationName[currentAnimatorLayerIndex] = "";
    currentAnimatorLayerIndex = 0;
    if (onAnimationComplete) {
        std::function<void()> complete = std::move(onAnimationComplete);
        onAnimationComplete = nullptr;
        complete();
    }
}

bool CharacterControllerInMatch::CheckAnimationIsRunning(const std::string& stateName, int layerIndex) const {
    return ValidLayer(layerIndex) && currentAnimationName[layerIndex] == stateName;
}

void CharacterControllerInMatch::Move(engine::Vector3 direction, bool turnWithStick) {
    if (lockedMove) Idle(true);
    if (action == Actions::Dead || *MatchController::status != MatchController::Status::Started ||
        status.SecondWeaponAttacking || status.Respawning || status.ThrowingItem || status.GettingHit ||
        lockedMove)
        return;
    if (turnWithStick && !isPressingAttack && !status.HoldingItem)
        transform()->set_rotation(*JoystickController::targetRotation_Movement);
    if (direction != engine::Vector3{} && navMeshAgent) {
        if (!navMeshAgent->enabled()) navMeshAgent->set_enabled(true);
        navMeshAgent->Move(direction * (data.MoveSpeed * offerMoveSpeed *
                                        engine::World::CurrentOrFail().time().deltaTime * kMoveStepScale));
    }
    SetAction(ActionName(Actions::Run), true);
    PlayAnimation(Actions::Run, 0, true, false, 0, nullptr);
    PlayUpperIdle();
}

void CharacterControllerInMatch::Rotate(engine::Quaternion rotation) {
    if (action == Actions::Dead || *MatchController::status == MatchController::Status::Over ||
        status.Respawning)
        return;
    transform()->set_rotation(rotation);
}

void CharacterControllerInMatch::Idle(bool force) {
    if (action == Actions::Dead || status.SecondWeaponAttacking || status.Respawning || status.GettingHit)
        return;
    if (!force && action == Actions::Idle) return;
    SetAction(ActionName(Actions::Idle), true);
    PlayAnimation(Actions::Idle, 0, true, false, 0, nullptr);
    PlayUpperIdle();
}

void CharacterControllerInMatch::PlayUpperIdle() {
    if (status.ThrowingItem) return;
    if (status.HoldingItem) {
        PlayAnimation("Upper-Idle-ThrowItem", 1, true, false, 0, nullptr);
        return;
    }
    if (status.GunShooting) return;
    if (data.DefaultWeapon != GameContrants::WeaponTypes::Gun)
        PlayAnimation(kNoAnimation, 1, true, false, 0, nullptr);
    else
        PlayAnimation(Actions::Idle, 1, true, false, 0, nullptr);
}

void CharacterControllerInMatch::LockMove() {
    if (navMeshAgent) navMeshAgent->set_enabled(false);
    lockedMove = true;
    Idle(true);
}

void CharacterControllerInMatch::FootStep() {
    if (action == Actions::Run) PlaySound("snd_footStep_1", kFootStepVolume);
}

void CharacterControllerInMatch::PlaySound(const std::string& soundName, float volume) {
    PlaySound(engine::AudioClip::Load(engine::World::CurrentOrFail(), "Audio/Sounds/" + soundName), volume);
}

void CharacterControllerInMatch::PlaySound(const engine::AudioClipPtr& clip, float volume) {
    AudioController* audio = AudioController::Instance();
    if (!audio || !audio->isSoundOn || !audioSource || !clip) return;
    audioSource->PlayOneShot(clip, volume);
}

void CharacterControllerInMatch::Update() {
    MovementController();
    AttackRotateController();
}

void CharacterControllerInMatch::MovementController() {
    if (!isMine || *MatchController::status == MatchController::Status::Over || action == Actions::Dead)
        return;
    if (!*JoystickController::isPressingMovement) {
        if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->set_enabled(false);
        Idle(false);
        return;
    }
    if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->set_enabled(true);
    Move(*JoystickController::joystickDirection_Movement, true);
}

void CharacterControllerInMatch::AttackRotateController() {
    if (!isMine || *MatchController::status == MatchController::Status::Over) return;
    // A stick pushed at least halfway along either axis aims; a light touch does not.
    const engine::Vector3 aim = *JoystickController::joystickDirection_Shoot;
    const bool far = aim.x > 0.5f || aim.x <= -0.5f || aim.z > 0.5f || aim.z <= -0.5f;
    isPressingAttack = *JoystickController::isPressingAttack && aim != engine::Vector3{} && far;
    if (isPressingAttack) Rotate(*JoystickController::targetRotation_Shoot);
}

void CharacterControllerInMatch::SetAllAlerts() {
    alerts.clear();
    if (!alertRoot) return;
    engine::Transform* root = alertRoot->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* alert = root->GetChild(i)->gameObject();
        alerts[alert->name()] = alert;
        alert->SetActive(false);
    }
}
