// An offline quick match on the device against bots, from the map scene's set-up to the match over, on a
// fixed clock.
#include <algorithm>

#include "MatchTest.h"
#include "platform/engine/GameObject.h"
#include "platform/pathgraph/Pathfinder.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/LocalService.h"
#include "progression/StatsDataController.h"
#include "support/WorldTest.h"

namespace matchtest {
namespace {

class OfflineMatchTest : public testsupport::WorldTest {
protected:
    OfflineMatchTest() {
        PrepareMatchWorld(world(), told, "Player_01");
        // The offline fallback of quick match: the room exists only on this device, which is its master.
        realtime::Client& client = realtime::Client::Install(world(), [s = service] { return s->Connect(); });
        client.set_offlineMode(true);
        realtime::RoomOptions room;
        room.maxPlayers = 10;
        room.properties = {{"RoomName", "2042"}, {"CurrentPlayers", "10"}, {"MaxPlayers", "10"}};
        EXPECT_TRUE(client.CreateRoom("2042", room));
        MatchController::currentMapID = "Map_City";
        MatchController::currentGameMode = Mode::TeamDeathmatch;
        MatchController::useAI = true;
        MatchController::isCreateAIFromStartMatch = true;
    }

    // The spawn points the map's graph gives: every 60th node reached from the centre, from the last back.
    std::vector<engine::Vector3> ExpectedSpawnPoints() {
        auto path = pathgraph::Pathfinder::Of(world()).StartConstantPath(
            world().Find("CenterPoint")->transform()->position(), MatchController::kSpawnPathCost);
        EXPECT_TRUE(RunUntil([&] { return path->isDone; }, 10));
        std::vector<engine::Vector3> out;
        for (int i = static_cast<int>(path->allNodes.size()) - 1; i >= 0; i -= 60)
            out.push_back(path->allNodes[static_cast<size_t>(i)].position);
        return out;
    }

    static bool AtOneOf(const engine::Vector3& p, const std::vector<engine::Vector3>& points) {
        return std::any_of(points.begin(), points.end(),
                           [&](const engine::Vector3& q) { return engine::Vector3::Distance(p, q) < 1e-3f; });
    }

    std::shared_ptr<realtime::LocalService> service = realtime::LocalService::Make();
    Told told;
};

TEST_F(OfflineMatchTest, RunsFromSetUpToTheMatchOverWithBotsClockItemsAndReports) {
    const int playedBefore = StatsDataController::PlayedMatchTimes();
    world().LoadScene("Map_City");
    Step(2);  // the scene loads, then starts
    MatchController* match = MatchController::Instance();
    ASSERT_TRUE(match);
    EXPECT_EQ(Status::Ready, *MatchController::status);
    EXPECT_EQ(15, EnergyDataController::Instance()->dataOnServer.CurrentEnegies) << "20 less the match's 5";
    EXPECT_EQ("2042", match->matchID);
    EXPECT_TRUE(log().Contains("useAI:True|130"));
    EXPECT_EQ(playedBefore + 1, StatsDataController::PlayedMatchTimes());
    EXPECT_EQ(129, match->remainingTimeOfThisMatch) << "the first tick runs at the scene start";

    // Spawn points from the path graph, then the opening bots at once, on teams 1, 2, 1, 2.
    const std::vector<engine::Vector3> expected = ExpectedSpawnPoints();
    ASSERT_TRUE(RunUntil([&] { return !match->listSpawnPoint.empty(); }, 10));
    ASSERT_GT(expected.size(), 1u);
    EXPECT_EQ(expected, match->listSpawnPoint);
    const std::vector<Fighter*> opening = Bots(world());
    ASSERT_GE(opening.size(), 2u);
    ASSERT_LE(opening.size(), 4u);
    for (size_t i = 0; i < opening.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i % 2) + 1, opening[i]->data->Team) << i;
        EXPECT_TRUE(AtOneOf(opening[i]->transform()->position(), expected));
    }

    // 2.5 s later the ready alert; when it closes the own fighter enters on the team with fewer fighters.
    RunFor(2.4f);
    EXPECT_FALSE(match->characterController);
    EXPECT_EQ(0, told.readyAlerts);
    RunFor(0.2f);
    ASSERT_TRUE(match->characterController);
    Fighter* me = match->characterController.get();
    EXPECT_EQ(1, told.readyAlerts);
    EXPECT_EQ(Status::Started, *MatchController::status);
    EXPECT_EQ(opening.size() % 2 == 1 ? 2 : 1, me->data->Team);
    EXPECT_EQ(CharacterDataController::Instance()->currentCharacterDataInMatch, me->data);
    EXPECT_TRUE(me->isMine);
    EXPECT_TRUE(AtOneOf(me->transform()->position(), expected));
    EXPECT_EQ(opening.size() + 1, match->ListPlayer.size());

    // The own fighter kills a bot of the other team: the roster puts it first.
    Fighter* victim = *std::find_if(opening.begin(), opening.end(),
                                    [&](Fighter* b) { return b->data->Team != me->data->Team; });
    Hit(victim, me->data->ID, me->data->Team, 100000);
    EXPECT_EQ(1, me->data->Stats->Kills);
    match->GetListPlayer();
    EXPECT_EQ(me, match->ListPlayer.front().get());
    EXPECT_EQ(1, match->GetPlayerRank(me->data->ID, false));
    match->GetKills();
    EXPECT_EQ(1, match->totalKillsLeft);
    EXPECT_EQ(0, match->totalKillsRight);

    // The clock runs down to the match over; bots join during play up to the table's limit.
    ASSERT_TRUE(RunUntil([] { return *MatchController::status == Status::Over; }, 130 * 30 + 30));
    EXPECT_EQ(0, match->remainingTimeOfThisMatch);
    ASSERT_EQ(130u, told.clockShown.size()) << "129 down to 0";
    for (size_t i = 0; i < told.clockShown.size(); ++i)
        EXPECT_EQ(129 - static_cast<int>(i), told.clockShown[i]);
    const std::vector<Fighter*> bots = Bots(world());
    EXPECT_GE(bots.size(), opening.size() + 2) << "at least two checks of 20 to 59 s in 127 s";
    EXPECT_LE(bots.size() + 1, 10u);

    // Item spawns every 10 to 19 s at spawn points, from the item table.
    ASSERT_GE(told.spawns.size(), 6u);
    EXPECT_LE(told.spawns.size(), 13u);
    for (size_t i = 0; i < told.spawns.size(); ++i) {
        const auto& s = told.spawns[i];
        EXPECT_TRUE(s.itemID == "Item_Health" || s.itemID == "Item_Shield" || s.itemID == "Item_Bomb")
            << s.itemID;
        EXPECT_TRUE(AtOneOf(s.at, expected));
        if (i == 0) continue;
        const double gap = s.time - told.spawns[i - 1].time;
        EXPECT_GT(gap, 9.9);
        EXPECT_LT(gap, 19.1);
    }

    // The match over: reports, results, card bonus, every fighter stopped.
    EXPECT_EQ(1, QuestProgress("DailyQuest_KillEnemy"));
    EXPECT_EQ(1, AchievementProgress("Achievement_KillEnemy"));
    EXPECT_EQ(1, QuestProgress("DailyQuest_CompleteMatch"));
    EXPECT_EQ(1, AchievementProgress("Achievement_CompleteMatch"));
    EXPECT_TRUE(ResultsFilled(world()));
    EXPECT_EQ(1, told.bonusLaidOut);
    EXPECT_EQ(1, told.matchOverAlerts);
    EXPECT_EQ(1, told.bonusShown);
    for (Fighter* f : world().FindObjectsOfType<Fighter>()) EXPECT_TRUE(f->lockedMove);

    // Afterwards nothing runs on, and a second match over changes nothing.
    const size_t spawns = told.spawns.size();
    RunFor(60);
    match->MatchOver();
    EXPECT_EQ(spawns, told.spawns.size());
    EXPECT_EQ(bots.size(), Bots(world()).size());
    EXPECT_EQ(130u, told.clockShown.size());
    EXPECT_EQ(0, match->remainingTimeOfThisMatch);
    EXPECT_EQ(1, QuestProgress("DailyQuest_CompleteMatch"));
    EXPECT_EQ(1, told.bonusShown);
}

}  // namespace
}  // namespace matchtest
