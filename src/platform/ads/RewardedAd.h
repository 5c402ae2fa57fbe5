#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdSettings.h"

namespace sdk {
class LaterCalls;
}

namespace ads {

// One rewarded advert of a unit: loaded once, shown once. Every event runs in a later frame than the call
// that caused it; an advert that is gone raises nothing.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    using Event = std::function<void()>;
    using ErrorEvent = std::function<void(const std::string&)>;

    RewardedAd(std::string unitId, const AdSettings& settings, sdk::LaterCalls& later);

    Event onAdLoaded;
    ErrorEvent onAdFailedToLoad;
    Event onAdOpening;
    ErrorEvent onAdFailedToShow;
    Event onUserEarnedReward;
    Event onAdClosed;

    const std::string& unitId() const { return unitId_; }
    void LoadAd();
    bool IsLoaded() const { return loaded_; }
    bool IsLoading() const { return loading_; }
    // Shows a loaded advert; one that is not loaded fails to show.
    void Show();

private:
    void Later(float seconds, std::function<void(RewardedAd&)> run);
    static void Raise(const Event& e) {
        if (e) e();
    }
    static void Raise(const ErrorEvent& e, const std::string& error) {
        if (e) e(error);
    }

    std::string unitId_;
    const AdSettings& settings_;
    sdk::LaterCalls& later_;
    bool loaded_ = false;
    bool loading_ = false;
};

}  // namespace ads
