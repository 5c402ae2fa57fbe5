#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/framework/Singleton.h"
#include "core/services/AdsController.h"

namespace ads {
class RewardedAd;
}

// The wrapper of the mobile advertising SDK: one rewarded advert at a time, loaded ahead, shown on demand,
// its events turned into the caller's two actions. Exactly one of them runs per show.
class MobileAdsController : public Singleton<MobileAdsController> {
    ENGINE_CLASS(MobileAdsController, Singleton<MobileAdsController>)

    using Action = std::function<void()>;

    std::string androidAppID;
    std::string androidBannerID;
    std::string androidInterstitialID;
    std::string androidRewardedVideoID;
    std::string iosAppID;
    std::string iosBannerID;
    std::string iosInterstitialID;
    std::string iosRewardedVideoID;
    std::shared_ptr<ads::RewardedAd> rewardedAd;
    std::string rewardedVideoAdsID_Android;
    std::string rewardedVideoAdsID_iOS;
    Action onRewaredAdCompleted;
    Action onRewaredAdFailed;
    bool isWaitingRewardedAdLoadedToShow = false;
    bool isShowRewardedAdCompleted = false;

    void TakeIDs(const AdsController::BaseData& settings);
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(Action onComplete, Action onFail);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening() {}
    void HandleRewardedAdFailedToShow(const std::string& error);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

protected:
    void Start() override;

private:
    // Runs one of the show's actions and forgets both, so that a later event of the same advert (the next
    // load failing, say) cannot answer the finished show a second time.
    void Answer(bool completed);
};
