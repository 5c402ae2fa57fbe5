// An offline quick match on the device against bots, from the map scene's set-up to the match over, on a
// fixed clock.
#include <algorithm>

#include "MatchTest.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/items/CombatTemplates.h"
#include "core/framework/Extension.h"
#include "core/ui/UiResources.h"
#include "match/screens/CardBonus.h"
#include "match/screens/MatchScreenResources.h"
#include "match/screens/PlayerRows.h"
#include "match/screens/ReadyCountdowns.h"
#include "match/screens/UIMatchController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/minimap/MapCanvas.h"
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

    // 2.5 s later the ready phase; without the screens the own fighter enters at once, on the team with
    // fewer fighters.
    RunFor(2.4f);
    EXPECT_FALSE(match->characterController);
    RunFor(0.2f);
    ASSERT_TRUE(match->characterController);
    Fighter* me = match->characterController.get();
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
    for (Fighter* f : world().FindObjectsOfType<Fighter>()) EXPECT_TRUE(f->lockedMove);

    // Afterwards nothing runs on, and a second match over changes nothing.
    const size_t spawns = told.spawns.size();
    const int expPaid = CharacterDataController::Instance()->dataOnServer.EXP;
    RunFor(60);
    match->MatchOver();
    EXPECT_EQ(spawns, told.spawns.size());
    EXPECT_EQ(bots.size(), Bots(world()).size());
    EXPECT_EQ(0, match->remainingTimeOfThisMatch);
    EXPECT_EQ(1, QuestProgress("DailyQuest_CompleteMatch"));
    EXPECT_EQ(expPaid, CharacterDataController::Instance()->dataOnServer.EXP) << "the results paid once";
}

// Half a frame and more of slack around the times of the timelines.
constexpr float kSlack = 0.05f;

// The same offline match with the screens placed in the map scene, as the game plays it.
class OfflineMatchWithScreensTest : public OfflineMatchTest {
protected:
    OfflineMatchWithScreensTest() {
        RegisterUiResources();
        // In this world only: the headless matches of the other tests stay without screens.
        RegisterMatchScreenResources(world().resources());
        EXPECT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        auto& bonus = MatchDataController::Instance()->baseData.bonusRewardsInMatchOver;
        bonus.TotalRewards = 5;
        bonus.MaxRewardCanPick = 1;
        bonus.RandomPickRewards = {{1}, {{"Gold", 100, {50}}}};
        bonus.RandomRemainingRewards = {{1}, {{"Gem", 100, {7}}}};
    }
    static std::vector<engine::GameObject*> Children(engine::GameObject* go) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : go->transform()->children())
            if (!t->gameObject()->IsPendingDestroy()) out.push_back(t->gameObject());
        return out;
    }
    static engine::GameObject* Main(engine::Component* c) {
        return Extension::GetChildByName(c->gameObject(), "Main", true);
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    int TeamKills(int team) {
        int kills = 0;
        for (Fighter* f : world().FindObjectsOfType<Fighter>())
            if (f->data->Team == team) kills += f->data->Stats->Kills;
        return kills;
    }
};

TEST_F(OfflineMatchWithScreensTest, ReadyCountdownClockKillsRespawnMatchOverAlertAndCardBonusKeepTheirTimes) {
    world().LoadScene("Map_City");
    Step(2);
    MatchController* match = MatchController::Instance();
    UIMatchController* screen = UIMatchController::Find();
    auto* ready = world().FindObjectOfType<ReadyDialog>(true);
    auto* bonus = world().FindObjectOfType<PickRandomBonusRewardDialog>(true);
    ASSERT_TRUE(match && screen && ready && bonus);
    ASSERT_TRUE(world().FindObjectOfType<minimap::MapCanvas>(true));
    ASSERT_TRUE(world().Find("ItemMarkInMap", true));
    const auto& a = screen->assignObjects;
    EXPECT_EQ("2:09", a.timeRemaining->text()) << "the first tick runs at the scene start";
    EXPECT_EQ("2042", a.matchID->text());

    // One button per item of the table, each filled with its id and the count the player holds.
    const std::vector<engine::GameObject*> buttons = Children(a.listItemInMatchRoot.get());
    ASSERT_EQ(3u, buttons.size());
    const char* const ids[] = {"Item_Health", "Item_Shield", "Item_Bomb"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = buttons[i]->GetComponent<ItemInMatchUI>();
        ASSERT_TRUE(button);
        EXPECT_EQ(ids[i], button->itemID);
        EXPECT_EQ("0", button->assignObjects.quantity->text());
        EXPECT_TRUE(button->isDisabled) << "the match starts with no item held";
    }

    // The ready countdown 2.5 s after the spawn points: 3, 2, 1, "GO!!!", then the own fighter at 4.2 s.
    ASSERT_TRUE(RunUntil([&] { return !match->listSpawnPoint.empty(); }, 10));
    RunFor(2.5f - kSlack);
    EXPECT_FALSE(Shown(Main(ready)));
    RunFor(2 * kSlack);
    ASSERT_TRUE(Shown(Main(ready)));
    EXPECT_NE(std::string::npos, ready->assignObjects.matchID->text().find("2042"));
    EXPECT_EQ(5u, Children(ready->assignObjects.listPlayerLeftRoot.get()).size())
        << "half of 10, empty rows too";
    EXPECT_EQ(5u, Children(ready->assignObjects.listPlayerRightRoot.get()).size());
    for (const char* count : {"3", "2", "1", "GO!!!"}) {
        EXPECT_EQ(count, ready->assignObjects.timeRemaining->text());
        EXPECT_FALSE(match->characterController) << count;
        RunFor(1);
    }
    RunFor(0.2f - 2 * kSlack);
    EXPECT_FALSE(match->characterController);
    RunFor(2 * kSlack);
    ASSERT_TRUE(match->characterController);
    EXPECT_FALSE(Shown(Main(ready))) << "closed";
    Fighter* me = match->characterController.get();
    EXPECT_EQ(UIMatchController::ClockText(match->remainingTimeOfThisMatch), a.timeRemaining->text());
    EXPECT_FALSE(screen->listPlayerInGameMatchItems.empty());

    // A kill: the pop-up and the kill totals of the own side.
    Fighter* victim = nullptr;
    for (Fighter* bot : Bots(world()))
        if (bot->data->Team != me->data->Team && bot->action != Fighter::Actions::Dead) victim = bot;
    ASSERT_TRUE(victim);
    Hit(victim, me->data->ID, me->data->Team, 100000);
    EXPECT_EQ(std::to_string(TeamKills(me->data->Team)), a.killedCountLeft->text());
    EXPECT_EQ(std::to_string(TeamKills(victim->data->Team)), a.killedCountRight->text());
    const std::vector<engine::GameObject*> popUps = Children(a.killedDeadAlertRoot.get());
    ASSERT_FALSE(popUps.empty());
    EXPECT_EQ(victim->data->Name,
              popUps.back()->GetComponent<KilledEnemyAndDeadAlert>()->assignObjects.enemyName->text());

    // The own death: the respawn bar counts the match table's 5 s, then the fighter is back and it closes.
    Hit(me, victim->data->ID, victim->data->Team, 100000);
    ASSERT_EQ(Fighter::Actions::Dead, me->action);
    Step();
    EXPECT_TRUE(Shown(a.respawningRemainingTime->gameObject()));
    EXPECT_EQ("5", a.respawningRemainingTime->text());
    RunFor(2);
    EXPECT_EQ("3", a.respawningRemainingTime->text());
    RunFor(3 + kSlack - 2 * testsupport::kFrameTime);
    EXPECT_NE(Fighter::Actions::Dead, me->action);
    EXPECT_EQ("0", a.respawningRemainingTime->text());
    RunFor(0.5f);
    EXPECT_FALSE(Shown(a.respawningRemainingTime->gameObject()));

    // The clock as the master's value arrives; at 0 the match-over alert for 1.7 s, then the card bonus.
    match->GetRemainingTime(3);
    EXPECT_EQ("0:03", a.timeRemaining->text());
    ASSERT_TRUE(RunUntil([] { return *MatchController::status == Status::Over; }, 5 * 30));
    EXPECT_EQ("0:00", a.timeRemaining->text());
    EXPECT_TRUE(a.matchOverAlert->activeSelf());
    EXPECT_FALSE(a.respawningRoot->activeSelf());
    EXPECT_EQ(5u, bonus->listRewardItem.size()) << "laid out at the match over";
    RunFor(1.7f - kSlack);
    EXPECT_TRUE(a.matchOverAlert->activeSelf());
    EXPECT_FALSE(Shown(Main(bonus)));
    RunFor(2 * kSlack);
    EXPECT_FALSE(a.matchOverAlert->activeSelf());
    ASSERT_TRUE(Shown(Main(bonus)));
    EXPECT_EQ("5", bonus->txtTimeRemaining->text());
    RunFor(1);
    EXPECT_EQ("4", bonus->txtTimeRemaining->text());
    RunFor(4);
    EXPECT_EQ("0", bonus->txtTimeRemaining->text());
    ASSERT_EQ(1u, bonus->listRewardOpenedByPlayer.size()) << "the missing pick is made";
    EXPECT_EQ("Gold", bonus->listRewardOpenedByPlayer[0]->rewardData.RewardID);
    engine::GameObject* next = Extension::GetChildByName(bonus->gameObject(), "ContinueButton", true);
    RunFor(2.7f - 2 * kSlack);
    EXPECT_FALSE(Shown(next));
    RunFor(2 * kSlack);
    EXPECT_TRUE(Shown(next));
    for (const auto& card : bonus->listRewardItem) EXPECT_EQ("Gem", card->rewardData.RewardID);
    bonus->Continue();
    RunFor(0.6f);
    EXPECT_FALSE(Shown(Main(bonus))) << "closed for the results";
}

}  // namespace
}  // namespace matchtest
