#pragma once

#include <functional>
#include <string>

#include "core/framework/Singleton.h"
#include "platform/ads/VideoAds.h"

// The wrapper of the second video-advert service, with the same two actions as the rewarded video. Nothing
// in the game shows through it; a scene may hold it.
class VideoAdsController : public Singleton<VideoAdsController> {
    ENGINE_CLASS(VideoAdsController, Singleton<VideoAdsController>)

    using Action = std::function<void()>;

    Action onComplete;
    Action onFail;
    bool isFinished = false;
    std::string androidGameID = "arena-video-android";
    std::string iosGameID = "arena-video-ios";
    std::string zone = "rewardedVideo";

    // A missing action keeps the one given before.
    void ShowAd(Action onComplete, Action onFail);
    void AdCallbackhandler(ads::ShowResult result);
    void EventAd();
    bool isReady();

protected:
    void Start() override;

private:
    static void RunOnce(Action& slot);
};
