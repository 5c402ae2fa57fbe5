/*
 * Both ready countdowns are played through on the world's clock, and the columns of fighters that
 * the dialog builds are read back row by row. The timeline tests note a start time, run to chosen
 * moments and compare the text, the animator state, the callback and the log of sounds with times
 * counted from that start. The column tests depend on the own record, "Me" of team 1, set by the
 * fixture. They also need the game mode, the player limit and ListPlayer in place before
 * SetListPlayers runs.
 */
#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "match/screens/PlayerRows.h"
#include "match/screens/ReadyCountdowns.h"
#include "progression/MatchDataController.h"

namespace {

using screenstest::ScreensTest;
using screenstest::Sound;

// Half a frame of slack around the times of the timelines.
constexpr double kCountdownSlack = 0.05;

class ReadyCountdownTest : public ScreensTest {
protected:
    ReadyCountdownTest() {
        // The own record is not added to ListPlayer by any test here, yet "Me" shows up in the
        // columns: the dialog takes it from CharacterDataController.
        own().ID = "Me";
        own().Team = 1;
    }
    CharacterDataController::CharacterDataInMatch& own() {
        return *CharacterDataController::Instance()->currentCharacterDataInMatch;
    }
    ReadyDialog* Dialog() { return world().Instantiate("ReadyDialog")->GetComponent<ReadyDialog>(); }

    // The ids of a column's rows, "-" for an empty row.
    std::vector<std::string> Column(engine::GameObject* root) {
        std::vector<std::string> ids;
        for (engine::GameObject* go : Children(root)) {
            auto* row = go->GetComponent<ListPlayerInMatchOverItem>();
            // An empty row is recognised by its hidden mainRoot; its characterData says nothing
            // about a fighter and is not read.
            ids.push_back(row->mainRoot->activeSelf() ? row->characterData.ID : "-");
        }
        return ids;
    }

    // The sounds since `from`, with their times counted from it.
    std::vector<Sound> SoundsSince(double from) {
        std::vector<Sound> list;
        // The slack keeps a sound that was played on the starting frame itself, so a listed time
        // can be slightly below zero.
        for (Sound s : Sounds())
            if (s.at >= from - kCountdownSlack) list.push_back({s.clip, s.volume, s.at - from});
        return list;
    }
    // Returns void because ASSERT_EQ needs that. A wrong count leaves this helper before the loop
    // could index past the end of the shorter list, while the calling test goes on.
    static void ExpectSounds(const std::vector<Sound>& got, const std::vector<Sound>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].clip, "Audio/Sounds/" + want[i].clip) << i;
            EXPECT_FLOAT_EQ(got[i].volume, want[i].volume) << i;
            EXPECT_NEAR(got[i].at, want[i].at, kCountdownSlack) << want[i].clip;
        }
    }
};

TEST_F(ReadyCountdownTest, ThePanelCountsThreeTwoOneGoThenClosesAndLetsTheFighterIn) {
    ReadyDialog* dialog = Dialog();
    auto* animator = dialog->gameObject()->GetComponent<engine::Animator>();
    const double start = world().time().time;
    int closed = 0;
    dialog->Set();
    dialog->Show([&] { ++closed; });

    const std::pair<float, const char*> texts[] = {{0.5f, "3"}, {1.5f, "2"}, {2.5f, "1"}, {3.5f, "GO!!!"}};
    for (const auto& [at, text] : texts) {
        // Runs only the time still missing to the next moment, so that rounding to whole frames
        // does not add up from one step to the next.
        RunFor(at - static_cast<float>(world().time().time - start));
        EXPECT_EQ(dialog->assignObjects.timeRemaining->text(), text) << at;
    }
    EXPECT_EQ(animator->currentStateName(), "ShowReadyDialog");
    RunFor(0.3f);  // 3.8 s
    EXPECT_EQ(animator->currentStateName(), "CloseReadyDialog");
    RunFor(0.3f);  // 4.1 s
    // The callback waits for the closing animation: the state has changed by 3.8 s, but at 4.1 s
    // nothing has been called, and at 4.25 s it has.
    EXPECT_EQ(closed, 0);
    RunFor(0.15f);  // 4.25 s
    EXPECT_EQ(closed, 1);
    // A long run afterwards shows that the callback fires once per show.
    RunFor(3);
    EXPECT_EQ(closed, 1);
    // The opening "3" has no beep of its own. The beeps fall at 1 and 2 s, with the changes to "2"
    // and "1", and the go sound at 3 s.
    ExpectSounds(SoundsSince(start),
                 {{"snd_readyCountdown", 4, 1}, {"snd_readyCountdown", 4, 2}, {"snd_go", 2, 3}});
}

TEST_F(ReadyCountdownTest, TheAlertCountsAfterItsShowAndRunsItsContinuationAtFivePointTwoSeconds) {
    auto* alert = world().Instantiate("ReadyAlert")->GetComponent<ReadyAlert>();
    const double start = world().time().time;
    double doneAt = -1;
    alert->Show([&] { doneAt = world().time().time - start; });
    // The state is checked with no frame in between, so Show has to start the animation itself.
    EXPECT_EQ(alert->animation->currentStateName(), "ReadyAlertShow");

    // Everything comes 0.7 s later than in the dialog, since the alert first plays its entrance;
    // here the "3" gets a beep too, at 0.7 s.
    const std::pair<float, const char*> texts[] = {{1.2f, "3"}, {2.2f, "2"}, {3.2f, "1"}, {4.2f, "GO!!!"}};
    for (const auto& [at, text] : texts) {
        RunFor(at - static_cast<float>(world().time().time - start));
        EXPECT_EQ(alert->timeRemaining->text(), text) << at;
    }
    EXPECT_EQ(alert->animation->currentStateName(), "ReadyAlertShow");
    RunFor(0.6f);  // 4.8 s
    EXPECT_EQ(alert->animation->currentStateName(), "ReadyAlertHide");
    RunFor(1);
    EXPECT_NEAR(doneAt, 5.2, kCountdownSlack);
    // The show and hide sounds play at the controller's own volume, the countdown at the fixed 4
    // and 2, so the expected value is read from the controller.
    const float own = AudioController::Instance()->volumne;
    ExpectSounds(SoundsSince(start), {{"snd_showHide_2", own, 0},
                                      {"snd_readyCountdown", 4, 0.7},
                                      {"snd_readyCountdown", 4, 1.7},
                                      {"snd_readyCountdown", 4, 2.7},
                                      {"snd_go", 2, 3.7},
                                      {"snd_showHide_2", own, 4.7}});

    // A second show counts from 3 again.
    alert->Show(nullptr);
    // Just past the 0.7 s at which counting starts, so the "GO!!!" of the first show must already
    // have been replaced. The empty continuation has to be accepted as well.
    RunFor(0.8f);
    EXPECT_EQ(alert->timeRemaining->text(), "3");
}

struct ColumnsCase {
    const char* name;
    MatchController::GameMode mode;
    int maxPlayers;
    std::vector<std::pair<std::string, int>> fighters;  // id and team, in ListPlayer's order
    std::vector<std::string> left;
    std::vector<std::string> right;
};

// A column has MaxPlayers / 2 rows in whole numbers, so 7 players give 3 rows a side. In
// FreeKilling the fighters alternate from the left, with the own record after the others: B1 left,
// B2 right, B3 left, Me right. In TeamDeathmatch the own team goes left and the rest right, in
// list order, with Me last on its side. In the Random case nobody is placed, not even Me.
TEST_F(ReadyCountdownTest, TheColumnsPlaceEverySideAndFillUpWithEmptyRows) {
    const ColumnsCase cases[] = {
        {"alone",
         MatchController::GameMode::FreeKilling,
         10,
         {},
         {"Me", "-", "-", "-", "-"},
         {"-", "-", "-", "-", "-"}},
        {"three bots",
         MatchController::GameMode::FreeKilling,
         10,
         {{"B1", 11}, {"B2", 12}, {"B3", 13}},
         {"B1", "B3", "-", "-", "-"},
         {"B2", "Me", "-", "-", "-"}},
        {"teams",
         MatchController::GameMode::TeamDeathmatch,
         10,
         {{"F1", 2}, {"T1", 1}, {"F2", 2}, {"T2", 1}, {"F3", 2}},
         {"T1", "T2", "Me", "-", "-"},
         {"F1", "F2", "F3", "-", "-"}},
        {"seven players", MatchController::GameMode::FreeKilling, 7, {}, {"Me", "-", "-"}, {"-", "-", "-"}},
        {"another mode", MatchController::GameMode::Random, 4, {{"B1", 1}}, {"-", "-"}, {"-", "-"}},
    };
    for (const ColumnsCase& c : cases) {
        // The list, mode and limit are all reset before a new dialog is made, so that no case
        // inherits rows or fighters from the one before.
        match->ListPlayer.clear();
        *MatchController::currentGameMode = c.mode;
        MatchDataController::Instance()->baseData.MaxPlayers = c.maxPlayers;
        for (const auto& [id, team] : c.fighters) AddFighter(id, team);
        ReadyDialog* dialog = Dialog();
        dialog->SetListPlayers();
        EXPECT_EQ(Column(dialog->assignObjects.listPlayerLeftRoot.get()), c.left) << c.name;
        EXPECT_EQ(Column(dialog->assignObjects.listPlayerRightRoot.get()), c.right) << c.name;
    }
}

// The expected roles follow from team 1 and the id "Me": T1 is a teammate, F1 an enemy. Me is at
// index 1 on the left because the own record comes after T1. PlayerRoleColors is indexed by the
// value of the role, so the order of the enum and of the table must agree.
TEST_F(ReadyCountdownTest, RowsTakeTheirRoleFromTheOwnRecord) {
    *MatchController::currentGameMode = MatchController::GameMode::TeamDeathmatch;
    AddFighter("T1", 1);
    AddFighter("F1", 2);
    ReadyDialog* dialog = Dialog();
    dialog->SetListPlayers();
    auto colourOf = [&](engine::GameObject* column, size_t i) {
        return Children(column)[i]->GetComponent<ListPlayerInMatchOverItem>()->playerName->color();
    };
    using Role = MatchController::PlayerRole;
    EXPECT_EQ(colourOf(dialog->assignObjects.listPlayerLeftRoot.get(), 0),
              MatchController::PlayerRoleColors[static_cast<size_t>(Role::Teammate)]);
    EXPECT_EQ(colourOf(dialog->assignObjects.listPlayerLeftRoot.get(), 1),
              MatchController::PlayerRoleColors[static_cast<size_t>(Role::Me)]);
    EXPECT_EQ(colourOf(dialog->assignObjects.listPlayerRightRoot.get(), 0),
              MatchController::PlayerRoleColors[static_cast<size_t>(Role::Enemy)]);
}

}  // namespace
