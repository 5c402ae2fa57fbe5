/*
 * Loads the advert settings and decides from them, the player's counters and the player's country
 * whether an advert is due. Until the settings have been read both show flags are false, so the
 * match and menu checks say no. Loading and showing are left to MobileAdsController.
 */
#include "core/services/AdsController.h"

#include <algorithm>
#include <utility>

#include "core/services/MobileAdsController.h"
#include "progression/CharacterDataController.h"
#include "progression/DataControllerSupport.h"
#include "progression/StatsDataController.h"

void AdsController::GetBaseDataOnServer(Action onComplete, Action onFail) {
    DataControllerSupport::ReadTitleData(
        this, KEYBASEDATAONSERVER, &AdsController::baseData,
        [onComplete, self = engine::Ref<AdsController>(this)] {
            // The ids go in before the load starts. If this object is gone by then, only this step
            // is skipped; the load and the caller's action still run.
            if (self) MobileAdsController::Instance()->TakeIDs(self->baseData);
            MobileAdsController::Instance()->CreateAndLoadRewardedAd();
            DataControllerSupport::Call(onComplete);
        },
        std::move(onFail));
}

void AdsController::ShowRewardedVideo(Action onComplete, Action onFail) {
    MobileAdsController::Instance()->ShowRewardedAd(std::move(onComplete), std::move(onFail));
}

bool AdsController::AvailableCountry() {
    const auto& countries = baseData.AvailableCountries;
    // An empty list means no country limit.
    if (countries.empty()) return true;
    const std::string& code = CharacterDataController::Instance()->currentCharacterData.CountryCode;
    return std::find(countries.begin(), countries.end(), code) != countries.end();
}

// The design tables must give divisors of 1 or more; a 0 reads as "never" rather than a fault.
bool AdsController::IsOnRhythm(int count, int divisor) {
    // With a divisor of 3 the counts 0, 3 and 6 pass and 4 doesn't. The divisor is tested first,
    // so the remainder is never taken by 0.
    return divisor > 0 && count % divisor == 0;
}

bool AdsController::IsShowAdsAfterMatchCompleted() {
    return baseData.ShowAdsAfterCompleteMatch &&
           IsOnRhythm(StatsDataController::PlayedMatchTimes(), baseData.Frequency) && AvailableCountry();
}

bool AdsController::CheckAndShowAdsAfterMatchCompleted() {
    if (!IsShowAdsAfterMatchCompleted()) return false;
    ShowRewardedVideo(nullptr, nullptr);
    return true;
}

bool AdsController::CheckAndShowAdsInMenu() {
    return baseData.ShowAdsInMenu && AvailableCountry() &&
           IsOnRhythm(StatsDataController::OpenMenuTimes(), baseData.FrequencyShowAdsInMenu);
}
