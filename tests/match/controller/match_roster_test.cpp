// The roster the fighters, bots and screens ask about: kill order, places, teams and the two kill totals.
#include "MatchTest.h"
#include "support/WorldTest.h"

namespace matchtest {
namespace {

class RosterTest : public testsupport::WorldTest {
protected:
    // Each test starts with no fighter in the scene and adds its own. The controller is disabled,
    // so the tests call its methods directly and in the order they choose.
    RosterTest() {
        PrepareMatchWorld(world(), told, "me");
        // The controller without its set-up road: only the roster is asked here.
        match = world().CreateGameObject("MatchController")->AddComponent<MatchController>();
        match->set_enabled(false);
    }

    // A fighter in the scene with that id, team and kill count.
    Fighter* Add(const std::string& id, int team, int kills) {
        // The new record replaces whatever data the instantiated fighter came with, so kills and
        // team belong to this fighter alone. Stats needs an object of its own before Kills can be
        // set. The order of the Add calls is the scene order that decides between equal kills.
        Fighter* f = world().Instantiate("CharacterAIInMatchOffline")->GetComponent<Fighter>();
        auto record = std::make_shared<Fighter::CharacterDataInMatch>();
        record->ID = id;
        record->Team = team;
        record->Stats = std::make_shared<StatsDataController::StatsInMatch>();
        record->Stats->Kills = kills;
        f->data = record;
        return f;
    }

    Told told;
    MatchController* match = nullptr;
};

TEST_F(RosterTest, PlacesFollowTheKillOrderAndTheRankIconRule) {
    Add("a", 1, 2);
    Add("b", 1, 5);
    Add("c", 1, 2);
    Add("d", 1, 0);
    Add("e", 1, 1);
    match->GetListPlayer();
    std::vector<std::string> order;
    for (const auto& f : match->ListPlayer) order.push_back(f->data->ID);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c", "e", "d"}), order)
        << "equal kills keep the scene's order";

    struct Case {
        std::string id;
        bool condition;
        int rank;
    };
    // The order is b 5, a 2, c 2, e 1, d 0. Without the condition the place counts from 1, so e is
    // 4, while d has no kill and gets 0 instead of 5. The unknown id x gets 1. With the condition
    // and five fighters, first place still gives 1 but second and third give 0.
    const Case among5[] = {{"b", false, 1}, {"a", false, 2}, {"e", false, 4}, {"d", false, 0},
                           {"x", false, 1}, {"b", true, 1},  {"a", true, 0},  {"c", true, 0}};
    for (const Case& c : among5)
        EXPECT_EQ(c.rank, match->GetPlayerRank(c.id, c.condition)) << c.id << " " << c.condition;
    Add("f", 1, 0);
    match->GetListPlayer();
    EXPECT_EQ(2, match->GetPlayerRank("a", true)) << "second place shows its icon among six";
    EXPECT_EQ(0, match->GetPlayerRank("d", false)) << "no kill, no place";
}

TEST_F(RosterTest, TeamDeathmatchFillsTheSmallerTeamAndSumsTheKillsPerSide) {
    MatchController::currentGameMode = Mode::TeamDeathmatch;
    EXPECT_EQ(1, match->GetTeam()) << "the first fighter";
    Add("a", 1, 3);
    Add("b", 1, 1);
    Add("c", 2, 4);
    EXPECT_EQ(2, match->GetTeam()) << "2 : 1";
    Add("d", 2, 0);
    EXPECT_EQ(1, match->GetTeam()) << "a tie goes to team 1";

    // The own side is read from the player's record, not from a fighter in the roster. For team 2
    // the left total is 4 + 0 and the right 3 + 1. After the switch to team 1 and the new fighter
    // e, the left is 3 + 1 + 2 = 6 and the right stays 4.
    auto& own = *CharacterDataController::Instance()->currentCharacterDataInMatch;
    own.Team = 2;
    match->GetKills();
    EXPECT_EQ(4, match->totalKillsLeft);
    EXPECT_EQ(4, match->totalKillsRight);
    own.Team = 1;
    Add("e", 1, 2);
    match->GetKills();
    EXPECT_EQ(6, match->totalKillsLeft);
    EXPECT_EQ(4, match->totalKillsRight);
    std::vector<std::string> team2;
    for (Fighter* f : match->GetListPlayerByTeam(2)) team2.push_back(f->data->ID);
    EXPECT_EQ((std::vector<std::string>{"c", "d"}), team2);
}

TEST_F(RosterTest, FreeKillingGivesEachFighterANumberAndComparesWithTheBestOther) {
    MatchController::currentGameMode = Mode::FreeKilling;
    match->GetKills();
    EXPECT_EQ(0, match->totalKillsRight) << "no other fighter";
    Add("a", 0, 3);
    Add("b", 0, 7);
    const int team = match->GetTeam();
    // The bounds follow from two fighters in the scene, a number from 1 to 9998 and one more: 4 to
    // 10001.
    EXPECT_GE(team, 2 + 1 + 1);
    EXPECT_LE(team, 2 + 9998 + 1);
    match->GetKills();
    // The right total is the highest count among the others, 7, and not the sum of 10.
    EXPECT_EQ(7, match->totalKillsRight);
    EXPECT_EQ(0, match->totalKillsLeft) << "no own fighter yet";
}

TEST_F(RosterTest, AJoinBeforeTheOwnFighterExistsChangesNothing) {
    Add("a", 1, 0);
    match->PlayerJoinedMatch("a");
    EXPECT_TRUE(match->ListPlayer.empty());
    EXPECT_FALSE(log().Contains("Player Joined Match"));
}

}  // namespace
}  // namespace matchtest
