#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/feed/MatchEventsLog.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldLocal.h"

// What the match controller tells the parts that are built apart from it: the in-match screen, the weapon
// picker, the results screen, the card bonus and the item pickups. Each sets its handler here for its world
// when it is there. Without the screen the ready alert and the match-over alert run their continuations at
// once, so a match runs headless; any other call without a handler does nothing.
struct MatchCalls {
    using Action = std::function<void()>;

    // The in-match screen (`UIMatchController`).
    Action firstSetListPlayers;
    Action setMiniMap;
    Action setMatchStats;
    std::function<void(int seconds)> setTimeRemaining;
    std::function<void(bool isShow)> showRespawning;
    // Shows the ready countdown and runs the action when it closes.
    std::function<void(Action onComplete)> showReadyAlert;
    // Shows the match-over alert and runs the action when it has hidden itself.
    std::function<void(Action onComplete)> showMatchOverAlert;
    // `PickRandomBonusRewardDialog::Set` and `::Show`.
    Action setBonusRewards;
    Action showBonusRewards;
    // Places a pickup; without a handler `ItemShowInMatchController::SpawnItem` does.
    std::function<void(const std::string& itemID, engine::Vector3 position)> spawnItem;

    static MatchCalls& Get();

    // The screen's calls, each doing nothing without its handler.
    void FirstSetListPlayers() const { Run(firstSetListPlayers); }
    void SetMiniMap() const { Run(setMiniMap); }
    void SetMatchStats() const { Run(setMatchStats); }
    void SetTimeRemaining(int seconds) const {
        if (setTimeRemaining) setTimeRemaining(seconds);
    }
    void ShowReadyAlert(Action onComplete) const;
    void ShowMatchOverAlert(Action onComplete) const;

    // The feed's event on this device; nothing when the scene has no feed.
    static void AddFeedEvent(MatchEventsLog::EventType eventType, const std::vector<std::string>& parameters);

private:
    static void Run(const Action& action) {
        if (action) action();
    }
    static engine::WorldLocal<MatchCalls> current_;
};
