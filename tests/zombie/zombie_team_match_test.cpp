// A team zombie match with the screens as the game plays it: the selection, the team search, the level, the
// ready countdown, the waves, the victory, the card bonus, the results with their rows and the replay; and
// the results of a solo defeat.
#include "combat/items/CombatTemplates.h"
#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/ui/LoadingAlertDialog.h"
#include "core/ui/UiResources.h"
#include "live/ShopDialog.h"
#include "match/screens/CardBonus.h"
#include "match/screens/MatchOverDialog.h"
#include "match/screens/MatchScreenResources.h"
#include "match/screens/ReadyCountdowns.h"
#include "platform/engine/Transform.h"
#include "zombie/ListPlayerInZombieMatchItem.h"
#include "zombie/PlayerInfoInZombieMatch.h"
#include "zombie/ZombieMatchSelectionDialog.h"
#include "zombie/ZombieTest.h"

namespace zombietest {
namespace {

// Extends the shared zombie match fixture with what the screens around a match need: the UI and
// match screen resources, the combat templates, the shop dialog and the zombie resources. Both
// tests then drive the real dialogs and read the outcome from the live objects, the stored data
// and the log.
class ZombieTeamMatchTest : public ZombieMatchTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ZombieMatchTest::SetUp());
        RegisterUiResources();
        RegisterMatchScreenResources(world().resources());
        // Register returns the list of its errors, so comparing with an empty vector prints the
        // failing entries instead of a bare false.
        EXPECT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        ShopDialog::Register(world().resources());
        // The results' rows come from the zombie row template, which the results template takes when built.
        ZombieResources::Register(world().resources(), true);
        // The reference points into the controller's own base data, so these writes change what
        // the match will read. They touch only the first detail of the first level.
        auto& cards = ZombieMatchDataController::Instance()
                          ->baseData->ListLevelData[0]
                          ->ListDetailData[0]
                          .bonusRewardsWhenComplete;
        // Five cards are laid out and one may be picked. The team test finds the same five in the
        // bonus dialog's listRewardItem.
        cards.TotalRewards = 5;
        cards.MaxRewardCanPick = 1;
        // Each list holds a single entry, Gold for the picked card and Gem for the remaining ones,
        // so the random draw has only one kind of reward to choose from.
        cards.RandomPickRewards = {{1}, {{"Gold", 100, {50}}}};
        cards.RandomRemainingRewards = {{1}, {{"Gem", 100, {7}}}};
    }

    // The rows of the results' left column.
    std::vector<ListPlayerInZombieMatchItem*> Rows() {
        // Gives an empty vector when there is no results dialog or its left root is unset, so
        // callers assert the size before they index or call front(). The rows keep the order of
        // the root's children, which the tests read as the ranking.
        std::vector<ListPlayerInZombieMatchItem*> out;
        auto* results = world().FindObjectOfType<MatchOverDialog>(true);
        if (!results || !results->assignObjects.listPlayerLeftRoot) return out;
        // A child marked for destruction can still be listed under its parent. Counting it would
        // add stale rows to the five expected, so it is skipped, as is a child without the row
        // component.
        for (engine::Transform* t : results->assignObjects.listPlayerLeftRoot->transform()->children())
            if (!t->gameObject()->IsPendingDestroy())
                if (auto* row = t->gameObject()->GetComponent<ListPlayerInZombieMatchItem>())
                    out.push_back(row);
        return out;
    }
};

// One long test, because each stage starts from the state the previous one left: the same match,
// ready alert and screen pointers are followed from the countdown to the results.
TEST_F(ZombieTeamMatchTest, ATeamMatchFromTheSelectionToVictoryCardsResultsAndAReplay) {
    // Read before the search starts, because the cost is checked as a difference: whatever the
    // balance was, it must be 15 lower once the fighters exist.
    const int energyBefore = EnergyDataController::Instance()->dataOnServer.CurrentEnegies;
    auto* dialog =
        DialogController::Show("ZombieMatchSelectionDialog")->GetComponent<ZombieMatchSelectionDialog>();
    Step();
    dialog->GoToFindTeam();
    Step();
    // The search passes through the shop dialog, and the loading alert is expected only after its
    // Go button is pressed.
    world().FindObjectOfType<ShopDialog>()->GoButtonOnClick();
    ASSERT_TRUE(world().FindObjectOfType<LoadingAlertDialog>());
    ASSERT_TRUE(RunUntil([] { return ZombieMatchController::Find() != nullptr; }, 30 * 8));
    ZombieMatchController* match = ZombieMatchController::Find();
    auto* ready = world().FindObjectOfType<ReadyAlert>(true);
    ASSERT_TRUE(ready);
    // The fighters and cards exist during the countdown; the match starts at "GO!!!".
    ASSERT_TRUE(RunUntil([&] { return match->listPlayer.size() == 5; }, 30 * 5));
    EXPECT_EQ(energyBefore - 15, EnergyDataController::Instance()->dataOnServer.CurrentEnegies);
    EXPECT_TRUE(Stored("EnergyData").has_value());
    auto* screen = ZombieUIMatchController::Find();
    ASSERT_TRUE(screen);
    EXPECT_EQ(5u, screen->listPlayerInfo.size());
    EXPECT_FALSE(Battle::Started());
    // The label is tested for null on each poll before its text is read, so the wait also covers a
    // countdown whose label is not set yet.
    ASSERT_TRUE(
        RunUntil([&] { return ready->timeRemaining && ready->timeRemaining->text() == "GO!!!"; }, 30 * 6));
    ASSERT_TRUE(RunUntil([] { return Battle::Started(); }, 30 * 3));

    // The wave: three zombies (5 fighters turn 3 into 9), all killed by the player.
    RunFor(3 + kSlack);
    ASSERT_EQ(9u, match->listZombieAlive.size());
    EXPECT_EQ("Wave 1/1", screen->assignObjects.waveAlertText->text());
    // Every kill goes to the player, so the other four fighters stay at score 0. The ranking
    // checks here and the missing badge on the last results row both depend on that.
    KillAll(match);
    Fighter* me = match->characterController.get();
    EXPECT_EQ(me, match->listPlayer.front().get()) << "the scorer leads";
    EXPECT_EQ(1, me->data->RankPosition);
    ASSERT_TRUE(RunUntil([] { return Battle::Over(); }, 30 * 10));
    EXPECT_TRUE(match->isVictory);

    // The victory alert for 1 s, the cards, then the results with five rows and the player's badge.
    auto* bonus = world().FindObjectOfType<PickRandomBonusRewardDialog>(true);
    // The bonus dialog is already present while the victory alert is still showing, so both are
    // checked before time moves on.
    ASSERT_TRUE(bonus);
    EXPECT_EQ(5u, bonus->listRewardItem.size());
    EXPECT_TRUE(screen->assignObjects.gameCompletedAlert->activeSelf());
    RunFor(1 + kSlack);
    EXPECT_FALSE(screen->assignObjects.gameCompletedAlert->activeSelf());
    // Collected only after the alert has gone, when the results have been filled.
    const std::vector<ListPlayerInZombieMatchItem*> rows = Rows();
    ASSERT_EQ(5u, rows.size());
    for (ListPlayerInZombieMatchItem* row : rows) EXPECT_TRUE(row->mainRoot->activeSelf());
    // The row and the fighter are matched by ID: the top scorer must also be the first row on
    // screen.
    EXPECT_EQ(me->data->ID, rows.front()->characterData.ID);
    EXPECT_TRUE(rows.front()->rankRoot->activeSelf());
    EXPECT_FALSE(rows.back()->rankRoot->activeSelf()) << "no badge at score 0";
    EXPECT_EQ(1, matchtest::QuestProgress("DailyQuest_CompleteZombieLevelCity"));
    // Polled instead of checked at once, so the test does not depend on the exact step in which
    // the two records are stored.
    ASSERT_TRUE(RunUntil(
        [&] { return Stored("DailyQuestData").has_value() && Stored("AchievementData").has_value(); }));
    // Waits for the total to leave zero before the exact comparison, which could otherwise read it
    // too early. The total equals this one match's score because nothing was scored before it.
    ASSERT_TRUE(RunUntil([&] { return StatsDataController::Instance()->dataOnServer.TotalScores > 0; }));
    EXPECT_EQ(me->data->Stats->Score, StatsDataController::Instance()->dataOnServer.TotalScores);

    // The replay of a team match searches a team again, then loads the same level.
    auto* results = world().FindObjectOfType<MatchOverDialog>(true);
    results->Replay();
    EXPECT_TRUE(results->isFindingTeam);
    ASSERT_TRUE(RunUntil([&] { return world().FindObjectOfType<LoadScene>() != nullptr; }, 30 * 10));
    // The old pointer serves only as an address to compare and is not dereferenced. Find() may
    // give null between the two scenes, so a new match counts only when it is both present and
    // different.
    ASSERT_TRUE(RunUntil(
        [&] { return ZombieMatchController::Find() && ZombieMatchController::Find() != match; }, 30 * 10));
}

TEST_F(ZombieTeamMatchTest, ASoloDefeatShowsOneFilledAndFourEmptyRowsAndAReplayWithoutEnergyAsksForIt) {
    // The waves are set before the match starts so that it runs with them. Nothing in the test
    // attacks the zombie, so the battle ends in defeat with the score at 0.
    SetWaves({MakeWave({MakeBatch("Zombie_01", 1)})}, 5);
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    ASSERT_TRUE(RunUntil([] { return Battle::Over(); }, 30 * 10));
    EXPECT_FALSE(match->isVictory);
    auto* screen = ZombieUIMatchController::Find();
    EXPECT_TRUE(screen->assignObjects.gameOverAlert->activeSelf());
    const std::vector<ListPlayerInZombieMatchItem*> rows = Rows();
    ASSERT_EQ(5u, rows.size());
    EXPECT_TRUE(rows[0]->mainRoot->activeSelf());
    EXPECT_FALSE(rows[0]->rankRoot->activeSelf()) << "no badge at score 0";
    // Starts at 1 because row 0 is the player. The list still has five rows, and the other four
    // hide their main root and show the noPlayer object.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i]->mainRoot->activeSelf());
        EXPECT_TRUE(rows[i]->noPlayer->gameObject()->activeSelf());
    }
    // 9 is below the 15 that the team match was charged, so the replay cannot be paid for.
    EnergyDataController::Instance()->dataOnServer.CurrentEnegies = 9;
    world().FindObjectOfType<MatchOverDialog>(true)->Replay();
    // The energy dialog is not available in this fixture, so the logged failure to find it is the
    // proof that the replay asked for it.
    EXPECT_TRUE(log().Contains("Can not find dialog <BuyEnergyDialog>!"));
    // Gives a wrongly started load time to appear; checking at once would pass too easily. The
    // unchanged 9 then shows that the refused replay took nothing.
    RunFor(2);
    EXPECT_FALSE(world().FindObjectOfType<LoadScene>());
    EXPECT_EQ(9, EnergyDataController::Instance()->dataOnServer.CurrentEnegies);
}

}  // namespace
}  // namespace zombietest
