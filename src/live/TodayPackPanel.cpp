/*
 * Shows today's pack and starts its purchase. Set keeps the pack in todayPack, and Buy takes the
 * SKU from there, so the product bought matches the price on display.
 */
#include "live/TodayPackPanel.h"

#include "live/IAPController.h"
#include "live/LiveBuild.h"
#include "live/MenuOfferPanels.h"

void TodayPackPanel::Set() {
    todayPack = TopUpDataController::Instance()->GetTodayPack();
    LiveBuild::SetText(assignObjects.price, "$" + LiveBuild::Decimal(todayPack.Price));
    MenuOfferPanels::FillRewards(assignObjects.listRewardRoot.get(), assignObjects.pf_rewardItem,
                                 todayPack.ListReward, true);
}

void TodayPackPanel::Buy() {
    // The purchase may finish after the panel is gone; the reference is tested before Close, while
    // offersChanged is raised either way.
    engine::Ref<TodayPackPanel> self = this;
    IAPController::Instance()->PurchaseProduct(
        todayPack.SKU,
        [self] {
            if (self) self->Close();
            TopUpDataController::offersChanged->Raise();
        },
        nullptr);
}

void TodayPackPanel::Show() {
    MenuOfferPanels::Play(this, "Show");
}

void TodayPackPanel::Close() {
    MenuOfferPanels::Play(this, "Close");
}
