/*
 * Carries a rewarded advert through load, show and close, and reports the outcome to the two
 * actions stored by ShowRewardedAd. TakeIDs has to run before the first load, because the advert
 * is created with the ID held at that moment. A show either starts at once or sets a waiting flag
 * that the loaded event picks up. The reward event is merely recorded; the close event turns it
 * into success or failure and loads the next advert.
 */
#include "core/services/MobileAdsController.h"

#include <utility>

#include "core/ui/DialogController.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"

void MobileAdsController::Start() {
    world().Module<ads::MobileAds>().Initialize(nullptr);
}

void MobileAdsController::TakeIDs(const AdsController::BaseData& settings) {
    androidAppID = settings.androidAppID;
    androidBannerID = settings.androidBannerID;
    androidInterstitialID = settings.androidInterstitialID;
    androidRewardedVideoID = settings.androidRewardedVideoID;
    iosAppID = settings.iosAppID;
    iosBannerID = settings.iosBannerID;
    iosInterstitialID = settings.iosInterstitialID;
    iosRewardedVideoID = settings.iosRewardedVideoID;
}

void MobileAdsController::CreateAndLoadRewardedAd() {
    // A new advert starts with both flags down, so a caller that wants to wait for this load must
    // raise the waiting flag after this call.
    isWaitingRewardedAdLoadedToShow = false;
    isShowRewardedAdCompleted = false;
    rewardedAd = world().Module<ads::MobileAds>().CreateRewardedAd(androidRewardedVideoID);
    rewardedAd->onAdLoaded =
        engine::WhileAlive(this, [](MobileAdsController* c) { c->HandleRewardedAdLoaded(); });
    rewardedAd->onAdFailedToLoad = engine::WhileAlive(
        this, [](MobileAdsController* c, const std::string& e) { c->HandleRewardedAdFailedToLoad(e); });
    rewardedAd->onAdOpening =
        engine::WhileAlive(this, [](MobileAdsController* c) { c->HandleRewardedAdOpening(); });
    rewardedAd->onAdFailedToShow = engine::WhileAlive(
        this, [](MobileAdsController* c, const std::string& e) { c->HandleRewardedAdFailedToShow(e); });
    rewardedAd->onUserEarnedReward =
        engine::WhileAlive(this, [](MobileAdsController* c) { c->HandleUserEarnedReward(); });
    rewardedAd->onAdClosed =
        engine::WhileAlive(this, [](MobileAdsController* c) { c->HandleRewardedAdClosed(); });
    // Loading starts last, when every handler is in place to receive its result.
    rewardedAd->LoadAd();
}

void MobileAdsController::ShowRewardedAd(Action onComplete, Action onFail) {
    onRewaredAdCompleted = std::move(onComplete);
    onRewaredAdFailed = std::move(onFail);
    engine::Debug::Log("Ads: show a rewarded video");
    isWaitingRewardedAdLoadedToShow = false;
    // A reward earned in an earlier show must not count for this one.
    isShowRewardedAdCompleted = false;
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    // An earlier load that failed is tried again now; this show waits for it and fails with it.
    if (!rewardedAd || !rewardedAd->IsLoading()) CreateAndLoadRewardedAd();
    // Set after CreateAndLoadRewardedAd, which clears it; in the other order the loaded advert
    // would never be shown.
    isWaitingRewardedAdLoadedToShow = true;
}

void MobileAdsController::HandleRewardedAdLoaded() {
    // A load made ahead of time ends here: the advert stays ready until ShowRewardedAd asks for
    // it.
    if (!isWaitingRewardedAdLoadedToShow) return;
    isWaitingRewardedAdLoadedToShow = false;
    rewardedAd->Show();
}

void MobileAdsController::HandleRewardedAdFailedToLoad(const std::string& error) {
    engine::Debug::LogWarning("Ads: the rewarded video could not load: " + error +
                              "; the next show loads it again");
    isWaitingRewardedAdLoadedToShow = false;
    // A failed load ahead of time has no stored fail action, so there is nobody to answer.
    if (onRewaredAdFailed) Answer(false);
}

void MobileAdsController::HandleRewardedAdFailedToShow(const std::string& error) {
    engine::Debug::LogWarning("Ads: the rewarded video could not be shown: " + error);
    if (!onRewaredAdFailed) return;
    DialogController::CloseLoadingAlertDialog();
    Answer(false);
}

void MobileAdsController::HandleUserEarnedReward() {
    // Success is not reported yet; the stored actions wait until the advert is closed.
    isShowRewardedAdCompleted = true;
    DialogController::CloseLoadingAlertDialog();
}

void MobileAdsController::HandleRewardedAdClosed() {
    DialogController::CloseLoadingAlertDialog();
    // Closing without an earned reward counts as failure. The flag has to be read before the next
    // load, which resets it.
    Answer(isShowRewardedAdCompleted);
    CreateAndLoadRewardedAd();
}

void MobileAdsController::Answer(bool completed) {
    Action action = completed ? std::move(onRewaredAdCompleted) : std::move(onRewaredAdFailed);
    onRewaredAdCompleted = nullptr;
    onRewaredAdFailed = nullptr;
    // Runs after both slots are emptied, so an action that starts another show can store its own
    // pair without losing it here.
    if (action) action();
}
