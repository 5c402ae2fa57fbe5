/*
 * Fills the share and invite blocks from the gift center's record and runs their two claims. Set
 * asks the data controller whether each gift is open, and ShowBlock turns the answer into what the
 * player sees. Share and InviteFriends pass the social call a success callback that ends in
 * Earned, which dates the matching record field, saves, redraws and opens the pack dialog.
 */
#include "live/FacebookGiftPanel.h"

#include "core/services/FacebookController.h"
#include "core/ui/DialogController.h"
#include "live/GiftCenterDataController.h"
#include "live/LiveBuild.h"
#include "live/OpenGiftPackDialog.h"
#include "platform/engine/Culture.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/World.h"

namespace {

// One flag drives the button, the done label and the alert, so the button and the label do not
// show together. The icon's name is built from the pack: "GiftPack_01" gives "GiftPack_01_Icon".
void ShowBlock(FacebookGiftPanel::Block& b, bool canEarn, const std::string& giftPackID) {
    LiveBuild::SetActive(b.button, canEarn);
    LiveBuild::SetActive(b.doneButton, !canEarn);
    if (ui::Text* alert = b.alert.get()) alert->gameObject()->SetActive(!canEarn);
    LiveBuild::SetSprite(b.giftPackIcon, giftPackID + "_Icon");
}

}  // namespace

std::string FacebookGiftPanel::DeviceDayText() {
    return engine::DateTime::FromTimePoint(engine::World::CurrentOrFail().LocalNow())
        .ToString(GiftCenterDataController::DAYFORMAT, engine::Culture::Invariant());
}

void FacebookGiftPanel::Set() {
    auto* gifts = GiftCenterDataController::Instance();
    isCanShare = gifts->IsCanGetShareFacebookGift();
    isCanInviteFriends = gifts->IsCanGetInviteFriendsGift();
    ShowBlock(assignObjects.shareFacebook, isCanShare, gifts->baseData.dailyShare.GiftPackID);
    ShowBlock(assignObjects.inviteFriends, isCanInviteFriends, gifts->baseData.dailyInviteFriends.GiftPackID);
}

void FacebookGiftPanel::Earned(std::string& day, const std::string& giftPackID) {
    // The day has to be in the record before the save sends it and before Set reads it back to
    // choose the button.
    day = DeviceDayText();
    GiftCenterDataController::Instance()->SaveDataOnServer(nullptr, nullptr);
    Set();
    engine::GameObject* go = DialogController::Show("OpenGiftPackDialog");
    if (auto* dialog = go ? go->GetComponent<OpenGiftPackDialog>() : nullptr) dialog->Set(giftPackID);
}

void FacebookGiftPanel::Share() {
    // The social answer can arrive after the panel is gone; the Ref is then empty and the callback
    // leaves without touching the record.
    engine::Ref<FacebookGiftPanel> self = this;
    FacebookController::Instance()->FeedShare(
        [self] {
            if (!self) return;
            auto* gifts = GiftCenterDataController::Instance();
            self->Earned(gifts->dataOnServer.lastDayShareFacebook, gifts->baseData.dailyShare.GiftPackID);
        },
        nullptr);
}

void FacebookGiftPanel::InviteFriends() {
    engine::Ref<FacebookGiftPanel> self = this;
    FacebookController::Instance()->AppRequest(
        [self] {
            if (!self) return;
            auto* gifts = GiftCenterDataController::Instance();
            self->Earned(gifts->dataOnServer.lastDayInviteFriend,
                         gifts->baseData.dailyInviteFriends.GiftPackID);
        },
        nullptr);
}
