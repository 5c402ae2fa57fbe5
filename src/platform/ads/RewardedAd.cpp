/*
 * Plays the life of one advert as delayed calls: LoadAd moves it from idle to loading to loaded or
 * failed, and Show uses up the loaded state and raises the events of the chosen ending. The
 * settings and the queue are held by reference and must outlive the advert.
 */
#include "platform/ads/RewardedAd.h"

#include <utility>

#include "platform/sdk/LaterCalls.h"

namespace ads {

RewardedAd::RewardedAd(std::string unitId, const AdSettings& settings, sdk::LaterCalls& later)
    : unitId_(std::move(unitId)), settings_(settings), later_(later) {}

void RewardedAd::Later(float seconds, std::function<void(RewardedAd&)> run) {
    // The queue holds the advert weakly, so a waiting call does not keep it alive. This needs an
    // advert owned by a shared_ptr; for another one the weak pointer is empty and the call does
    // nothing.
    std::weak_ptr<RewardedAd> weak = weak_from_this();
    later_.Schedule(seconds, [weak, run = std::move(run)] {
        if (std::shared_ptr<RewardedAd> ad = weak.lock()) run(*ad);
    });
}

void RewardedAd::LoadAd() {
    if (loaded_ || loading_) return;
    loading_ = true;
    // The outcome is fixed at the call, but an error text is read when the event fires.
    const AdSettings::LoadOutcome outcome = settings_.load;
    Later(settings_.loadSeconds, [outcome](RewardedAd& ad) {
        ad.loading_ = false;
        switch (outcome) {
            case AdSettings::LoadOutcome::Loaded:
                ad.loaded_ = true;
                Raise(ad.onAdLoaded);
                break;
            case AdSettings::LoadOutcome::NoFill:
                Raise(ad.onAdFailedToLoad, ad.settings_.noFillError);
                break;
            case AdSettings::LoadOutcome::Fail:
                Raise(ad.onAdFailedToLoad, ad.settings_.loadError);
                break;
        }
    });
}

void RewardedAd::Show() {
    if (!loaded_) {
        Later(0, [](RewardedAd& ad) { Raise(ad.onAdFailedToShow, "The advert is not loaded"); });
        return;
    }
    // Cleared before the outcome is looked at, so a failed show uses up the advert too and LoadAd
    // must run again.
    loaded_ = false;
    const AdSettings::ShowOutcome outcome = settings_.show;
    if (outcome == AdSettings::ShowOutcome::FailToShow) {
        Later(0, [](RewardedAd& ad) { Raise(ad.onAdFailedToShow, ad.settings_.showError); });
        return;
    }
    Later(0, [](RewardedAd& ad) { Raise(ad.onAdOpening); });
    Later(settings_.watchSeconds, [outcome](RewardedAd& ad) {
        // The reward comes before the close, so a close handler can already know whether it was
        // earned.
        if (outcome == AdSettings::ShowOutcome::Rewarded) Raise(ad.onUserEarnedReward);
        Raise(ad.onAdClosed);
    });
}

}  // namespace ads
