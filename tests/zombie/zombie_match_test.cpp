// The zombie match on one device: its set-up, waves, zombies, clock and match over, on a fixed clock.
#include <algorithm>

#include "platform/engine/Transform.h"
#include "progression/StatsDataController.h"
#include "zombie/PlayerInfoInZombieMatch.h"
#include "zombie/ZombieTest.h"
#include "zombie/ZombieUITemplates.h"

namespace zombietest {
namespace {

// The arithmetic behind the checks: with armour 100 a hit does 80 % of its damage. Health goes 100
// - 40 - 20 = 40 and the score 40 + 20 = 60 before the killing shot, so a change to the armour
// rule moves both the health and the score numbers here.
TEST_F(ZombieMatchTest, AZombieTakesArmourScoresForItsHitterAndLeavesTheLivingOnceWhenKilled) {
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match && match->characterController);
    // The first batch is due 3 s after the match starts, and kSlack carries the clock just past
    // that moment instead of stopping on it.
    RunFor(3 + kSlack);
    ASSERT_EQ(3u, match->listZombieAlive.size());
    ZombieController* zombie = match->listZombieAlive.front().get();
    EXPECT_TRUE(zombie->gameObject()->CompareTag("Zombie"));
    EXPECT_EQ(100, zombie->data->CurrentHealth);
    const std::string me = match->characterController->data->ID;

    // 50 x 0.8 = 40 damage, and the same 40 is credited to the fighter whose ID comes with the
    // shot.
    Shoot(zombie, me, 50);
    EXPECT_FLOAT_EQ(60, zombie->data->CurrentHealth) << "armour 100 keeps 80 %";
    EXPECT_EQ(40, match->characterController->data->Stats->Score);

    // The bomb's and the rocket's way in.
    BulletTargets::HitVictim(zombie->gameObject(), 25, me, true);
    EXPECT_FLOAT_EQ(40, zombie->data->CurrentHealth);
    EXPECT_EQ(60, match->characterController->data->Stats->Score);

    // 1000 x 0.8 = 800 is scored although the zombie has just 40 health left, so the score is 60 +
    // 800 = 860 and is not capped at the health taken.
    Shoot(zombie, me, 1000);
    EXPECT_TRUE(zombie->status.dead);
    EXPECT_EQ(860, match->characterController->data->Stats->Score) << "the whole damage scores";
    EXPECT_EQ(2u, match->listZombieAlive.size());
    // The zombie has left listZombieAlive by now, yet the test still uses its pointer: a kill must
    // take it off the list without freeing the object at once. The second shot must neither score
    // nor remove another list entry.
    Shoot(zombie, me, 1000);
    EXPECT_EQ(860, match->characterController->data->Stats->Score) << "a dead zombie takes nothing";
    EXPECT_EQ(2u, match->listZombieAlive.size());
}

TEST_F(ZombieMatchTest, ASoloMatchHasNoBotAndATeamMatchPutsFourBotsOnThePlayersTeamBeforeHim) {
    struct Case {
        int maxPlayer;
        size_t fighters;
    };
    for (const Case c : {Case{1, 1}, Case{5, 5}}) {
        // maxPlayer is static and decides the line-up during set-up, so it has to be written
        // before StartMatch.
        ZombieMatchController::maxPlayer = c.maxPlayer;
        ZombieMatchController* match = StartMatch();
        ASSERT_TRUE(match && match->characterController) << c.maxPlayer;
        ASSERT_EQ(c.fighters, match->listPlayer.size());
        Fighter* me = match->characterController.get();
        EXPECT_EQ(me, match->listPlayer.back().get()) << "the player is appended last";
        // Everyone shares one team, and useAI is what tells a bot from the player: true for each
        // fighter except the one held by characterController.
        for (const auto& f : match->listPlayer) {
            EXPECT_EQ(me->data->Team, f->data->Team);
            EXPECT_EQ(f.get() != me, f->useAI);
        }
        // With all scores equal the rank follows the list order, and the player stands last, so he
        // ranks 1 alone and 5 in a team of five. Rank 0 is the answer for an ID that is not in the
        // match.
        EXPECT_EQ(static_cast<int>(c.fighters), match->GetPlayerRank(me->data->ID)) << "every score is 0";
        EXPECT_EQ(0, match->GetPlayerRank("nobody"));
        // Starting the match is what costs energy: 40 - 10 = 30 for a solo match, 40 - 15 = 25 for
        // a team.
        EXPECT_EQ(40 - (c.maxPlayer == 1 ? 10 : 15),
                  EnergyDataController::Instance()->dataOnServer.CurrentEnegies);
        // Energy outlives the match, so it is put back to 40. Otherwise the team case would start
        // from the 30 left by the solo one.
        EnergyDataController::Instance()->dataOnServer.CurrentEnegies = 40;
    }
}

TEST_F(ZombieMatchTest, BatchesGrowWithTheFightersButOneZombieStaysOne) {
    struct Case {
        int fighters;
        int amount;
        int expected;
    };
    // The expected amounts fit amount x (fighters + 1) / 2: for five fighters 4 x 3 = 12, for two
    // 2 x 1.5 = 3, and 3 x 1.5 = 4.5 gives 4. An amount of 1 is the exception and stays 1 even for
    // five fighters, and 0 stays 0.
    const Case cases[] = {{5, 4, 12}, {5, 3, 9}, {5, 2, 6}, {5, 1, 1},
                          {5, 0, 0},  {2, 3, 4}, {2, 2, 3}, {1, 4, 4}};
    for (const Case c : cases) {
        SetWaves({MakeWave({MakeBatch("Zombie_01", c.amount)})});
        ZombieMatchController::maxPlayer = c.fighters;
        ZombieMatchController* match = StartMatch();
        ASSERT_TRUE(match);
        EXPECT_EQ(c.expected, match->Waves()[0].ListSequence[0].Amount) << c.fighters << " x " << c.amount;
        // The match must scale its own copy of the waves. Scaling the table in place would
        // compound from match to match: 4 would become 12, then 36.
        EXPECT_EQ(c.amount, ZombieMatchDataController::Instance()
                                ->baseData->ListLevelData[0]
                                ->ListDetailData[0]
                                .ListZombieWave[0]
                                .ListSequence[0]
                                .Amount)
            << "the table keeps its amounts";
    }
}

TEST_F(ZombieMatchTest, WavesAnnounceSpawnTestAndMoveOnOnTheirTimeline) {
    // The timeline in seconds from the start: alert at 0, first batch at 3, first test at 8,
    // second wave announced at 9, late batch at 3 + 8 = 11. The second wave is empty on purpose,
    // so that whatever holds it back must come from the first.
    SetWaves({MakeWave({MakeBatch("Zombie_01", 1), MakeBatch("Zombie_02", 1, 8)}), MakeWave({}),
              MakeWave({MakeBatch("Zombie_01", 2, 0)})});
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    // The alert now; the first batch ("Time" 0) at 3 s.
    EXPECT_EQ("Wave 1/3", ZombieUIMatchController::WaveText(-1));
    // Stopping kSlack before 3 s and then going on by twice that brackets the moment of the spawn:
    // nothing just before it, one zombie just after.
    RunFor(3 - kSlack);
    EXPECT_TRUE(match->listZombieAlive.empty());
    RunFor(2 * kSlack);
    ASSERT_EQ(1u, match->listZombieAlive.size());
    // Killed at once: the first test at 3 + 5 s finds the wave cleared while its batch at 3 + 8 s is still to
    // come; the next wave is announced 1 s later, and the late batch still spawns.
    KillAll(match);
    // KillAll counts as having used kRise of the 5 s between spawn and test, hence the
    // subtraction. This ends kSlack before 8 s, with the wave cleared but not yet tested.
    RunFor(5 - kRise - 2 * kSlack);
    EXPECT_EQ(0, match->currentWaveIndex);
    RunFor(2 * kSlack);
    EXPECT_EQ(1, match->currentWaveIndex);
    // The check is off once the index has moved, so one clearing does not advance the waves twice.
    EXPECT_FALSE(match->isCheckNextWave);
    RunFor(1);
    EXPECT_EQ("Wave 2/3", ZombieUIMatchController::WaveText(-1));
    RunFor(2);
    ASSERT_EQ(1u, match->listZombieAlive.size()) << "the late batch of the cleared wave";
    EXPECT_EQ("Zombie_02", match->listZombieAlive.front()->zombieID);
    // The empty wave's test, 5 s after its scheduling, waits for that zombie.
    RunFor(6);
    // A wave counts as cleared when listZombieAlive is empty, whichever wave its zombies came
    // from. The late Zombie_02 therefore blocks the second wave, which has no zombies of its own.
    EXPECT_EQ(1, match->currentWaveIndex);
    KillAll(match);
    // The sum leaves up to 3 s for the wave to be tested again, 1 s until the next announcement
    // and 3 s until that wave's first batch.
    RunFor(3 + 1 + 3 + 2 * kSlack);
    EXPECT_EQ(2, match->currentWaveIndex);
    EXPECT_EQ(2u, match->listZombieAlive.size());
}

TEST_F(ZombieMatchTest, ClearingTheLastWaveStopsTheClockAndWinsThreeSecondsLater) {
    SetWaves({MakeWave({MakeBatch("Zombie_01", 2)})}, 60);
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    RunFor(3 + kSlack);
    KillAll(match);
    // This reaches the wave's test at 3 + 5 = 8 s. The kRise already spent in KillAll is taken
    // off, and the kSlack from the run before puts the clock just past the test.
    RunFor(5 - kRise);
    EXPECT_TRUE(match->isClearedAllZombies);
    // The value is kept to compare it later: the time limit must not go on running in the 3 s
    // between clearing the last wave and the victory, or a late clearing could still be lost.
    const int clock = match->currentTime;
    RunFor(3 - 2 * kSlack);
    EXPECT_FALSE(Battle::Over());
    EXPECT_EQ(clock, match->currentTime) << "the clock stopped";
    RunFor(2 * kSlack);
    EXPECT_TRUE(Battle::Over());
    EXPECT_TRUE(match->isVictory);
    // The quest and achievement names carry the level, here the City. Each must count one for the
    // match.
    EXPECT_EQ(1, matchtest::QuestProgress("DailyQuest_CompleteZombieLevelCity"));
    EXPECT_EQ(1, matchtest::AchievementProgress("Achievement_CompleteZombieLevelCity"));
}

TEST_F(ZombieMatchTest, TheClockAtZeroLosesAtOnceAndLaterBatchesSpawnNothingYetTheLevelsQuestCounts) {
    // The limit of 10 s falls between the two batches: the first comes at 3 s, the second would
    // come at 3 + 30 = 33 s, long after the match is over.
    SetWaves({MakeWave({MakeBatch("Zombie_01", 1), MakeBatch("Zombie_01", 5, 30)})}, 10);
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    // The limit runs from the start of the match and not from the first spawn, so the end is
    // expected at 10 s and not at 13 s.
    RunFor(10 - kSlack);
    EXPECT_FALSE(Battle::Over());
    RunFor(2 * kSlack);
    EXPECT_TRUE(Battle::Over());
    EXPECT_FALSE(match->isVictory);
    EXPECT_EQ(0, match->currentTime);
    for (const auto& f : match->listPlayer) EXPECT_TRUE(f->lockedMove);
    // Running on past 33 s shows that a batch already scheduled checks for the match over when it
    // comes due.
    RunFor(40);
    EXPECT_EQ(1u, match->listZombieAlive.size()) << "the batch due at 33 s spawned nothing";
    // Quest and achievement reward playing the level to its end, so a defeat counts like a
    // victory. The Forest quest stays at 0 because the progress belongs to the level played.
    EXPECT_EQ(1, matchtest::QuestProgress("DailyQuest_CompleteZombieLevelCity"));
    EXPECT_EQ(1, matchtest::AchievementProgress("Achievement_CompleteZombieLevelCity"));
    EXPECT_EQ(0, matchtest::QuestProgress("DailyQuest_CompleteZombieLevelForest"));
}

TEST_F(ZombieMatchTest, ItemsDropFiveToNineSecondsApartFromTheEndOfTheCountdown) {
    // A limit of 120 s keeps the clock from ending the match within the 60 s observed.
    SetWaves({MakeWave({MakeBatch("Zombie_01", 1)})}, 120);
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    const double go = world().time().time;
    RunFor(60);
    // Even at the longest gap of 9 s, six drops take 6 x 9 = 54 s, so 60 s must hold at least six
    // whatever gaps are drawn.
    ASSERT_GE(told.spawns.size(), 6u);
    double last = go;
    for (const auto& s : told.spawns) {
        EXPECT_GE(s.time - last, 5 - kSlack);
        EXPECT_LE(s.time - last, 9 + kSlack);
        // Each gap is measured from the drop before it, and the first from the moment StartMatch
        // returned. Gaps measured from a common start would fail from the second drop on.
        last = s.time;
    }
}

TEST_F(ZombieMatchTest, BadTableEntriesAreSkippedWithALogAndNeverReadPastTheLists) {
    // A negative amount, a negative time (counted as 0), and a zombie id without a template.
    SetWaves(
        {MakeWave({MakeBatch("Zombie_01", -2), MakeBatch("Zombie_01", 1, -4), MakeBatch("Zombie_99", 3)})});
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    // The unknown ID is already logged when StartMatch returns, before any batch is due, so the
    // templates are looked up during set-up.
    EXPECT_TRUE(log().Contains("\"Zombie_99\""));
    RunFor(3 + kSlack);
    // One zombie remains out of three entries: -2 spawns none, the time of -4 is taken as 0 so
    // that batch comes at 3 s, and the three Zombie_99 are skipped.
    EXPECT_EQ(1u, match->listZombieAlive.size());
    EXPECT_TRUE(log().Contains("negative \"Amount\""));
    EXPECT_TRUE(log().Contains("negative \"Time\""));
}

TEST_F(ZombieMatchTest, ALevelWithoutTheChosenDifficultyOrWithoutCenterPointGoesBackToTheMenu) {
    ZombieMatchController::difficultMode = Mode::Hard;
    // Details are indexed by difficulty. Keeping two leaves Easy at 0 and Normal at 1, so Hard
    // asks for index 2, one past the end.
    ZombieMatchDataController::Instance()->baseData->ListLevelData[0]->ListDetailData.resize(2);
    // The marker object exists in the registered Menu scene alone, so finding it shows that the
    // level gave way to the menu.
    world().resources().RegisterScene("Menu", [](engine::World& w) { w.CreateGameObject("MenuMarker"); });
    world().LoadScene("Map_Zombie_City");
    Step(3);
    EXPECT_TRUE(log().Contains("has no difficulty 2"));
    EXPECT_TRUE(world().Find("MenuMarker"));
}

TEST_F(ZombieMatchTest, AnUnknownLevelPlaysTheFirstLevel) {
    ZombieMatchController::levelID = "Zombie_Level_Moon";
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    // The fallback is written back to the static levelID, so code that reads it later sees the
    // level really played.
    EXPECT_EQ("Zombie_Level_City", *ZombieMatchController::levelID);
    EXPECT_TRUE(log().Contains("no level \"Zombie_Level_Moon\""));
}

TEST_F(ZombieMatchTest, ASecondMatchStartsAtScoreZeroSoTotalScoresGrowsByThatMatchOnly) {
    SetWaves({MakeWave({MakeBatch("Zombie_01", 1)})}, 10);
    for (int round = 0; round < 2; ++round) {
        ZombieMatchController* match = StartMatch();
        ASSERT_TRUE(match);
        EXPECT_EQ(0, match->characterController->data->Stats->Score);
        RunFor(3 + kSlack);
        // The shot leaves the zombie at 60 health, so the wave is not cleared and the 10 s clock
        // ends the match with a score of 40.
        Shoot(match->listZombieAlive.front().get(), match->characterController->data->ID, 50);
        EXPECT_EQ(40, match->characterController->data->Stats->Score);
        ASSERT_TRUE(RunUntil([] { return Battle::Over(); }, 30 * 10));
        RunFor(1);
    }
    // 40 + 40 = 80. Had the second match started from the first one's score, it would have added
    // 80 itself and the total would be 120.
    EXPECT_EQ(80, StatsDataController::Instance()->dataOnServer.TotalScores);
}

TEST_F(ZombieMatchTest, TheDeadPlayerWaitsTheTablesRespawnTimeWithTheBarAndComesBackAtASpawnPoint) {
    // The respawn time comes from the shared table, so it is changed before the match starts. Four
    // seconds give whole numbers for the countdown and an exact half for the bar.
    ZombieMatchDataController::Instance()->baseData->PlayerRespawnTime = 4;
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    ZombieUIMatchController* screen = ZombieUIMatchController::Find();
    ASSERT_TRUE(screen);
    Fighter* me = match->characterController.get();
    me->GetHit(100000, "Zombie_01", false);
    ASSERT_EQ(Fighter::Actions::Dead, me->action);
    EXPECT_TRUE(screen->isStartedRespawn);
    EXPECT_EQ("4", screen->assignObjects.respawningRemainingTime->text());
    RunFor(2 + kSlack);
    // After 2 of the 4 seconds the text shows the 2 left and the bar is half full. The tolerance
    // of 0.05 absorbs the kSlack that has run as well.
    EXPECT_EQ("2", screen->assignObjects.respawningRemainingTime->text());
    EXPECT_NEAR(0.5f, screen->assignObjects.respawningBar->fillAmount(), 0.05f);
    RunFor(2);
    EXPECT_NE(Fighter::Actions::Dead, me->action);
    EXPECT_FALSE(screen->isStartedRespawn);
    EXPECT_EQ(me->data->MaxHealth, me->data->CurrentHealth);
    const engine::Vector3 at = me->transform()->position();
    // Any spawn point will do, since the test does not fix which one is picked.
    EXPECT_TRUE(
        std::any_of(match->listSpawnPoint.begin(), match->listSpawnPoint.end(),
                    [&](const engine::Vector3& p) { return engine::Vector3::Distance(p, at) < 1e-3f; }));
    EXPECT_FALSE(Battle::Over()) << "a death never ends the match";
}

TEST_F(ZombieMatchTest, TheCardsShowHealthScoreTheDeadMarkAndBadgesOnlyForScoringPlacesOneAndTwo) {
    ZombieMatchController::maxPlayer = 3;
    ZombieMatchController* match = StartMatch();
    ASSERT_TRUE(match);
    ZombieUIMatchController* screen = ZombieUIMatchController::Find();
    ASSERT_EQ(3u, screen->listPlayerInfo.size());
    for (const auto& card : screen->listPlayerInfo)
        EXPECT_FALSE(card->assignObjects.rank->gameObject()->activeSelf());
    EXPECT_EQ(1u, screen->assignObjects.playerRoot->transform()->childCount());
    RunFor(3 + kSlack);
    Fighter* me = match->characterController.get();
    // Taken before the shots, while the front of the list is still a bot. The list is sorted again
    // as scores change, so front() names someone else afterwards.
    Fighter* bot = match->listPlayer.front().get();
    // After armour the hits score 10 x 0.8 = 8 for the bot and 20 x 0.8 = 16 for the player, which
    // puts the player first, the bot second and leaves the third fighter at 0.
    Shoot(match->listZombieAlive.front().get(), bot->data->ID, 10);
    Shoot(match->listZombieAlive.front().get(), me->data->ID, 20);
    EXPECT_EQ(me, match->listPlayer.front().get());
    EXPECT_EQ(1, me->data->RankPosition);
    EXPECT_EQ(2, bot->data->RankPosition);
    size_t badges = 0;
    for (const auto& card : screen->listPlayerInfo)
        badges += card->assignObjects.rank->gameObject()->activeSelf();
    // The third fighter has a place too, but without a score he gets no badge.
    EXPECT_EQ(2u, badges);
    // The cards keep the order in which they were made, while listPlayer is sorted by score. A
    // card must therefore be matched to its fighter by playerID and not by its index.
    EXPECT_EQ("16", screen->listPlayerInfo.back()->assignObjects.playerScore->text());
    EXPECT_EQ(me->data->ID, screen->listPlayerInfo.back()->playerID)
        << "the player's card stays where it was made";
}

TEST_F(ZombieMatchTest, RemovingOneHeadElementKeepsTheOthersInTheScreensListAndDestroysOnlyIt) {
    ASSERT_TRUE(StartMatch());
    ZombieUIMatchController* screen = ZombieUIMatchController::Find();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(ZombieUITemplates::Register(world().resources()).empty());
    const engine::TemplatePtr ui = world().LoadTemplate("ZombieUIGameplayElenemt");
    // The match may already have put elements in this list, so the checks count from here and not
    // from zero.
    const size_t before = screen->listUIGameplayElement.size();
    // All three come from one template, so the screen can tell them apart by identity alone.
    // Removing by template or by name would hit the wrong one.
    engine::GameObject* first = screen->AddUIGameplayElement(ui, nullptr);
    engine::GameObject* second = screen->AddUIGameplayElement(ui, nullptr);
    engine::GameObject* third = screen->AddUIGameplayElement(ui, nullptr);
    ASSERT_TRUE(first && second && third);
    const auto listed = [screen](const engine::GameObject* element) {
        return std::count_if(screen->listUIGameplayElement.begin(), screen->listUIGameplayElement.end(),
                             [element](const auto& e) { return e.get() == element; });
    };

    // The reference is taken while the object lives and turns false once it is destroyed. The raw
    // pointer cannot show that, and from here on it serves for comparing addresses.
    const engine::Ref<engine::GameObject> removed(first);
    screen->RemoveUIGameplayElement(first);
    EXPECT_EQ(before + 2, screen->listUIGameplayElement.size());
    EXPECT_EQ(0, listed(first));
    EXPECT_EQ(1, listed(second));
    EXPECT_EQ(1, listed(third));
    RunFor(kSlack);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(second) && engine::Ref<engine::GameObject>(third));

    // An object the screen never held: nothing leaves the list.
    engine::GameObject* stranger = world().CreateGameObject("Stranger");
    screen->RemoveUIGameplayElement(stranger);
    EXPECT_EQ(before + 2, screen->listUIGameplayElement.size());

    // Taking the last one out first shows that removal does not depend on the order in which the
    // elements were added.
    screen->RemoveUIGameplayElement(third);
    screen->RemoveUIGameplayElement(second);
    EXPECT_EQ(before, screen->listUIGameplayElement.size());
    EXPECT_EQ(0, listed(second));
}

}  // namespace
}  // namespace zombietest
