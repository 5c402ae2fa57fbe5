/*
 * Fills the first-top-up advert from the table of TopUpDataController and leads from it to the
 * top-up dialog.
 */
#include "live/FirstTopUpPanel.h"

#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "live/LiveBuild.h"
#include "live/MenuOfferPanels.h"
#include "live/TopUpDataController.h"

void FirstTopUpPanel::Set() {
    const auto& first = TopUpDataController::Instance()->baseData.FirstTopUp;
    LiveBuild::SetText(assignObjects.description, first.Description);
    MenuOfferPanels::FillRewards(assignObjects.listRewardRoot.get(), assignObjects.pf_rewardItem,
                                 first.ListReward, false);
}

void FirstTopUpPanel::DoTopUp() {
    Close();
    // Close has only just begun to play at this point; the half second gives it time before the
    // dialog comes up.
    Extension::WaitAndDo(
        kSecondsToTopUp, [] { DialogController::Show("TopUpDialog"); }, this);
}

void FirstTopUpPanel::Show() {
    MenuOfferPanels::Play(this, "Show");
}

void FirstTopUpPanel::Close() {
    MenuOfferPanels::Play(this, "Close");
}
