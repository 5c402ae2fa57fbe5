/*
 * Raises the initialised flag a settable delay after Initialize, through the delayed-call queue
 * that it also lends, with its live settings, to the adverts it creates.
 */
#include "platform/ads/MobileAds.h"

#include <utility>

namespace ads {

MobileAds::MobileAds(engine::World& world) : later_(world) {}

void MobileAds::Initialize(std::function<void()> onInit) {
    later_.Schedule(settings_.initSeconds, [this, onInit = std::move(onInit)] {
        // Set first, so that onInit already finds IsInitialized() true.
        initialized_ = true;
        if (onInit) onInit();
    });
}

std::shared_ptr<RewardedAd> MobileAds::CreateRewardedAd(const std::string& unitId) {
    ++adsCreated_;
    return std::make_shared<RewardedAd>(unitId, settings_, later_);
}

}  // namespace ads
