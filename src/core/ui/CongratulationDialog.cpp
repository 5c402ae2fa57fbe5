/*
 * Shows one of five gain panels and opens the dialog on real-time waits. OnAwake loads the reward
 * cell template, which Set needs for a reward list. Set hides the panels, fills the one for the
 * given kind and starts ShowInRealTime, which plays the opening animation and hands over to
 * OpenCompleteInRealTime for the final state.
 */
#include "core/ui/CongratulationDialog.h"

#include "arsenal/FragsIcon.h"
#include "arsenal/GemstoneInDetailController.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/ui/RewardItem.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"

// Raised with the VIP panel's level text, so that a listener can write the level; this class does
// not set it.
engine::WorldLocal<engine::Signal<ui::Text*>> CongratulationDialog::vipLevelUpShown;

namespace {

void ShowRoot(const engine::Ref<engine::GameObject>& root, bool visible) {
    if (engine::GameObject* go = root.get()) go->SetActive(visible);
}

}  // namespace

void CongratulationDialog::OnAwake() {
    DialogController::OnAwake();
    assignObjects.rewardPanel.rewardItem = world().LoadTemplate("RewardItemBig");
}

void CongratulationDialog::Set(Type kind,
                               std::optional<std::vector<RewardDataController::RewardData>> rewards) {
    type = kind;
    listReward = std::move(rewards);
    // The dialog may have been used before, so all panels go off before one is chosen.
    ShowRoot(assignObjects.rewardPanel.root, false);
    ShowRoot(assignObjects.fragsPanel.root, false);
    ShowRoot(assignObjects.gemstonePanel.root, false);
    ShowRoot(assignObjects.levelUpPanel.root, false);
    ShowRoot(assignObjects.vipLevelUpPanel.root, false);
    AudioController::Instance()->PlaySound("snd_congratulation");

    // Points into listReward, so that vector must not change while this is in use. A missing list
    // and an empty one both give null.
    const RewardDataController::RewardData* first =
        listReward && !listReward->empty() ? &listReward->front() : nullptr;
    switch (type) {
        case Type::GotReward: {
            engine::GameObject* list = assignObjects.rewardPanel.listRewardRoot.get();
            // Clearing comes before the check for rewards: old cells disappear even when there are
            // no new ones, and the panel then shows empty.
            if (list) Extension::ClearAllChilds(list);
            ShowRoot(assignObjects.rewardPanel.root, true);
            if (!list || !listReward) break;
            for (const RewardDataController::RewardData& reward : *listReward) {
                engine::GameObject* cell = Extension::AddChild(list, assignObjects.rewardPanel.rewardItem);
                if (auto* item = cell ? cell->GetComponent<RewardItem>() : nullptr)
                    item->Set(reward, false, true);
            }
            break;
        }
        case Type::LevelUp:
            ShowRoot(assignObjects.levelUpPanel.root, true);
            if (ui::Text* t = assignObjects.levelUpPanel.level.get())
                t->set_text(std::to_string(CharacterDataController::Instance()->currentCharacterData.Level));
            break;
        case Type::VIPLevelUp:
            ShowRoot(assignObjects.vipLevelUpPanel.root, true);
            if (ui::Text* t = assignObjects.vipLevelUpPanel.level.get()) vipLevelUpShown->Raise(t);
            break;
        case Type::GotWeaponFrags:
            ShowRoot(assignObjects.fragsPanel.root, true);
            // This panel has room for one gain, so further entries of the list are not shown.
            if (first && assignObjects.fragsPanel.fragsIcon)
                assignObjects.fragsPanel.fragsIcon->Set(first->RewardID, true, first->Quantity, 1);
            break;
        case Type::GotGemstone:
            ShowRoot(assignObjects.gemstonePanel.root, true);
            if (first && assignObjects.gemstonePanel.gemstoneInDetail)
                assignObjects.gemstonePanel.gemstoneInDetail->Set(first->RewardID, false, nullptr);
            break;
    }
    // The panel is already visible at this point and keeps its previous content; the warning is
    // the sign of the missing reward.
    if (!first && (type == Type::GotWeaponFrags || type == Type::GotGemstone))
        engine::Debug::LogWarning("CongratulationDialog: a frags or gemstone gain without a reward to show");
    StartCoroutine(ShowInRealTime(dialogOption.delayTimeToShow));
}

engine::Routine CongratulationDialog::ShowInRealTime(float delay) {
    // Real time goes on while game time is paused, so the dialog can still open then.
    co_await engine::WaitForSecondsRealtime{delay};
    if (engine::Animator* a = animator.get()) {
        // The animator is enabled and given its speed before Play starts the animation.
        a->set_enabled(true);
        a->set_speed(dialogOption.ShowingSpeed);
    }
    ShowBlackPanel(true);
    // The state name is put together from the option, so the animator needs a "ShowDialog" state
    // for each animation type in use.
    if (engine::Animator* a = animator.get())
        a->Play("ShowDialog" + AnimationTypeName(dialogOption.animationType));
    isShowing = true;
    StartCoroutine(OpenCompleteInRealTime(showingTime));
    if (dialogOption.playShowSound) AudioController::Instance()->PlaySound("snd_showHideDialog");
}

engine::Routine CongratulationDialog::OpenCompleteInRealTime(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // Set before the hook runs, so code in OnOpenComplete already sees the dialog as fully open.
    isOpenCompleted = true;
    OnOpenComplete();
}
