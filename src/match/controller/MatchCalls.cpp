/*
 * Keeps one set of handlers for each world and forwards feed events to the scene's feed, if any.
 */
#include "match/controller/MatchCalls.h"

engine::WorldLocal<MatchCalls> MatchCalls::current_;

MatchCalls& MatchCalls::Get() {
    return current_.Get();
}

void MatchCalls::AddFeedEvent(MatchEventsLog::EventType eventType,
                              const std::vector<std::string>& parameters) {
    if (MatchEventsLog* feed = MatchEventsLog::Find()) feed->AddEvent(eventType, parameters);
}
