#include "match/controller/MatchController.h"

#include <algorithm>
#include <charconv>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "platform/engine/World.h"

engine::WorldLocal<MatchController::Status> MatchController::status{MatchController::Status::Ready};
engine::WorldLocal<std::string> MatchController::currentMapID{std::string("Map_City")};
engine::WorldLocal<MatchController::GameMode> MatchController::currentGameMode{
    MatchController::GameMode::FreeKilling};
engine::WorldLocal<bool> MatchController::useAI{false};
engine::WorldLocal<bool> MatchController::isCreateAIFromStartMatch{false};

MatchController* MatchController::Instance() {
    static engine::WorldLocal<engine::Ref<MatchController>> instance;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::Ref<MatchController>& slot = instance.Get();
    if (!slot) slot = world->FindObjectOfType<MatchController>();
    return slot.get();
}

void MatchController::GetListPlayer() {
    std::vector<CharacterControllerInMatch*> found =
        engine::World::CurrentOrFail().FindObjectsOfType<CharacterControllerInMatch>();
    auto kills = [](const CharacterControllerInMatch* f) {
        return f->data->Stats ? f->data->Stats->Kills : 0;
    };
    std::stable_sort(
        found.begin(), found.end(),
        [&](CharacterControllerInMatch* a, CharacterControllerInMatch* b) { return kills(a) > kills(b); });
    ListPlayer.assign(found.begin(), found.end());
}

CharacterControllerInMatch* MatchController::GetPlayerById(const std::string& characterID) const {
    for (const auto& player : ListPlayer)
        if (player && player->data->ID == characterID) return player.get();
    return nullptr;
}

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
