/*
 * Shows a rewarded video, then pays a random amount of gems or tells the player that the video
 * failed. Neither callback captures the dialog: they reach the settings, the rewards and the alert
 * through singletons and static calls. Register builds the template that carries the Watch button.
 */
#include "live/GetFreeGemDialog.h"

#include "core/services/AdsController.h"
#include "live/LiveBuild.h"
#include "platform/engine/World.h"

void GetFreeGemDialog::WatchVideoButtonOnClick() {
    AdsController::Instance()->ShowRewardedVideo(
        [] {
            const std::vector<int>& amounts = AdsController::Instance()->baseData.GemGetWhenWatchVideoAd;
            // An empty list has no entry to draw, so this test must stay ahead of the draw and the
            // subscript.
            if (amounts.empty()) {
                engine::Debug::LogWarning(
                    "GetFreeGemDialog: \"AdsSetting\" lists no GemGetWhenWatchVideoAd; the video grants "
                    "nothing "
                    "until the title data lists the amounts");
                return;
            }
            // The subscript relies on Range leaving out its upper bound: for three amounts the
            // draw is 0, 1 or 2.
            const int at = engine::World::CurrentOrFail().random().Range(0, static_cast<int>(amounts.size()));
            RewardDataController::Instance()->GotRewards({{"Gem", amounts[static_cast<size_t>(at)]}}, true);
        },
        [] {
            DialogController::ShowConfirmAlertDialog("Load Video Failed!",
                                                     "Can not load video, please try again!", true, false,
                                                     nullptr, nullptr, "Yes", "No");
        });
}

void GetFreeGemDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("GetFreeGemDialog", [](engine::World& w) {
        engine::GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<GetFreeGemDialog>(w, "GetFreeGemDialog", root, main, {640, 400});
        UiBuild::Label(w, "Title", main, {600, 60}, {0, 150}, "FREE GEMS", 40);
        // The click is bound by method name, so the string must match the one listed in
        // ENGINE_CLASS_METHODS.
        engine::GameObject* watch = UiBuild::MethodButton(w, "WatchVideoButton", main, {130, -130}, "btn_yes",
                                                          "Watch", d, "WatchVideoButtonOnClick");
        d->assignObjects.watchVideoGemValue =
            UiBuild::Label(w, "GemValue", watch, {100, 30}, {0, 40}, "", 24);
        LiveBuild::Close(w, main, d, {-130, -130});
        return root;
    });
}
