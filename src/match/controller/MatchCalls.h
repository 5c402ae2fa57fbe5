#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/feed/MatchEventsLog.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldLocal.h"

// What the match controller tells the parts still built apart from it: the weapon picker, the results screen
// and the item pickups. Each sets its handler here for its world when it is there; a call without a handler
// does nothing. The in-match screens are called directly, found by type.
struct MatchCalls {
    using Action = std::function<void()>;

    // `WeaponSelectionDialog::Set`.
    Action setWeaponSelection;
    // `MatchOverDialog::Set`.
    Action setMatchOverDialog;
    // Places a pickup; without a handler `ItemShowInMatchController::SpawnItem` does.
    std::function<void(const std::string& itemID, engine::Vector3 position)> spawnItem;

    static MatchCalls& Get();

    // The feed's event on this device; nothing when the scene has no feed.
    static void AddFeedEvent(MatchEventsLog::EventType eventType, const std::vector<std::string>& parameters);

private:
    static engine::WorldLocal<MatchCalls> current_;
};
