/*
 * Shows a treasure chest whose opening is paid for with a rewarded video. The dialog passes its
 * calls on to its TreasureChestOpening member, which gets the dialog itself as owner. Open asks
 * for the video first; its success callback starts the chest opening, and that opening's own
 * callback then advances the achievement and the daily quest by 1.
 */
#include "live/OpenTreasureChestDialog.h"

#include "core/services/AdsController.h"
#include "live/LiveBuild.h"
#include "live/TreasureChestTemplate.h"
#include "progression/AchievementDataController.h"
#include "progression/DailyQuestDataController.h"

void OpenTreasureChestDialog::OnAwake() {
    DialogController::OnAwake();
    chest.Create(this);
}

void OpenTreasureChestDialog::SetTimeRemaining() {
    chest.SetTimeRemaining("Open");
}

void OpenTreasureChestDialog::Open() {
    engine::Ref<OpenTreasureChestDialog> self = this;
    AdsController::Instance()->ShowRewardedVideo(
        [self] {
            // The dialog may be destroyed while the video plays, so the callback holds a Ref and
            // tests it instead of using this.
            if (!self) return;
            self->chest.Open(self.get(), [] {
                AchievementDataController::Instance()->IncreaseProgressAchievement(
                    AchievementDataController::IDName(
                        AchievementDataController::AchievementID::Achievement_OpenTreasureChest),
                    1);
                DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(
                    DailyQuestDataController::IDName(
                        DailyQuestDataController::DailyQuestID::DailyQuest_OpenTreasurechest),
                    1);
            });
        },
        nullptr);
}

void OpenTreasureChestDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("OpenTreasureChestDialog", [](engine::World& w) {
        engine::GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<OpenTreasureChestDialog>(w, "OpenTreasureChestDialog", root, main,
                                                                {700, 560});
        TreasureChestTemplate::Build(w, main, d, d->chest);
        LiveBuild::Close(w, main, d, {0, -240});
        return root;
    });
}
