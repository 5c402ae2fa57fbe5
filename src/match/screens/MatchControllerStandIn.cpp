/*
 * Works out places, team lists and kill totals straight from the match's ListPlayer, without
 * keeping a copy of it. Every count is read through KillsOf, so sorting and totals treat a fighter
 * without a record alike. Only GetKills refreshes ListPlayer; the methods taking a const match use
 * it as it stands, so their answers are as current as the last refresh.
 */
#include "match/screens/MatchControllerStandIn.h"

#include <algorithm>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "match/controller/MatchController.h"
#include "progression/CharacterDataController.h"

namespace {
// The second place earns its medal only in a match this big.
constexpr size_t kFightersForSecondMedal = 6;
}  // namespace

engine::Color MatchControllerStandIn::PlayerRoleColor(PlayerRole role) {
    switch (role) {
        case PlayerRole::Me:
            return {1, 0.9215686f, 0.0156863f, 1};
        case PlayerRole::Teammate:
            return {0, 1, 0, 1};
        case PlayerRole::Enemy:
            return {1, 0, 0, 1};
    }
    // Reached only by a value outside the enum, such as a cast number.
    return engine::Color::white();
}

int MatchControllerStandIn::KillsOf(const CharacterControllerInMatch& fighter) {
    return fighter.data && fighter.data->Stats ? fighter.data->Stats->Kills : 0;
}

int MatchControllerStandIn::GetPlayerRank(const MatchController& match, const std::string& playerID,
                                          bool onlyInRankCondition) {
    int place = 1;
    for (size_t i = 0; i < match.ListPlayer.size(); ++i) {
        const CharacterControllerInMatch* fighter = match.ListPlayer[i].get();
        if (!fighter || !fighter->data || fighter->data->ID != playerID) continue;
        // Without kills there is no place, even for the fighter at the top of the list.
        if (KillsOf(*fighter) == 0) return 0;
        place = static_cast<int>(i) + 1;
        break;
    }
    if (!onlyInRankCondition) return place;
    if (place == 1) return 1;
    // With 5 entries in the list the second place gives 0, with 6 it gives 2.
    if (place == 2) return match.ListPlayer.size() >= kFightersForSecondMedal ? 2 : 0;
    return 0;
}

std::vector<CharacterControllerInMatch*> MatchControllerStandIn::GetListPlayerByTeam(
    const MatchController& match, int team) {
    std::vector<CharacterControllerInMatch*> list;
    for (const auto& fighter : match.ListPlayer)
        if (fighter && fighter->data && fighter->data->Team == team) list.push_back(fighter.get());
    std::stable_sort(list.begin(), list.end(),
                     [](const auto* a, const auto* b) { return KillsOf(*a) > KillsOf(*b); });
    return list;
}

engine::WorldLocal<int> MatchControllerStandIn::remainingTimeOfThisMatch{0};

MatchControllerStandIn::KillTotals MatchControllerStandIn::GetKills(MatchController& match) {
    match.GetListPlayer();
    const auto& own = *CharacterDataController::Instance()->currentCharacterDataInMatch;
    KillTotals totals;
    switch (*MatchController::currentGameMode) {
        case MatchController::GameMode::FreeKilling:
            // The right total is the best single rival, not a sum: 4 own kills against rivals with
            // 7 and 2 give 4 to 7.
            for (const auto& fighter : match.ListPlayer)
                if (fighter && fighter->data && fighter->data->ID != own.ID)
                    totals.right = std::max(totals.right, KillsOf(*fighter));
            if (match.characterController) totals.left = KillsOf(*match.characterController);
            break;
        case MatchController::GameMode::TeamDeathmatch: {
            // Indexed by team number, so slot 0 stays unused. With 12 kills for team 1 and 9 for
            // team 2, a player of team 2 gets left 9 and right 12; an own team that is neither
            // leaves both totals at 0.
            int team[3] = {0, 0, 0};
            for (const auto& fighter : match.ListPlayer)
                if (fighter && fighter->data && (fighter->data->Team == 1 || fighter->data->Team == 2))
                    team[fighter->data->Team] += KillsOf(*fighter);
            if (own.Team == 1) totals = {team[1], team[2]};
            if (own.Team == 2) totals = {team[2], team[1]};
            break;
        }
        default:
            break;
    }
    return totals;
}
