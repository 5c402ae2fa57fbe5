#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/json/Json.h"

// The advert settings from title data "AdsSetting", the country and frequency rules, and the one way to
// show a rewarded video: callers learn only whether the player watched it to its reward.
class AdsController : public Singleton<AdsController> {
    ENGINE_CLASS(AdsController, Singleton<AdsController>)

    using Action = std::function<void()>;

    // Title data "AdsSetting".
    struct BaseData {
        bool ShowAdsAfterCompleteMatch = false;
        int Frequency = 0;
        bool ShowAdsInMenu = false;
        int FrequencyShowAdsInMenu = 0;
        bool ShowAdsWhenOpenBox = false;
        bool ShowGetFreeGemOfferWallButton = false;
        std::vector<int> GemGetWhenWatchVideoAd{1, 1, 1, 2, 2, 3};
        std::string Network = "MobileAds";
        std::vector<std::string> AvailableCountries;
        std::string androidAppID;
        std::string androidBannerID;
        std::string androidInterstitialID;
        std::string androidRewardedVideoID;
        std::string iosAppID;
        std::string iosBannerID;
        std::string iosInterstitialID;
        std::string iosRewardedVideoID;
        JSON_RECORD(BaseData, JSON_FIELD(ShowAdsAfterCompleteMatch, ToBool), JSON_FIELD(Frequency, ToInt),
                    JSON_FIELD(ShowAdsInMenu, ToBool), JSON_FIELD(FrequencyShowAdsInMenu, ToInt),
                    JSON_FIELD(ShowAdsWhenOpenBox, ToBool), JSON_FIELD(ShowGetFreeGemOfferWallButton, ToBool),
                    JSON_FIELD(GemGetWhenWatchVideoAd, ToListInt), JSON_FIELD(Network, ToString),
                    JSON_FIELD(AvailableCountries, ToListString), JSON_FIELD(androidAppID, ToString),
                    JSON_FIELD(androidBannerID, ToString), JSON_FIELD(androidInterstitialID, ToString),
                    JSON_FIELD(androidRewardedVideoID, ToString), JSON_FIELD(iosAppID, ToString),
                    JSON_FIELD(iosBannerID, ToString), JSON_FIELD(iosInterstitialID, ToString),
                    JSON_FIELD(iosRewardedVideoID, ToString))
    };

    static inline const std::string KEYBASEDATAONSERVER = "AdsSetting";

    BaseData baseData;

    // Reads the settings, hands the ids to the advert wrapper and starts loading the first advert.
    void GetBaseDataOnServer(Action onComplete, Action onFail);
    void ShowRewardedVideo(Action onComplete, Action onFail);
    bool AvailableCountry();
    bool IsShowAdsAfterMatchCompleted();
    bool CheckAndShowAdsAfterMatchCompleted();
    bool CheckAndShowAdsInMenu();
    void ShowInterstitialAd() {}

    // Whether `count` falls on the rhythm of `divisor`; a divisor of 0 or less never does.
    static bool IsOnRhythm(int count, int divisor);
};
