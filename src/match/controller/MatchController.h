#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldLocal.h"
#include "platform/realtime/Callbacks.h"

class CharacterControllerInMatch;

#define MATCH_GAME_MODES(X) X(Random, 0) X(FreeKilling, 1) X(TeamDeathmatch, 2)
#define MATCH_STATUSES(X) X(Ready, 0) X(Started, 1) X(Over, 2)

// The match controller of a PvP map scene. For now the class-wide fields that carry the battle choice and
// the bot flags from matchmaking into the map scene, and the roster the fighters ask about.
class MatchController : public realtime::Callbacks {
    ENGINE_CLASS(MatchController, realtime::Callbacks)

#define MATCH_ENUM_VALUE(name, value) name = value,
    enum class GameMode { MATCH_GAME_MODES(MATCH_ENUM_VALUE) };
    enum class Status { MATCH_STATUSES(MATCH_ENUM_VALUE) };
#undef MATCH_ENUM_VALUE

    static engine::WorldLocal<Status> status;
    static engine::WorldLocal<std::string> currentMapID;
    static engine::WorldLocal<GameMode> currentGameMode;
    static engine::WorldLocal<bool> useAI;
    static engine::WorldLocal<bool> isCreateAIFromStartMatch;

    // The spawn points, the match's fighters (players and bots) and this device's own fighter.
    std::vector<engine::Vector3> listSpawnPoint;
    std::vector<engine::Ref<CharacterControllerInMatch>> ListPlayer;
    engine::Ref<CharacterControllerInMatch> characterController;

    // The match controller of the loaded map scene, found by type and kept until it is gone; none outside
    // PvP map scenes.
    static MatchController* Instance();
    // Every fighter of the loaded scenes, most kills first; equal kills keep the scene's order.
    void GetListPlayer();
    // The first fighter of ListPlayer with that record id, or none.
    CharacterControllerInMatch* GetPlayerById(const std::string& characterID) const;

    static std::string_view GameModeName(GameMode mode);
    static std::string_view StatusName(Status status);
    // A mode from its name, or from its number when the text is one; none for anything else.
    static std::optional<GameMode> ParseGameMode(std::string_view text);
};
