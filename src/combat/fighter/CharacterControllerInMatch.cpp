#include "combat/fighter/CharacterControllerInMatch.h"

#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"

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
