#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdSettings.h"
#include "platform/ads/RewardedAd.h"
#include "platform/sdk/LaterCalls.h"

namespace engine {
class World;
}

namespace ads {

// The mobile advertising SDK of one world: `world.Module<ads::MobileAds>()`. It makes rewarded adverts per
// unit id; what they do follows the settings at the moment of each load and show.
class MobileAds {
public:
    explicit MobileAds(engine::World& world);
    MobileAds(const MobileAds&) = delete;
    MobileAds& operator=(const MobileAds&) = delete;

    AdSettings& settings() { return settings_; }

    // `onInit` runs in a later frame.
    void Initialize(std::function<void()> onInit);
    bool IsInitialized() const { return initialized_; }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId);
    // Adverts made so far (tests read them).
    int adsCreated() const { return adsCreated_; }

private:
    AdSettings settings_;
    sdk::LaterCalls later_;
    bool initialized_ = false;
    int adsCreated_ = 0;
};

}  // namespace ads
