#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/LaterCalls.h"

namespace engine {
class World;
}

namespace ads {

// How a shown video ends.
// clang-format off
#define ARENA_VIDEO_SHOW_RESULTS(X) \
    X(Finished) \
    X(Skipped) \
    X(Failed)
// clang-format on

enum class ShowResult {
#define ARENA_ENUM_MEMBER(name) name,
    ARENA_VIDEO_SHOW_RESULTS(ARENA_ENUM_MEMBER)
#undef ARENA_ENUM_MEMBER
};
std::string_view NameOf(ShowResult result);

// The second video-advert service of one world: `world.Module<ads::VideoAds>()`. A placement is ready once
// the service is initialised (unless the settings say it has none); a show ends with its result in a later
// frame.
class VideoAds {
public:
    struct Settings {
        bool hasAds = true;
        ShowResult result = ShowResult::Finished;
        // Time the player spends in a video; delays count the world's real time.
        float watchSeconds = 2.0f;
        float initSeconds = 0.2f;
    };

    explicit VideoAds(engine::World& world);
    VideoAds(const VideoAds&) = delete;
    VideoAds& operator=(const VideoAds&) = delete;

    Settings& settings() { return settings_; }

    void Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool IsReady(const std::string& placementId) const;
    void Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback);

private:
    Settings settings_;
    sdk::LaterCalls later_;
    std::string gameId_;
    bool initialized_ = false;
};

}  // namespace ads
