#include "match/controller/MatchController.h"

#include <charconv>

engine::WorldLocal<MatchController::Status> MatchController::status{MatchController::Status::Ready};
engine::WorldLocal<std::string> MatchController::currentMapID{std::string("Map_City")};
engine::WorldLocal<MatchController::GameMode> MatchController::currentGameMode{
    MatchController::GameMode::FreeKilling};
engine::WorldLocal<bool> MatchController::useAI{false};
engine::WorldLocal<bool> MatchController::isCreateAIFromStartMatch{false};

std::string_view MatchController::GameModeName(GameMode mode) {
    switch (mode) {
#define MATCH_NAME_CASE(name, value) \
    case GameMode::name:             \
        return #name;
        MATCH_GAME_MODES(MATCH_NAME_CASE)
#undef MATCH_NAME_CASE
    }
    return "";
}

std::string_view MatchController::StatusName(Status s) {
    switch (s) {
#define MATCH_NAME_CASE(name, value) \
    case Status::name:               \
        return #name;
        MATCH_STATUSES(MATCH_NAME_CASE)
#undef MATCH_NAME_CASE
    }
    return "";
}

std::optional<MatchController::GameMode> MatchController::ParseGameMode(std::string_view text) {
#define MATCH_PARSE_NAME(name, value) \
    if (text == #name) return GameMode::name;
    MATCH_GAME_MODES(MATCH_PARSE_NAME)
#undef MATCH_PARSE_NAME
    int number = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, number).ptr != end) return std::nullopt;
#define MATCH_PARSE_NUMBER(name, value) \
    if (number == value) return GameMode::name;
    MATCH_GAME_MODES(MATCH_PARSE_NUMBER)
#undef MATCH_PARSE_NUMBER
    return std::nullopt;
}
