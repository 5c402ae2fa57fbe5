/*
 * Shows a video for one zone and reports the result through two stored actions, each emptied as it
 * runs. ShowAd stores the actions and checks readiness; the service's result later arrives in
 * AdCallbackhandler, where Finished leads to onComplete and other results to onFail.
 */
#include "core/services/VideoAdsController.h"

#include <utility>

#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"

void VideoAdsController::Start() {
    world().Module<ads::VideoAds>().Initialize(androidGameID, false);
}

void VideoAdsController::RunOnce(Action& slot) {
    Action action = std::move(slot);
    // Emptied before the call, so the action may store a successor in the same slot.
    slot = nullptr;
    if (action) action();
}

void VideoAdsController::ShowAd(Action complete, Action fail) {
    if (complete) onComplete = std::move(complete);
    if (fail) onFail = std::move(fail);
    if (!isReady()) {
        engine::Debug::Log("Video ads: the video of \"" + zone + "\" is not ready");
        // Failure is reported inside the ShowAd call itself; onComplete stays stored for a later
        // show.
        RunOnce(onFail);
        return;
    }
    engine::Debug::Log("Video ads: show the video of \"" + zone + "\"");
    // The flag stays up after a finished video; left so, it would keep a later unfinished one from
    // running onFail.
    isFinished = false;
    world().Module<ads::VideoAds>().Show(
        zone, engine::WhileAlive(this, [](VideoAdsController* self, ads::ShowResult result) {
            self->AdCallbackhandler(result);
        }));
}

void VideoAdsController::AdCallbackhandler(ads::ShowResult result) {
    if (result == ads::ShowResult::Finished) {
        engine::Debug::Log("Video ads: the video was watched to its end");
        isFinished = true;
        RunOnce(onComplete);
    } else {
        engine::Debug::Log("Video ads: the video ended " + std::string(ads::NameOf(result)));
    }
    if (!isFinished) {
        RunOnce(onFail);
        isFinished = false;
    }
}

void VideoAdsController::EventAd() {
    // Counts as completion without looking at a show result; a repeated call finds the slot empty
    // and does nothing.
    RunOnce(onComplete);
}

bool VideoAdsController::isReady() {
    return world().Module<ads::VideoAds>().IsReady(zone);
}
