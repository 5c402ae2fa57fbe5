/*
 * Runs the treasure chest inside a menu panel: a rewarded video comes first, then the chest opens
 * and the quest and achievement counts go up. Unlike a dialog, the panel stays in place, so it
 * updates its own button text and state and plays its own show and close animations.
 */
#include "live/OpenTreasureChestPanel.h"

#include "core/services/AdsController.h"
#include "core/ui/DialogController.h"
#include "live/LiveBuild.h"
#include "platform/engine/GameObject.h"
#include "progression/AchievementDataController.h"
#include "progression/DailyQuestDataController.h"

engine::WorldLocal<engine::Signal<>> OpenTreasureChestPanel::notificationAsked;

void OpenTreasureChestPanel::Awake() {
    chest.Create(this);
    // The text is filled once, here: with MinutesToGet at 30, "[value]" in the translated text
    // becomes "30".
    LiveBuild::SetText(description,
                       LiveBuild::Replace(LiveBuild::Term("OpenTreasureChestDescription"), "[value]",
                                          std::to_string(chest.rewardData.MinutesToGet)));
}

void OpenTreasureChestPanel::Show() {
    // The animator is optional; without one, Show and Close do nothing.
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->Play("Show");
}

void OpenTreasureChestPanel::Close() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->Play("Close");
}

void OpenTreasureChestPanel::SetTimeRemaining() {
    chest.SetTimeRemaining(LiveBuild::Term("Open"));
}

void OpenTreasureChestPanel::SetNotification() {
    notificationAsked->Raise();
}

void OpenTreasureChestPanel::Open() {
    engine::Ref<OpenTreasureChestPanel> self = this;
    AdsController::Instance()->ShowRewardedVideo(
        [self] {
            if (!self) return;
            self->chest.Open(self.get(), [self] {
                LiveBuild::SetText(self->chest.textOpenButton, LiveBuild::Term("Opening"));
                if (ButtonController* b = self->chest.openButton.get()) b->Enable(false);
                DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(
                    DailyQuestDataController::IDName(
                        DailyQuestDataController::DailyQuestID::DailyQuest_OpenTreasurechest),
                    1);
                AchievementDataController::Instance()->IncreaseProgressAchievement(
                    AchievementDataController::IDName(
                        AchievementDataController::AchievementID::Achievement_OpenTreasureChest),
                    1);
            });
        },
        [] {
            DialogController::ShowConfirmAlertDialog(
                "Load Video Failed!",
                "Check your internet connection. You need to watch video before open treasure chest.", true,
                false, nullptr, nullptr, "Yes", "No");
        });
    // Stands outside both callbacks, so it is scheduled whatever becomes of the video. The method
    // is found by name, so SetNotification must stay in the header's method list.
    Invoke("SetNotification", 1);
}
