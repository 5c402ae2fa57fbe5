#pragma once

#include <string>

namespace ads {

// How the stand-in advert network behaves. Delays count the world's real time, so that adverts still
// answer while the game's time scale is 0.
struct AdSettings {
    // How a load ends: an advert, no advert to give (no fill), or an error (no network).
    enum class LoadOutcome { Loaded, NoFill, Fail };
    // How the player leaves a shown advert: watched to the reward, closed before it, or the advert could
    // not be shown at all.
    enum class ShowOutcome { Rewarded, ClosedEarly, FailToShow };

    float initSeconds = 0.2f;
    LoadOutcome load = LoadOutcome::Loaded;
    float loadSeconds = 0.5f;
    ShowOutcome show = ShowOutcome::Rewarded;
    // Time the player spends in the advert before the reward (or before closing it early).
    float watchSeconds = 2.0f;
    std::string noFillError = "No fill";
    std::string loadError = "Network error";
    std::string showError = "The advert could not be shown";
};

}  // namespace ads
