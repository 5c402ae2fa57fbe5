#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/WorldLocal.h"

class CharacterControllerInMatch;
class MatchController;

// What the screens need of the match controller that it does not offer yet: the player roles with their
// name colours, the place of a player, the fighters of a team, the clock and the two kill totals. Swapped for
// MatchController::PlayerRole, MatchController::PlayerRoleColors, MatchController::GetPlayerRank,
// MatchController::GetListPlayerByTeam, MatchController::remainingTimeOfThisMatch and
// MatchController::GetKills with totalKillsLeft and totalKillsRight once the controller has them.
class MatchControllerStandIn {
public:
    // clang-format off
#define PLAYER_ROLES(X) \
    X(Me, 0)            \
    X(Teammate, 1)      \
    X(Enemy, 2)
    // clang-format on
#define PLAYER_ROLE_VALUE(name, value) name = value,
    enum class PlayerRole { PLAYER_ROLES(PLAYER_ROLE_VALUE) };
#undef PLAYER_ROLE_VALUE

    static engine::Color PlayerRoleColor(PlayerRole role);

    // The kills of a fighter's record; a record without its counts has none.
    static int KillsOf(const CharacterControllerInMatch& fighter);

    // On ListPlayer as last refreshed: 0 for a fighter without kills, else its place; 1 for an id that is not
    // in the list. With the rank condition only places 1, and 2 among at least 6 fighters, are kept.
    static int GetPlayerRank(const MatchController& match, const std::string& playerID,
                             bool onlyInRankCondition = false);
    // The fighters of ListPlayer of that team, most kills first (stable).
    static std::vector<CharacterControllerInMatch*> GetListPlayerByTeam(const MatchController& match,
                                                                        int team);

    // The match clock in seconds.
    static engine::WorldLocal<int> remainingTimeOfThisMatch;

    struct KillTotals {
        int left = 0;
        int right = 0;
    };
    // Refreshes ListPlayer, then the own side's total (left) and the other side's (right) by the game mode.
    static KillTotals GetKills(MatchController& match);
};
