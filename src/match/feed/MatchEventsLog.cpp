/*
 * Turns match events, raised here through AddEvent or received as the remote call of that name,
 * into coloured lines under eventLogRoot. Awake loads the two templates and hooks up the call;
 * OnAddEventCall checks the arguments and then joins the local path in AddEvent. That method needs
 * the match's own fighter, frees a slot, has MakeLine resolve the ids and compose the text, and
 * gives the line a timed end. AddEventArgs and OnAddEventCall are two ends of one format and must
 * change together.
 */
#include "match/feed/MatchEventsLog.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "match/controller/MatchController.h"
#include "match/realtime/RealtimeConventions.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Text.h"

using localization::LocalizationManager;

namespace {

std::string Colored(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
}

// Used for the log text: the ids a and b give "[a, b]", an empty list gives "[]".
std::string IdList(const std::vector<std::string>& parameters) {
    std::string out;
    for (const std::string& p : parameters) out += (out.empty() ? "" : ", ") + p;
    return "[" + out + "]";
}

}  // namespace

const char* MatchEventsLog::EventTypeName(EventType type) {
    // The cases are generated from MATCH_EVENT_TYPES, so a new type gets its name without an edit
    // here. The empty text is left for a value cast from a number outside that list.
    switch (type) {
#define MATCH_EVENT_TYPE_CASE(name, value) \
    case EventType::name:                  \
        return #name;
        MATCH_EVENT_TYPES(MATCH_EVENT_TYPE_CASE)
#undef MATCH_EVENT_TYPE_CASE
    }
    return "";
}

std::optional<MatchEventsLog::EventType> MatchEventsLog::EventTypeOf(int32_t value) {
// The number is compared with the listed ones instead of being cast, so 7 gives none rather than
// an enum value for which MakeLine has no case.
#define MATCH_EVENT_TYPE_MATCH(name, number) \
    if (value == (number)) return EventType::name;
    MATCH_EVENT_TYPES(MATCH_EVENT_TYPE_MATCH)
#undef MATCH_EVENT_TYPE_MATCH
    return std::nullopt;
}

void MatchEventsLog::Awake() {
    pf_killedEnemyLog = world().LoadTemplate("MatchEventLog_KilledEnemy");
    pf_playerJoinedLeftLog = world().LoadTemplate("MatchEventLog_PlayerJoinedLeftMatch");
    realtimeView = gameObject()->GetComponent<realtime::View>();
    if (!realtimeView) realtimeView = gameObject()->AddComponent<realtime::View>();
    // BuildFeed makes this object by itself on the device, so the view takes an agreed constant as
    // its id; the remote call is addressed by it.
    realtimeView->set_viewID(RealtimeConventions::kMatchEventsLogViewID);
    realtimeView->OnCall(
        "AddEvent",
        engine::WhileAlive(this, [](MatchEventsLog* self, const realtime::Args& args,
                                    const realtime::CallInfo& info) { self->OnAddEventCall(args, info); }));
}

realtime::Args MatchEventsLog::AddEventArgs(EventType eventType, const std::vector<std::string>& parameters) {
    // The order is part of the format: first the type, read back as a realtime::Enum, then the
    // ids, read back as a list of texts.
    return {realtime::Value::Of(eventType), realtime::Value::ListOf(parameters)};
}

void MatchEventsLog::OnAddEventCall(const realtime::Args& args, const realtime::CallInfo& info) {
    // One bad part drops the whole event, with a warning that names the sender. AddEvent isn't
    // reached then, so no older line is pushed out.
    auto drop = [&](const std::string& why) {
        engine::Debug::LogWarning("MatchEventsLog: \"AddEvent\" from player " + std::to_string(info.sender) +
                                  " " + why + "; no line");
    };
    // Any argument count but two leaves both pointers null, so a wrong count and a wrong type end
    // in the same check.
    const realtime::Enum* type = args.size() == 2 ? args[0].Get<realtime::Enum>() : nullptr;
    const realtime::Value::List* list = args.size() == 2 ? args[1].Get<realtime::Value::List>() : nullptr;
    if (!type || !list) return drop("is not an event type and a list of ids");
    std::optional<EventType> eventType = EventTypeOf(type->value);
    if (!eventType) return drop("names no event type (" + std::to_string(type->value) + ")");
    std::vector<std::string> parameters;
    for (const realtime::Value& v : *list) {
        const std::string* id = v.Get<std::string>();
        if (!id) return drop("has an id that is not a text (" + v.DebugText() + ")");
        parameters.push_back(*id);
    }
    AddEvent(*eventType, parameters);
}

void MatchEventsLog::AddEvent(EventType eventType, const std::vector<std::string>& parameters) {
    MatchController* match = MatchController::Instance();
    CharacterControllerInMatch* own = match ? match->characterController.get() : nullptr;
    // Without an own fighter there is no id or team to choose colours by, so the event is dropped
    // without a warning and before a line is removed.
    if (!own) return;
    // Room is made before the event is looked at: an event that shows nothing still pushes the oldest out.
    MakeRoom();
    engine::GameObject* line = MakeLine(eventType, parameters, *own);
    if (!line) return;
    currentLogs.emplace_back(line);
    // The timed destroy doesn't take the entry out of currentLogs; MakeRoom allows for a listed
    // line that is already gone.
    world().Destroy(line, TimeShowOnScreen);
}

void MatchEventsLog::MakeRoom() {
    // Entries are counted, not visible lines: at five, the front one goes even if its line has
    // timed out, and the new line makes five again. One removal is enough because AddEvent, which
    // adds one entry at most, calls this first.
    if (currentLogs.size() < static_cast<size_t>(MaxEventOnScreen)) return;
    if (engine::GameObject* oldest = currentLogs.front().get()) world().Destroy(oldest);
    currentLogs.erase(currentLogs.begin());
}

engine::GameObject* MatchEventsLog::MakeLine(EventType eventType, const std::vector<std::string>& parameters,
                                             const CharacterControllerInMatch& own) {
    // A kill needs the killer and the victim, the other types one player. Further ids are ignored.
    const size_t needed = eventType == EventType::KilledEnemy ? 2 : 1;
    if (parameters.size() < needed) {
        engine::Debug::LogWarning(std::string("MatchEventsLog: ") + EventTypeName(eventType) + " needs " +
                                  std::to_string(needed) + " ids, got " + IdList(parameters) + "; no line");
        return nullptr;
    }
    // Players get no line for their own joining or leaving. A kill passes, so the own player can
    // appear in it as killer or victim.
    if (eventType != EventType::KilledEnemy && parameters[0] == own.data->ID) return nullptr;
    std::vector<const CharacterControllerInMatch*> named;
    for (size_t i = 0; i < needed; ++i) {
        // Every needed id is resolved before a line is created, so a failed lookup leaves nothing
        // half-built in the grid. The instance isn't checked again, since AddEvent took own from
        // it just before.
        const CharacterControllerInMatch* fighter = MatchController::Instance()->GetPlayerById(parameters[i]);
        if (!fighter) {
            engine::Debug::LogWarning(std::string("MatchEventsLog: ") + EventTypeName(eventType) +
                                      ": no fighter of the match has the id \"" + parameters[i] +
                                      "\"; no line");
            return nullptr;
        }
        named.push_back(fighter);
    }
    // Index 0 is the killer or the player who joined or left; index 1 exists for a kill only.
    auto name = [&](size_t i) { return Colored(ColorText(*named[i], own), named[i]->data->Name); };
    switch (eventType) {
        case EventType::PlayerLeftMatch:
            return NewLine(pf_playerJoinedLeftLog, name(0) + " left match");
        case EventType::PlayerJoinedMatch:
            return NewLine(pf_playerJoinedLeftLog,
                           name(0) + " " + LocalizationManager::GetTermTranslation("joined match"));
        case EventType::KilledEnemy:
            // If the own player kills an opponent, the line has a yellow name, the translated verb
            // in its own colour, and a red name.
            return NewLine(pf_killedEnemyLog, name(0) + "<color=#FF9900FF> " +
                                                  LocalizationManager::GetTermTranslation("killed") +
                                                  " </color>" + name(1));
    }
    return nullptr;
}

engine::GameObject* MatchEventsLog::NewLine(const engine::TemplatePtr& lineTemplate,
                                            const std::string& text) {
    engine::GameObject* line = Extension::AddChild(eventLogRoot.get(), lineTemplate);
    // No line comes back when the template builds nothing, as for a broken layout file. A line
    // that merely lacks its "Content" text is kept and shown, with a warning.
    if (!line) return nullptr;
    engine::GameObject* content = Extension::GetChildByName(line, "Content", true);
    ui::Text* label = content ? content->GetComponent<ui::Text>() : nullptr;
    if (label)
        label->set_text(text);
    else
        engine::Debug::LogWarning("MatchEventsLog: the line " + line->name() + " has no \"Content\" text");
    return line;
}

const std::string& MatchEventsLog::ColorText(const CharacterControllerInMatch& fighter,
                                             const CharacterControllerInMatch& own) {
    // The id is compared before the team: the own player shares the own team and would otherwise
    // come out green.
    if (fighter.data->ID == own.data->ID) return GameContrants::Colors::Yellow_Hex;
    return fighter.data->Team == own.data->Team ? GameContrants::Colors::Green_Hex
                                                : GameContrants::Colors::Red_Hex;
}
