/*
 * Drives the in-match screen by setting match state, calling the screen's methods and reading back
 * the texts, rows and animator states it produced. The fixture creates one screen beside the match
 * controller, and the player's own record is shared through CharacterDataController, so a change
 * through own() reaches the screen and any fighter pointed at that record. Fighters are bare
 * records on active objects with their behaviour switched off. Timed parts are checked a little
 * before and a little after the expected moment, with kSlack as the margin.
 */
#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/items/CombatTemplates.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "match/controller/MatchController.h"
#include "match/screens/PlayerRows.h"
#include "match/screens/UIMatchController.h"
#include "platform/minimap/MapCanvas.h"
#include "platform/minimap/MapMarker.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"

namespace {

using screenstest::ScreensTest;
using Mode = MatchController::GameMode;

// Half a frame of slack around the times of the timelines.
constexpr float kSlack = 0.05f;

class InMatchScreenTest : public ScreensTest {
protected:
    // The own record gets its ID and team before the screen is created, and the step lets the
    // screen start before a test body uses it.
    InMatchScreenTest() {
        own().ID = "Me";
        own().Team = 1;
        screen = world().Instantiate("UIMatchController")->GetComponent<UIMatchController>();
        Step();
    }
    // This is the shared record itself, not a copy, so values set by one case stay until the next
    // one overwrites them.
    CharacterDataController::CharacterDataInMatch& own() {
        return *CharacterDataController::Instance()->currentCharacterDataInMatch;
    }
    // A fighter the match's refresh finds: its object is active, its behaviour switched off, and it keeps
    // its own record (without a realtime view it would take the player's when it wakes).
    CharacterControllerInMatch* Fighter(const std::string& id, int team, int kills) {
        CharacterControllerInMatch* fighter = AddFighter(id, team, kills);
        // Switched off while the object is still inactive, so that activating it below does not
        // set the fighter's behaviour running.
        fighter->set_enabled(false);
        fighter->gameObject()->AddComponent<minimap::MapMarker>();
        // The record is held across the activation and put back afterwards, since waking replaces
        // it. Without this, fighters would all end up sharing the player's ID, team and kills.
        const auto record = fighter->data;
        fighter->gameObject()->SetActive(true);
        fighter->data = record;
        fighter->mapMarker = fighter->gameObject()->GetComponent<minimap::MapMarker>();
        return fighter;
    }
    // Reads the rows in child order, from the top of the column down. Children leaves out objects
    // already marked for destruction, so rows that were just replaced do not count.
    std::vector<std::string> Column(const engine::Ref<engine::GameObject>& root) {
        std::vector<std::string> ids;
        for (engine::GameObject* go : Children(root.get()))
            ids.push_back(go->GetComponent<ListPlayerInGameMatchItem>()->playerID);
        return ids;
    }
    std::string Text(const engine::Ref<ui::Text>& t) { return t->text(); }

    UIMatchController* screen = nullptr;
};

TEST_F(InMatchScreenTest, TheClockShowsWholeMinutesAndTwoDigitSeconds) {
    // Seconds are padded and minutes are not: 305 is 5 x 60 + 5 and reads "5:05", while 59 and 60
    // sit on either side of the first whole minute.
    const std::pair<int, const char*> cases[] = {{0, "0:00"},  {9, "0:09"},   {59, "0:59"},
                                                 {60, "1:00"}, {305, "5:05"}, {600, "10:00"}};
    for (const auto& [seconds, text] : cases) {
        match->remainingTimeOfThisMatch = seconds;
        screen->SetTimeRemaining();
        EXPECT_EQ(Text(screen->assignObjects.timeRemaining), text) << seconds;
    }
}

struct BoardCase {
    const char* name;
    Mode mode;
    int ownTeam;
    // Given in the order they enter the match's ListPlayer, which need not be the order by kills
    // that the columns show.
    std::vector<std::tuple<std::string, int, int>> fighters;  // id, team, kills
    std::vector<std::string> left;
    std::vector<std::string> right;
    int killsLeft;
    int killsRight;
};

// With own team 2, the left column is B1 with 4 and Me with 1, total 5, and the right is A2 with 5
// and A1 with 1, total 6. In both free killing cases the second by kills stands on the left: Me in
// the first, B1 in the second, where all have 0 and the listed order decides. The remaining cases
// leave both columns empty and the totals at 0.
TEST_F(InMatchScreenTest, ScoreboardColumnsAndKillTotalsFollowTheMode) {
    const BoardCase cases[] = {
        {"free killing, own second with a kill",
         Mode::FreeKilling,
         5,
         {{"B1", 6, 3}, {"Me", 5, 1}, {"B2", 7, 0}},
         {"Me"},
         {"B1", "B2"},
         1,
         3},
        {"free killing, nobody scored, own first",
         Mode::FreeKilling,
         5,
         {{"Me", 5, 0}, {"B1", 6, 0}, {"B2", 7, 0}},
         {"B1"},
         {"Me", "B2"},
         0,
         0},
        {"teams, own team 2 on the left by kills",
         Mode::TeamDeathmatch,
         2,
         {{"A1", 1, 1}, {"Me", 2, 1}, {"B1", 2, 4}, {"A2", 1, 5}},
         {"B1", "Me"},
         {"A2", "A1"},
         5,
         6},
        {"teams, own team outside 1 and 2",
         Mode::TeamDeathmatch,
         3,
         {{"Me", 3, 2}, {"A1", 1, 1}},
         {},
         {},
         0,
         0},
        {"another mode", Mode::Random, 1, {{"Me", 1, 2}, {"B1", 1, 1}}, {}, {}, 0, 0},
    };
    for (const BoardCase& c : cases) {
        // The previous case's fighters are destroyed and the step carries that out before new ones
        // are made. Otherwise the match's refresh could still find them and add them to the next
        // board.
        for (const auto& f : match->ListPlayer) world().Destroy(f->gameObject());
        match->ListPlayer.clear();
        match->characterController = nullptr;
        Step();
        *MatchController::currentGameMode = c.mode;
        own().Team = c.ownTeam;
        for (const auto& [id, team, kills] : c.fighters) {
            CharacterControllerInMatch* f = Fighter(id, team, kills);
            if (id == "Me") {
                match->characterController = f;
                // The own fighter is switched to the shared player record, which still holds the
                // kills of the case before, so they are written again below.
                f->data = CharacterDataController::Instance()->currentCharacterDataInMatch;
                f->data->Name = "Me";
                f->data->Stats->Kills = kills;
            }
        }
        // The rows are built first and the statistics set after them, the order the checks below
        // rely on.
        screen->FirstSetListPlayers();
        screen->SetMatchStats();
        EXPECT_EQ(Column(screen->assignObjects.listPlayerLeft), c.left) << c.name;
        EXPECT_EQ(Column(screen->assignObjects.listPlayerRight), c.right) << c.name;
        EXPECT_EQ(Text(screen->assignObjects.killedCountLeft), std::to_string(c.killsLeft)) << c.name;
        EXPECT_EQ(Text(screen->assignObjects.killedCountRight), std::to_string(c.killsRight)) << c.name;
        // The screen's own list must match the rows on display, which also shows that no row of an
        // earlier case is left in it.
        EXPECT_EQ(screen->listPlayerInGameMatchItems.size(), c.left.size() + c.right.size()) << c.name;
    }
}

TEST_F(InMatchScreenTest, MinimapFollowsTheOwnFighterAndPaintsTeamsNotRoles) {
    auto* canvas = world().CreateGameObject("MiniMap")->AddComponent<minimap::MapCanvas>();
    *MatchController::currentGameMode = Mode::TeamDeathmatch;
    own().Team = 2;
    CharacterControllerInMatch* me = Fighter("Me", 2, 0);
    me->data = CharacterDataController::Instance()->currentCharacterDataInMatch;
    CharacterControllerInMatch* mate = Fighter("T1", 2, 0);
    CharacterControllerInMatch* foe = Fighter("F1", 1, 0);

    // Called once before the match knows its own fighter: the map must accept that and keep no
    // target. The second call, with the fighter set, does the work.
    screen->SetMiniMap();
    EXPECT_EQ(canvas->target(), nullptr) << "no own fighter yet";
    match->characterController = me;
    screen->SetMiniMap();
    EXPECT_EQ(canvas->target(), me->transform());
    // Colour follows the team alone: Me and T1 are both in team 2 and green, F1 in team 1 is red.
    EXPECT_EQ(me->mapMarker->color(), GameContrants::Colors::Green);
    EXPECT_EQ(mate->mapMarker->color(), GameContrants::Colors::Green);
    EXPECT_EQ(foe->mapMarker->color(), GameContrants::Colors::Red);
}

TEST_F(InMatchScreenTest, TextAlertsHideFiveRealSecondsAfterTheFirstCall) {
    engine::GameObject* alert = screen->assignObjects.textAlert.get();
    auto label = [&] {
        return Extension::GetChildByName(alert, "Text", true)->GetComponent<ui::Text>()->text();
    };
    screen->ShowTextAlert("No Target Found!!!");
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_EQ(label(), "No Target Found!!!");
    EXPECT_EQ(alert->GetComponent<engine::Animator>()->currentStateName(), "TextAlertInMatch");
    RunFor(2);
    screen->ShowTextAlert("Energy Full!");
    EXPECT_EQ(label(), "Energy Full!");
    // 2 s + 2.95 s = 4.95 s since the first call, just short of five, and the next 0.1 s passes
    // it. The second text has then been visible for only about 3 s.
    RunFor(3 - kSlack);
    EXPECT_TRUE(alert->activeSelf());
    RunFor(2 * kSlack);
    EXPECT_FALSE(alert->activeSelf()) << "the first call's timer hides the second text";
    // Game time does not hold the hide back.
    world().time().timeScale = 0;
    // The earlier timer has run out, so this call starts a new one of five seconds, and it must
    // elapse although the time scale is 0.
    screen->ShowTextAlert("Energy Full!");
    RunFor(5 + kSlack);
    EXPECT_FALSE(alert->activeSelf());
}

TEST_F(InMatchScreenTest, TheMatchOverAlertHidesAfterItsTimeAndThenContinues) {
    int continued = 0;
    screen->ShowMatchOverAlert([&] { ++continued; });
    EXPECT_TRUE(screen->assignObjects.matchOverAlert->activeSelf());
    // Checked at 1.65 s and 1.75 s, either side of the 1.7 s the alert stays. Continuing and
    // hiding are both expected by the second check.
    RunFor(1.7f - kSlack);
    EXPECT_EQ(continued, 0);
    RunFor(2 * kSlack);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(screen->assignObjects.matchOverAlert->activeSelf());
    // Without a callback the alert must still hide, with nothing to continue to.
    screen->ShowMatchOverAlert(nullptr);
    RunFor(2);
    EXPECT_FALSE(screen->assignObjects.matchOverAlert->activeSelf());
}

TEST_F(InMatchScreenTest, TheRespawnBarCountsDownAndClosesWhenFull) {
    // Set before ShowRespawning, because the first text shown is already the full respawn time.
    MatchDataController::Instance()->baseData.PlayerRespawnTime = 5;
    auto& a = screen->assignObjects;
    auto* animator = a.respawningRoot->GetComponent<engine::Animator>();
    screen->ShowRespawning(true);
    EXPECT_EQ(animator->currentStateName(), "ShowRespawning");
    EXPECT_EQ(Text(a.respawningRemainingTime), "5");
    const std::pair<float, const char*> counts[] = {{1, "4"}, {2, "3"}, {3, "2"}, {4, "1"}};
    float at = 0;
    for (const auto& [second, text] : counts) {
        // Runs to an absolute moment by subtracting the time already spent, so the slack is added
        // once and not per round: 1.05 s first, then 1 s more to reach 2.05 s.
        RunFor(second + kSlack - at);
        at = second + kSlack;
        EXPECT_EQ(Text(a.respawningRemainingTime), text) << second;
        // The bar fills while the number falls: after 1 s of 5 it stands at 0.2. The tolerance of
        // 0.02 absorbs the slack, which adds 0.05 / 5 = 0.01.
        EXPECT_NEAR(a.respawningBar->fillAmount(), second / 5.0f, 0.02f) << second;
    }
    EXPECT_TRUE(screen->isStartedRespawn);
    // The loop ended at 4.05 s, so this stops at 4.9 s with the bar still running, and the next
    // 0.15 s takes it to 5.05 s, past the end.
    RunFor(5 - 2 * kSlack - at);
    EXPECT_TRUE(screen->isStartedRespawn);
    RunFor(3 * kSlack);
    EXPECT_FALSE(screen->isStartedRespawn);
    EXPECT_EQ(Text(a.respawningRemainingTime), "0");
    EXPECT_EQ(animator->currentStateName(), "CloseRespawning");
    RunFor(2);
    EXPECT_EQ(Text(a.respawningRemainingTime), "0") << "the count stopped";

    // A respawn time of 0 closes the bar on the next frame instead of dividing by zero.
    MatchDataController::Instance()->baseData.PlayerRespawnTime = 0;
    screen->ShowRespawning(true);
    Step();
    EXPECT_FALSE(screen->isStartedRespawn);
}

TEST_F(InMatchScreenTest, PopUpsPileUpUnderTheirRoot) {
    screen->ShowKilledEnemyAlert("Bot", 12.5f, 30);
    screen->ShowWereKilledByEnemyAlert("Bot 2");
    // Both alerts remain as children of one root in the order they were shown, so index 0 is the
    // kill and index 1 the death.
    const auto popUps = Children(screen->assignObjects.killedDeadAlertRoot.get());
    ASSERT_EQ(popUps.size(), 2u);
    auto& kill = popUps[0]->GetComponent<KilledEnemyAndDeadAlert>()->assignObjects;
    EXPECT_EQ(kill.expEarn->text(), "12.5");
    EXPECT_EQ(kill.goldEarn->text(), "30");
    EXPECT_EQ(popUps[1]->GetComponent<KilledEnemyAndDeadAlert>()->assignObjects.enemyName->text(), "Bot 2");
}

TEST_F(InMatchScreenTest, ItemRowsSkipEnergyAndShowOnlyBuffItemsInUse) {
    auto items = ItemDataController::Instance()->listItem;
    // Emptied in place, since the pointer is the controller's own list and the new screen reads it
    // from there.
    items->clear();
    for (const char* id : {"Item_Health", "Item_ENERGY_1", "Item_Bomb"}) {
        auto item = std::make_shared<ItemDataController::ItemData>();
        item->ID = id;
        items->push_back(item);
    }
    auto buff = std::make_shared<ItemDataController::BuffItemData>();
    buff->ID = "BuffItem_EXP";
    own().BuffItemsUsing = std::make_shared<ItemDataController::ListBuffItemData>();
    own().BuffItemsUsing->push_back(buff);
    (*items)[0]->Quantity = 2;
    // The item buttons come from these templates, so they are registered before the new screen is
    // instantiated. The empty result is asserted to stop here if registration reports anything.
    ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
    // The fixture's screen was created before these items were listed, so a fresh one is needed to
    // build its rows from them.
    auto* fresh = world().Instantiate("UIMatchController")->GetComponent<UIMatchController>();
    Step();
    std::vector<std::string> filled;
    std::vector<std::string> counts;
    for (engine::GameObject* go : Children(fresh->assignObjects.listItemInMatchRoot.get())) {
        auto* button = go->GetComponent<ItemInMatchUI>();
        ASSERT_NE(button, nullptr);
        filled.push_back(button->itemID);
        counts.push_back(button->assignObjects.quantity->text());
        // An item with none left keeps its button but is disabled: the bomb shows "0", while the
        // health item shows "2" and can be used.
        EXPECT_EQ(button->isDisabled, button->quantity == 0) << button->itemID;
        EXPECT_EQ(button->assignObjects.icon->sprite().name(), button->itemID + "_Icon");
    }
    // The energy item gets no button, and the other two keep the order of the item list.
    EXPECT_EQ(filled, (std::vector<std::string>{"Item_Health", "Item_Bomb"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "0"}));
    const auto icons = Children(fresh->assignObjects.listItemRoot.get());
    // The icon row holds just the buff from the own record's BuffItemsUsing. The three ordinary
    // items must add nothing to it.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(Extension::GetChildByName(icons[0], "Icon")->GetComponent<ui::Image>()->sprite().name(),
              "BuffItem_EXP_Icon");
}

}  // namespace
