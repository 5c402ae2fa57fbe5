#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/feed/MatchEventsLog.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldLocal.h"

// Where the match controller's item spawns go (a test may catch them here), and its feed lines. The
// screens, the weapon picker and the results screen are called directly, found by type.
struct MatchCalls {
    using Action = std::function<void()>;

    // Places a pickup; without a handler `ItemShowInMatchController::SpawnItem` does.
    std::function<void(const std::string& itemID, engine::Vector3 position)> spawnItem;

    static MatchCalls& Get();

    // The feed's event on this device; nothing when the scene has no feed.
    static void AddFeedEvent(MatchEventsLog::EventType eventType, const std::vector<std::string>& parameters);

private:
    static engine::WorldLocal<MatchCalls> current_;
};
