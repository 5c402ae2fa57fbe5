/*
 * Plays the opening of a treasure chest and keeps its button text in step with the cooldown.
 * Create puts the chest in its closed state and starts the host's one-second refresh; Open runs
 * Sequence as a coroutine on the host. The countdown itself lives in TreasureChestController: the
 * button reads it, and Sequence restarts it.
 */
#include "live/TreasureChestOpening.h"

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "live/LiveBuild.h"
#include "live/TreasureChestController.h"

void TreasureChestOpening::Create(engine::Component* host) {
    // Enabling the animator is what starts the shaking, so it stays off until Sequence runs.
    if (engine::Animator* a = treasureChestAnimation.get()) a->set_enabled(false);
    LiveBuild::SetActive(openedEffect, false);
    LiveBuild::SetSprite(treasureChestIcon, "TreasureChest_Icon");
    rewardData = GiftCenterDataController::Instance()->baseData.treasureChest;
    // The repeat is by name, so the host needs its own SetTimeRemaining method.
    host->InvokeRepeating("SetTimeRemaining", 0, 1);
    LiveBuild::SetActive(blockTouch, false);
}

void TreasureChestOpening::SetTimeRemaining(const std::string& readyText) {
    const int left = TreasureChestController::Instance()->timeRemaining;
    LiveBuild::SetText(textOpenButton, left <= 0 ? readyText : Extension::ConvertSecondsToHours(left));
    if (ButtonController* b = openButton.get()) b->Enable(left <= 0);
}

void TreasureChestOpening::Open(engine::Component* host, const std::function<void()>& progress) {
    host->StartCoroutine(Sequence(progress));
}

// The callback is taken by value because the coroutine goes on after Open has returned.
engine::Routine TreasureChestOpening::Sequence(std::function<void()> progress) {
    progress();
    LiveBuild::SetActive(blockTouch, true);
    if (ButtonController* b = openButton.get()) b->gameObject()->SetActive(false);
    if (engine::Animator* a = treasureChestAnimation.get()) a->set_enabled(true);
    AudioController::Instance()->PlaySound("snd_openGift", 1.8f);
    co_await engine::WaitForSecondsRealtime{kSecondsToOpen};
    // The cooldown restarts before the rewards are drawn and granted, while the open button is
    // still hidden.
    TreasureChestController::Instance()->ResetTime();
    LiveBuild::SetSprite(treasureChestIcon, "TreasureChest_Opened_Icon");
    if (engine::Animator* a = treasureChestAnimation.get()) a->set_enabled(false);
    LiveBuild::SetActive(openedEffect, true);
    const auto rewards = RewardDataController::GetRandomRewards(rewardData, 0);
    // Granted before the dialog appears; the same list is kept so that the dialog shows exactly
    // what was given.
    RewardDataController::Instance()->GotRewards(rewards, false);
    co_await engine::WaitForSecondsRealtime{kSecondsOpened};
    LiveBuild::SetSprite(treasureChestIcon, "TreasureChest_Icon");
    LiveBuild::SetActive(openedEffect, false);
    LiveBuild::SetActive(blockTouch, false);
    engine::GameObject* go = DialogController::Show("CongratulationDialog");
    if (auto* dialog = go ? go->GetComponent<CongratulationDialog>() : nullptr)
        dialog->Set(CongratulationDialog::Type::GotReward, rewards);
    if (ButtonController* b = openButton.get()) b->gameObject()->SetActive(true);
}
