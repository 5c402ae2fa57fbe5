#include "match/controller/MatchCalls.h"

engine::WorldLocal<MatchCalls> MatchCalls::current_;

MatchCalls& MatchCalls::Get() {
    return current_.Get();
}

void MatchCalls::ShowReadyAlert(Action onComplete) const {
    if (showReadyAlert)
        showReadyAlert(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void MatchCalls::ShowMatchOverAlert(Action onComplete) const {
    if (showMatchOverAlert)
        showMatchOverAlert(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void MatchCalls::AddFeedEvent(MatchEventsLog::EventType eventType,
                              const std::vector<std::string>& parameters) {
    if (MatchEventsLog* feed = MatchEventsLog::Find()) feed->AddEvent(eventType, parameters);
}
