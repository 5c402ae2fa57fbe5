#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/json/Json.h"

// The advert settings, title data "AdsSetting", read once per login.
class AdsController : public Singleton<AdsController> {
    ENGINE_CLASS(AdsController, Singleton<AdsController>)

    using Action = std::function<void()>;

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

    // A missing or unreadable "AdsSetting" keeps the settings held and calls onFail.
    void GetBaseDataOnServer(Action onComplete, Action onFail);
};
