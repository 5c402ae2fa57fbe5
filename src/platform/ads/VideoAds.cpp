/*
 * Answers video shows with the result set in the settings, after a delay counted by the
 * delayed-call queue. Initialize must have taken effect before a placement is ready.
 */
#include "platform/ads/VideoAds.h"

#include <utility>

namespace ads {

std::string_view NameOf(ShowResult result) {
    switch (result) {
#define ARENA_NAME_CASE(name) \
    case ShowResult::name:    \
        return #name;
        ARENA_VIDEO_SHOW_RESULTS(ARENA_NAME_CASE)
#undef ARENA_NAME_CASE
    }
    // Reached only by a value outside the list, since the macro makes a case for every listed
    // result.
    return "Unknown";
}

VideoAds::VideoAds(engine::World& world) : later_(world) {}

void VideoAds::Initialize(const std::string& gameId, bool /*testMode*/) {
    gameId_ = gameId;
    later_.Schedule(settings_.initSeconds, [this] { initialized_ = true; });
}

bool VideoAds::IsReady(const std::string& placementId) const {
    return initialized_ && settings_.hasAds && !placementId.empty();
}

void VideoAds::Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback) {
    // The result is fixed now: a show before initialisation ends as Failed even if the service
    // becomes ready meanwhile. Failed waits 0 seconds, while Finished waits the default 2.
    const ShowResult result = IsReady(placementId) ? settings_.result : ShowResult::Failed;
    const float seconds = result == ShowResult::Failed ? 0 : settings_.watchSeconds;
    later_.Schedule(seconds, [result, callback = std::move(resultCallback)] {
        if (callback) callback(result);
    });
}

}  // namespace ads
