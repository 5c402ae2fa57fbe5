#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/realtime/Value.h"
#include "platform/realtime/View.h"

class CharacterControllerInMatch;

// clang-format off
#define MATCH_EVENT_TYPES(X)   \
    X(KilledEnemy, 0)          \
    X(PlayerJoinedMatch, 1)    \
    X(PlayerLeftMatch, 2)
// clang-format on

// The short feed of a PvP match: a line when a fighter kills another, when a player joins and when one
// leaves; at most five lines, each for seven seconds. Belongs to the map scene; the other devices' kills
// arrive as "AddEvent" on its view, whose id is fixed.
class MatchEventsLog : public Singleton<MatchEventsLog> {
    ENGINE_CLASS(MatchEventsLog, Singleton<MatchEventsLog>)

public:
#define MATCH_EVENT_TYPE_ENUM(name, value) name = value,
    enum class EventType : int32_t { MATCH_EVENT_TYPES(MATCH_EVENT_TYPE_ENUM) };
#undef MATCH_EVENT_TYPE_ENUM
    static const char* EventTypeName(EventType type);
    // The type of that number; none for a number no type has.
    static std::optional<EventType> EventTypeOf(int32_t value);

    engine::Ref<engine::GameObject> eventLogRoot;
    static constexpr int MaxEventOnScreen = 5;
    static constexpr float TimeShowOnScreen = 7;
    engine::TemplatePtr pf_killedEnemyLog;
    engine::TemplatePtr pf_playerJoinedLeftLog;
    // Oldest first; a line gone after its seven seconds stays listed until it is pushed out.
    std::vector<engine::Ref<engine::GameObject>> currentLogs;
    engine::Ref<realtime::View> realtimeView;

    // Also the handler of the remote call "AddEvent". The ids are the fighters' record `ID`s: killer and
    // victim for a kill, the player for a join or a departure.
    void AddEvent(EventType eventType, const std::vector<std::string>& parameters);
    // The two arguments of "AddEvent" as they travel.
    static realtime::Args AddEventArgs(EventType eventType, const std::vector<std::string>& parameters);

    // The colour tag of a fighter as this device sees it: its own player yellow, teammates green, others red.
    static const std::string& ColorText(const CharacterControllerInMatch& fighter,
                                        const CharacterControllerInMatch& own);

protected:
    void Awake() override;

private:
    void OnAddEventCall(const realtime::Args& args, const realtime::CallInfo& info);
    // The line made for an event, or none when the event shows no line on this device.
    engine::GameObject* MakeLine(EventType eventType, const std::vector<std::string>& parameters,
                                 const CharacterControllerInMatch& own);
    engine::GameObject* NewLine(const engine::TemplatePtr& lineTemplate, const std::string& text);
    void MakeRoom();
};
