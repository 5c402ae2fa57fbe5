/*
 * Opens the fan page and gives the gift pack on the next return to the app. doLikePage sets
 * isWaitingLike, OnApplicationFocus consumes it, saves the like and opens the gift dialog, and Set
 * redraws the panel from the saved flag.
 */
#include "live/SocialGiftPanel.h"

#include "core/framework/Master.h"
#include "core/ui/DialogController.h"
#include "live/GiftCenterDataController.h"
#include "live/LiveBuild.h"
#include "live/OpenGiftPackDialog.h"
#include "platform/engine/World.h"

void SocialGiftPanel::Set() {
    auto* gifts = GiftCenterDataController::Instance();
    LiveBuild::SetActive(assignObjects.likedAlert, gifts->dataOnServer.likedUseOnFacebook);
    LiveBuild::SetActive(assignObjects.likeButton, true);
    LiveBuild::SetSprite(assignObjects.giftPackIcon, gifts->baseData.likeUseOnFacebook.GiftPackID + "_Icon");
}

void SocialGiftPanel::doLikePage() {
    // Once the like is recorded, the page still opens but no further gift is waited for.
    if (!GiftCenterDataController::Instance()->dataOnServer.likedUseOnFacebook) isWaitingLike = true;
    engine::World::CurrentOrFail().OpenURL(Master::Instance()->gameInfo.facebookFanpage);
}

void SocialGiftPanel::OnApplicationFocus(bool focused) {
    if (!focused || !isWaitingLike) return;
    // Cleared at once, so later focus changes do not give the pack again.
    isWaitingLike = false;
    auto* gifts = GiftCenterDataController::Instance();
    gifts->dataOnServer.likedUseOnFacebook = true;
    gifts->SaveDataOnServer(nullptr, nullptr);
    // Runs after the flag is set, because the liked alert is drawn from it.
    Set();
    engine::GameObject* go = DialogController::Show("OpenGiftPackDialog");
    if (auto* dialog = go ? go->GetComponent<OpenGiftPackDialog>() : nullptr)
        dialog->Set(gifts->baseData.likeUseOnFacebook.GiftPackID);
}
