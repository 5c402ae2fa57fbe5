#include "match/controller/MatchCalls.h"

#include "match/realtime/RealtimeConventions.h"
#include "platform/engine/World.h"
#include "platform/realtime/Registry.h"
#include "platform/realtime/View.h"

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

void MatchCalls::AddFeedEvent(int eventType, const std::vector<std::string>& parameters) {
    engine::World& world = engine::World::CurrentOrFail();
    realtime::View* feed =
        world.Module<realtime::Registry>().Find(RealtimeConventions::kMatchEventsLogViewID);
    if (!feed) return;
    feed->RunCall("AddEvent",
                  {realtime::Value(realtime::Enum{eventType}), realtime::Value::ListOf(parameters)},
                  realtime::CallInfo{});
}
