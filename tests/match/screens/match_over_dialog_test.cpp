/*
 * Drives the results dialog shown after a match and checks victory, rank, bonuses, payments,
 * player rows, the doubled reward, the level bar and the ways out. The fixture builds a world with
 * a match controller and an unfilled dialog; a test then sets roster, mode and earned amounts,
 * calls Set, and compares texts, balances, animator states and sounds. Order matters: Set computes
 * the bonuses and pays at once, so inputs go in before it, and balances are read before it or
 * after it depending on which payment is measured. A derived fixture adds an offline realtime room
 * and two scenes for the exit buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreensTest.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/framework/Master.h"
#include "core/services/FacebookController.h"
#include "core/services/MobileAdsController.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/LoadingAlertDialog.h"
#include "core/ui/UiResources.h"
#include "live/VIPDataController.h"
#include "match/screens/CardBonus.h"
#include "match/screens/MatchOverDialog.h"
#include "match/screens/MatchScreenResources.h"
#include "match/screens/PlayerRows.h"
#include "match/setup/GoToBattleDialog.h"
#include "match/setup/MatchSetupDialogs.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/realtime/Client.h"
#include "platform/social/SocialNetwork.h"
#include "progression/CharacterTest.h"
#include "progression/DailyQuestDataController.h"
#include "progression/MatchDataController.h"
#include "progression/RewardDataController.h"
#include "shell/startup/LoadSceneTemplate.h"

namespace {

using Mode = MatchController::GameMode;
using Role = MatchController::PlayerRole;
using Fighter = CharacterControllerInMatch;

// A logged-in player at the end of a PvP match, the results screen of the map scene not yet filled; the
// reward tuning is the record's own (20 % and 10 % rank bonuses, 20 % victory bonus, 10 and 5 gems).
class MatchOverDialogTest : public progressiontest::CharacterTest {
protected:
    // Builds the shared state in order: resources, loaded data, match controller, then the dialog.
    // A failed ASSERT here ends the set-up and gtest skips the test body, so no test runs on
    // half-loaded data.
    void SetUp() override {
        // The initialiser of a function-local static runs once per process, so the resources go
        // into the global registry a single time however many tests use the fixture.
        static const bool installed = [] {
            RegisterUiResources();
            RegisterMatchScreenResources();
            RegisterLoadSceneTemplate();
            MatchSetupDialogs::Register(engine::Resources::Global());
            engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
            return true;
        }();
        (void)installed;
        *Master::currentGameMode = Master::GameMode::Classic;
        *MatchController::currentGameMode = Mode::FreeKilling;
        LoadAll();
        ASSERT_TRUE(LoadOne<RewardDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<MatchDataController>(*this).completed);
        match = world().CreateGameObject("MatchController")->AddComponent<MatchController>();
        Step();
        // Ten players mean five rows per column. This and the next assignment come after both
        // loads have completed, so these are the values the tests run with.
        MatchDataController::Instance()->baseData.MaxPlayers = 10;
        RewardDataController::Instance()->baseData.rewardInMatch = {};
        dialog = NewDialog();
    }

    // Adds a further dialog without destroying the previous one. Looping tests call it for each
    // case so that Set meets an unfilled dialog, and must store the result in `dialog` because the
    // helpers below read that field.
    MatchOverDialog* NewDialog() {
        auto* d = world().Instantiate("MatchOverDialog")->GetComponent<MatchOverDialog>();
        Step();
        return d;
    }

    Fighter* AddFighter(const std::string& id, int team, int kills) {
        return screenstest::AddFighter(world(), *match, id, team, kills);
    }
    // The own fighter carries the player's in-match record.
    Fighter* AddOwn(int team, int kills) {
        Fighter* own = AddFighter("own", team, kills);
        // The record is swapped in first and team and kills are written afterwards; in the other
        // order they would land on the record that is being replaced. Both are written on each
        // call, which also overwrites what an earlier case left there.
        own->data = character()->currentCharacterDataInMatch;
        own->data->Team = team;
        own->data->Stats->Kills = kills;
        match->characterController = own;
        return own;
    }
    // A Free Killing roster in kill order; the player's fighter stands at `ownAt`.
    void Roster(const std::vector<int>& kills, size_t ownAt) {
        // Emptying the list lets a test loop over several rosters. Each fighter then gets its
        // index plus one as team, so no two share a team and the player at index 0 is on team 1.
        match->ListPlayer.clear();
        for (size_t i = 0; i < kills.size(); ++i) {
            if (i == ownAt)
                AddOwn(static_cast<int>(i) + 1, kills[i]);
            else
                AddFighter("f" + std::to_string(i), static_cast<int>(i) + 1, kills[i]);
        }
    }
    // Sets the amounts before bonuses. Set writes the results back into the same record, so a
    // looping test has to call this again for each case or the bonuses would be applied to already
    // raised amounts.
    void Earned(float exp, float gold) {
        auto& reward = RewardDataController::Instance()->currentRewardInMatch;
        reward.EXPEarned = exp;
        reward.GoldEarned = gold;
    }
    // Replaces the whole benefit list, so nothing of an earlier level remains. The values are
    // percentages: 12.5 means 12.5 %, not a factor.
    void SetVIP(int level, float expPercent, float goldPercent) {
        VIPDataController* vip = VIPDataController::Instance();
        vip->hasVIP = true;
        vip->dataOnServer.CurrentVIP = level;
        vip->currentVIPData.ListBenefit = {{"VIPBenefit_IncreaseEXP", "", expPercent},
                                           {"VIPBenefit_IncreaseGold", "", goldPercent}};
    }
    // Puts one shared item record into both the owned list and the list of items in use for the
    // match, so both refer to the same object.
    void UseBuffItem(const std::string& id, float percent) {
        auto buff = std::make_shared<ItemDataController::BuffItemData>();
        buff->ID = id;
        buff->Parameters = std::make_shared<std::vector<float>>(std::vector<float>{percent});
        buff->Quantity = 1;
        buff->IsUsing = true;
        items()->listBuffItem->push_back(buff);
        auto& using_ = inMatch().BuffItemsUsing;
        // The bonus test resets this list between cases, so it may be null here and is created on
        // first use.
        if (!using_) using_ = std::make_shared<ItemDataController::ListBuffItemData>();
        using_->push_back(buff);
    }

    // The stored EXP counted from level 1.
    int TotalEXP() {
        // Stored EXP restarts at each level, so two readings cannot be subtracted directly across
        // a level-up. Adding the full size of each finished level gives a running total: at level
        // 3 with 20 EXP it is the sizes of levels 1 and 2 plus 20.
        int total = character()->dataOnServer.EXP;
        for (int l = 1; l < character()->dataOnServer.Level; ++l) total += character()->GetMaxEXPAtLevel(l);
        return total;
    }

    engine::Animator* Animator() { return dialog->gameObject()->GetComponent<engine::Animator>(); }
    std::string State(int layer) { return Animator()->currentStateName(layer); }
    // A missing object counts as hidden, and an object that is switched on under a hidden parent
    // does too.
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // The search also reaches inactive children: the victory test finds "Main" through it while
    // that part is still switched off.
    engine::GameObject* Part(const char* name) {
        return Extension::GetChildByName(dialog->gameObject(), name, true);
    }
    // Counts plays since the source's log began, so a test compares totals, not new plays. The
    // clip name must match in full: "snd_getReward_3" does not count as "snd_getReward". Without
    // an audio source the count is 0.
    int Sounds(const std::string& clip) {
        int n = 0;
        if (engine::AudioSource* source = AudioController::Instance()->audioSource_OneShot.get())
            for (const auto& s : source->playLog())
                if (s.clip == "Audio/Sounds/" + clip) ++n;
        return n;
    }
    // Reads a column from top to bottom in child order. A row marked for destruction can still
    // hang under its parent, so it is skipped to keep replaced rows out of the result.
    std::vector<ListPlayerInMatchOverItem*> Rows(const engine::Ref<engine::GameObject>& column) {
        std::vector<ListPlayerInMatchOverItem*> rows;
        for (engine::Transform* t : column->transform()->children())
            if (!t->gameObject()->IsPendingDestroy())
                rows.push_back(t->gameObject()->GetComponent<ListPlayerInMatchOverItem>());
        return rows;
    }
    // The rows' fighters ("own" for the player), "-" for an empty row.
    std::string IDs(const std::vector<ListPlayerInMatchOverItem*>& rows) {
        std::string ids;
        // Each entry is followed by a space, the last one too, which is why the expected strings
        // end in a space.
        for (auto* row : rows) ids += (row->mainRoot->activeSelf() ? RowID(*row) : "-") + " ";
        return ids;
    }
    std::string RowID(const ListPlayerInMatchOverItem& row) {
        return row.characterData.ID == inMatch().ID ? "own" : row.characterData.ID;
    }

    ads::MobileAds& adsSdk() { return world().Module<ads::MobileAds>(); }
    // The ASSERT leaves this helper but not the calling test; a test goes on after a failed load
    // with the failure already recorded. A new advert is requested for each video the tests start.
    void AdvertLoaded() {
        MobileAdsController::Instance()->CreateAndLoadRewardedAd();
        ASSERT_TRUE(RunUntil([] { return MobileAdsController::Instance()->rewardedAd->IsLoaded(); }, 300));
    }

    MatchController* match = nullptr;
    // The dialog under test, which Part, Animator and State read. The world's game objects own it,
    // and looping tests point it at each new dialog.
    MatchOverDialog* dialog = nullptr;
};

// Victory, the rank and the gems.

TEST_F(MatchOverDialogTest, TheVictoryRuleOfEachModeDecidesTitleRankGemsAndTheVictoryQuest) {
    // In Free Killing one kill is enough for a victory, even in the lowest place. A rank is a
    // separate matter and depends on the roster size: second of six is ranked 2, second of three
    // is not ranked. In Team Deathmatch the player, on team 1, needs strictly more kills on the
    // left side, so 4 to 4 is a defeat.
    struct Case {
        const char* name;
        Mode mode;
        std::vector<int> kills;  // Free Killing roster in kill order
        size_t ownAt;
        int killsLeft, killsRight;  // Team Deathmatch totals
        bool victory;
        // 0 stands for no rank, which a victory can have as well.
        int rank;
    };
    const Case cases[] = {
        {"one kill in the lowest place", Mode::FreeKilling, {5, 3, 1}, 2, 0, 0, true, 0},
        {"first place", Mode::FreeKilling, {4, 2, 1}, 0, 0, 0, true, 1},
        {"second of six", Mode::FreeKilling, {4, 3, 2, 1, 1, 0}, 1, 0, 0, true, 2},
        {"second of three", Mode::FreeKilling, {4, 3, 1}, 1, 0, 0, true, 0},
        {"no kill", Mode::FreeKilling, {2, 1, 0}, 2, 0, 0, false, 0},
        {"own team ahead", Mode::TeamDeathmatch, {1}, 0, 5, 3, true, 0},
        {"a tie", Mode::TeamDeathmatch, {1}, 0, 4, 4, false, 0},
        {"own team behind", Mode::TeamDeathmatch, {1}, 0, 2, 6, false, 0},
    };
    const std::string quest =
        DailyQuestDataController::IDName(DailyQuestDataController::DailyQuestID::DailyQuest_VictoryInMatch);
    // Gems and quest progress carry over from case to case, so each case reads its own starting
    // values and checks the difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *MatchController::currentGameMode = c.mode;
        Roster(c.kills, c.ownAt);
        match->totalKillsLeft = c.killsLeft;
        match->totalKillsRight = c.killsRight;
        dialog = NewDialog();
        const int gems = currency()->Gem();
        // The quest may have no entry before its first progress; that counts as 0. The entry is
        // fetched again after Set, because the victory may be what creates it.
        const auto* entry = DailyQuestDataController::Instance()->GetDailyQuestDataOnServer(quest);
        const int progress = entry ? entry->ProgressValue : 0;
        EXPECT_FALSE(Part("Main")->activeSelf());

        dialog->Set();
        EXPECT_TRUE(Part("Main")->activeSelf());
        EXPECT_EQ(dialog->isVictory, c.victory);
        EXPECT_EQ(dialog->myRank, c.rank);
        EXPECT_EQ(Shown(dialog->assignObjects.victoryTitleRoot), c.victory);
        EXPECT_EQ(Shown(dialog->assignObjects.loseTitleRoot), !c.victory);
        // The gems are already in the balance when Set returns; no button has to be pressed to
        // receive them.
        EXPECT_EQ(currency()->Gem(), gems + (c.victory ? 10 : 5));
        EXPECT_EQ(dialog->assignObjects.gemEarn->text(), c.victory ? "10" : "5");
        entry = DailyQuestDataController::Instance()->GetDailyQuestDataOnServer(quest);
        EXPECT_EQ(entry ? entry->ProgressValue : 0, progress + (c.victory ? 1 : 0));
    }
}

// The bonuses.

TEST_F(MatchOverDialogTest, BonusesCompoundInOrderAndThePaymentUsesTheirResult) {
    // Each case gives the amounts before bonuses and the whole numbers expected after them. The
    // flags at the end say which bonus lines show; a rank or VIP line also needs the amount it
    // belongs to, so a match without gold shows no gold line.
    struct Case {
        const char* name;
        Mode mode;
        std::vector<int> kills;
        size_t ownAt;
        float exp, gold;
        float vipExp, vipGold;  // 0: no VIP level
        const char* buffID;     // a buff item in use, or ""
        float buffPercent;
        int expected, expectedGold;
        bool expRoot, rankLines, vipLines, itemLine, goldItemLine;
    };
    // The victory bonus belongs to team matches. First place in Free Killing is a victory too, yet
    // 100 EXP becomes 120 through the 20 % rank bonus alone, and a victory without a rank keeps
    // its 100.
    const Case cases[] = {
        // Team victory: 100 + 20 % VIP = 120, then + 20 % victory = 144; gold 50 + 5 = 55, + 11 = 66.
        {"team victory with VIP",
         Mode::TeamDeathmatch,
         {1},
         0,
         100,
         50,
         20,
         10,
         "",
         0,
         144,
         66,
         true,
         false,
         true,
         false,
         false},
        {"first place",
         Mode::FreeKilling,
         {3, 2, 1},
         0,
         100,
         100,
         0,
         0,
         "",
         0,
         120,
         120,
         true,
         true,
         false,
         false,
         false},
        // 80 + 10 % = 88, + 12.5 % = 99; gold 40 + 4 = 44, + 5 (5.5 cut) = 49.
        {"second of six, VIP 12.5",
         Mode::FreeKilling,
         {4, 3, 2, 1, 1, 0},
         1,
         80,
         40,
         12.5f,
         12.5f,
         "",
         0,
         99,
         49,
         true,
         true,
         true,
         false,
         false},
        // No EXP: no rank bonus on gold either; a PvP buff item is shown and adds nothing.
        {"no EXP",
         Mode::FreeKilling,
         {3, 2, 1},
         0,
         0,
         30,
         0,
         10,
         "BuffItem_GoldOfTest",
         50,
         0,
         33,
         false,
         false,
         true,
         false,
         true},
        {"PvP EXP buff item",
         Mode::FreeKilling,
         {3, 2, 1},
         2,
         100,
         0,
         0,
         0,
         "BuffItem_ExpOfTest",
         25,
         100,
         0,
         true,
         false,
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *MatchController::currentGameMode = c.mode;
        Roster(c.kills, c.ownAt);
        // Puts the player's team ahead 3 to 1, which gives the team case its victory bonus.
        match->totalKillsLeft = 3;
        match->totalKillsRight = 1;
        // Buff items and VIP level live in controllers shared by all cases, so both are cleared
        // before a case sets its own.
        inMatch().BuffItemsUsing.reset();
        VIPDataController::Instance()->hasVIP = false;
        // One positive percentage is enough to set a level. The case without EXP uses 0 for EXP
        // and 10 for gold, so its 30 gold becomes 33.
        if (c.vipExp > 0 || c.vipGold > 0) SetVIP(2, c.vipExp, c.vipGold);
        if (*c.buffID) UseBuffItem(c.buffID, c.buffPercent);
        Earned(c.exp, c.gold);
        dialog = NewDialog();
        const int gold = currency()->Gold();
        const int exp = TotalEXP();

        dialog->Set();
        const auto& a = dialog->assignObjects;
        const auto& reward = RewardDataController::Instance()->currentRewardInMatch;
        // Comparing floats exactly works because fractions are cut after a bonus, which leaves
        // whole numbers such as 49 from 44 + 5.5.
        EXPECT_EQ(reward.EXPEarned, static_cast<float>(c.expected));
        EXPECT_EQ(reward.GoldEarned, static_cast<float>(c.expectedGold));
        EXPECT_EQ(a.expEarn->text(), std::to_string(c.expected));
        EXPECT_EQ(a.goldEarn->text(), std::to_string(c.expectedGold));
        // The payment includes the bonuses: 50 gold earned in the team case adds 66 to the
        // balance, not 50.
        EXPECT_EQ(currency()->Gold(), gold + c.expectedGold);
        EXPECT_EQ(TotalEXP() - exp, c.expected);

        EXPECT_EQ(Shown(a.expBonusRoot), c.expRoot);
        EXPECT_EQ(Shown(a.goldBonusRoot), c.gold > 0);
        EXPECT_EQ(Shown(a.expRankBonus), c.rankLines);
        EXPECT_EQ(Shown(a.goldRankBonus), c.rankLines && c.gold > 0);
        EXPECT_EQ(Shown(a.rankRoot), c.rankLines);
        // The case without EXP has a VIP level but no EXP block, so its VIP line shows for gold
        // alone.
        EXPECT_EQ(Shown(a.vipEXPBonus), c.vipLines && c.expRoot);
        EXPECT_EQ(Shown(a.vipGoldBonus), c.vipLines && c.gold > 0);
        EXPECT_EQ(Shown(a.expItemBonus), c.itemLine);
        EXPECT_EQ(Shown(a.goldItemBonus), c.goldItemLine);
        if (c.rankLines) {
            // The same medal picture serves the rank display and the EXP bonus line, for example
            // rank_1_icon for first place.
            const std::string medal = "rank_" + std::to_string(dialog->myRank) + "_icon";
            EXPECT_EQ(a.rankIcon->sprite().path(), medal);
            EXPECT_EQ(a.expRankIcon->sprite().path(), medal);
            EXPECT_EQ(a.expRankValueBonus->text(), dialog->myRank == 1 ? "+20%" : "+10%");
        }
        if (c.vipLines && c.expRoot) {
            EXPECT_EQ(a.vipIndexEXPBonus->text(), "2");
            // A whole percentage is written without decimals, "20%", and a fraction is kept,
            // "12.5%". VIP values carry no plus sign, unlike the rank and item values.
            EXPECT_EQ(a.vipValueEXPBonus->text(), c.vipExp == 20 ? "20%" : "12.5%");
        }
        if (c.itemLine) {
            EXPECT_EQ(a.expItemValueBonus->text(), "+25%");
        }
        if (c.goldItemLine) {
            EXPECT_EQ(a.goldItemValueBonus->text(), "+50%");
        }
    }
}

// The players.

TEST_F(MatchOverDialogTest, RowsFillBothColumnsAndEmptyRowsTopThemUpToHalfTheMatchSize) {
    // Half the match size is cut to a whole number: seven players give three rows per column. It
    // is a minimum and not a limit; in a match of two, half is one row, but the right column still
    // holds both "a" and "b".
    struct Case {
        const char* name;
        Mode mode;
        int maxPlayers;
        std::string left, right;
    };
    const Case cases[] = {
        // The player in the second place: the rows begin on the right, so the player lands on the left.
        {"free killing of ten", Mode::FreeKilling, 10, "own - - - - ", "a b - - - "},
        {"free killing of seven", Mode::FreeKilling, 7, "own - - ", "a b - "},
        {"free killing of two", Mode::FreeKilling, 2, "own ", "a b "},
        {"teams", Mode::TeamDeathmatch, 6, "b own - ", "a c - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *MatchController::currentGameMode = c.mode;
        MatchDataController::Instance()->baseData.MaxPlayers = c.maxPlayers;
        match->ListPlayer.clear();
        AddFighter("a", 2, 3);
        AddOwn(1, 2);
        // In the team case "b" joins the player's team with 5 kills against the player's 2. It is
        // added last but expected first in the left column, so a column follows the kills and not
        // the order of joining.
        AddFighter("b", c.mode == Mode::TeamDeathmatch ? 1 : 3, c.mode == Mode::TeamDeathmatch ? 5 : 1);
        if (c.mode == Mode::TeamDeathmatch) AddFighter("c", 2, 0);
        dialog = NewDialog();
        dialog->Set();
        Step();
        const auto left = Rows(dialog->assignObjects.listPlayerLeftRoot);
        const auto right = Rows(dialog->assignObjects.listPlayerRightRoot);
        EXPECT_EQ(IDs(left), c.left);
        EXPECT_EQ(IDs(right), c.right);
        for (const auto* column : {&left, &right})
            for (auto* row : *column) {
                // An empty row has its main root switched off and holds no fighter, so there is no
                // name colour to check.
                if (!row->mainRoot->activeSelf()) continue;
                const std::string id = RowID(*row);
                // In Free Killing everyone but the player is an enemy. In the team case "b" shares
                // team 1 with the player, while "a" and "c" are on team 2.
                const Role role = id == "own"                                     ? Role::Me
                                  : (c.mode == Mode::TeamDeathmatch && id == "b") ? Role::Teammate
                                                                                  : Role::Enemy;
                EXPECT_EQ(row->playerName->color(),
                          MatchController::PlayerRoleColors[static_cast<size_t>(role)])
                    << id;
            }
    }
    // The logged text joins the name with the 3 kills that fighter "a" was given.
    EXPECT_TRUE(log().Contains("Name a|3"));
}

// Showing, the double rewards and the level bar.

TEST_F(MatchOverDialogTest, ShowPlaysInAndBringsTheDoubleRewardsOfferThreeAndAHalfSecondsLater) {
    Roster({1}, 0);
    dialog->Set();
    EXPECT_FALSE(Shown(Part("X2Rewards")));
    // Filled at the match's end, the results take no room on the screen until they show (the card bonus
    // lies under them).
    engine::Transform* main = Part("Main")->transform();
    // Set has already switched this part on, so the scale of 0 is what keeps it out of sight until
    // Show.
    EXPECT_EQ(main->localScale().x, 0.0f);
    dialog->Show();
    Step();
    EXPECT_EQ(main->localScale().x, 1.0f);
    const double shownAt = world().time().time;
    EXPECT_EQ(State(0), "ShowMatchOverDialog");
    // Stops just short of the delay: nothing at 3.4 s, and the button with its sound by 3.6 s,
    // which places the start between the two.
    RunFor(3.4f);
    EXPECT_EQ(State(MatchOverDialog::kX2Layer), "");
    EXPECT_EQ(Sounds("snd_showHide"), 0);
    RunFor(0.2f);
    EXPECT_EQ(State(MatchOverDialog::kX2Layer), "ShowX2RewardsButtonMatchOver");
    EXPECT_EQ(Sounds("snd_showHide"), 1);
    EXPECT_TRUE(Part("X2Rewards")->activeInHierarchy());
    // Checks the world's clock as well, because the two checks above prove the delay only if the
    // two runs really add up to 3.6 s.
    EXPECT_NEAR(world().time().time - shownAt, 3.6, 0.05);
}

TEST_F(MatchOverDialogTest, AWatchedVideoDoublesEverythingOnceAndTheBarFollows) {
    Roster({5, 2}, 1);
    Earned(40, 50);
    dialog->Set();  // a victory without a rank: 40 EXP, 50 gold, 10 gems
    // Read after Set, so the first payment is already included and the differences below are the
    // second payment alone.
    const int gold = currency()->Gold();
    const int gems = currency()->Gem();
    const int exp = TotalEXP();
    AdvertLoaded();
    adsSdk().settings().show = ads::AdSettings::ShowOutcome::Rewarded;
    adsSdk().settings().watchSeconds = 2;

    dialog->x2RewardsButtonOnClick();
    // The video takes 2 s, so this ends about 0.5 s after it: the reward is paid, but the bar,
    // which starts 0.8 s after the video, still waits. The next 0.5 s carries it past that point.
    RunFor(2.5f);
    EXPECT_EQ(currency()->Gold(), gold + 50);
    EXPECT_EQ(currency()->Gem(), gems + 10);
    EXPECT_EQ(TotalEXP(), exp + 40);
    const auto& a = dialog->assignObjects;
    EXPECT_EQ(a.expEarn->text(), "80");
    EXPECT_EQ(a.goldEarn->text(), "100");
    EXPECT_EQ(a.gemEarn->text(), "20");
    EXPECT_EQ(State(MatchOverDialog::kX2Layer), "CloseX2RewardsButtonMatchOver");
    EXPECT_EQ(Sounds("snd_getReward_3"), 1);
    EXPECT_TRUE(a.rewardEffects.gold->isPlaying());
    EXPECT_TRUE(a.rewardEffects.gem->isPlaying());
    EXPECT_TRUE(a.rewardEffects.exp->isPlaying());
    EXPECT_FALSE(dialog->isStartedIncreaseEXP);

    // A second tap while the offer closes, and Continue, change nothing more.
    dialog->x2RewardsButtonOnClick();
    dialog->ContinueButtonOnClick();
    RunFor(0.5f);
    EXPECT_TRUE(dialog->isStartedIncreaseEXP) << "0.8 s after the video";
    // Leaves time for a late second payment to arrive before the balances are compared again.
    RunFor(4);
    EXPECT_EQ(currency()->Gold(), gold + 50);
    EXPECT_EQ(currency()->Gem(), gems + 10);
    EXPECT_EQ(TotalEXP(), exp + 40);
    EXPECT_EQ(a.expEarn->text(), "80");
}

TEST_F(MatchOverDialogTest, ADoublingThatCrossesALevelMovesTheBarOnToIt) {
    Roster({5, 2}, 1);
    const int level = character()->dataOnServer.Level;
    // Level and EXP are read before Set, because Set stores the new EXP at once and the expected
    // remainder is counted from the old value.
    const int startEXP = character()->dataOnServer.EXP;
    const int first = character()->GetMaxEXPAtLevel(level);
    // Each grant fills 60 % of what the level still needs: the second crosses it.
    const int grant = (first - startEXP) * 6 / 10;
    Earned(static_cast<float>(grant), 0);
    dialog->Set();
    EXPECT_EQ(dialog->newLevel, level);
    AdvertLoaded();
    adsSdk().settings().show = ads::AdSettings::ShowOutcome::Rewarded;
    dialog->x2RewardsButtonOnClick();
    RunFor(3);
    EXPECT_EQ(dialog->newLevel, level + 1);
    EXPECT_EQ(dialog->remainingEXP, startEXP + 2 * grant - first);
    // The flag is false before the bar starts as well as after it ends, so the level check that
    // follows is what proves the bar ran.
    ASSERT_TRUE(RunUntil([&] { return !dialog->isStartedIncreaseEXP; }, 30 * 12));
    EXPECT_EQ(dialog->currentLevel, level + 1);
    EXPECT_EQ(Sounds("snd_getReward"), 1);
    EXPECT_EQ(world().FindObjectsOfType<CongratulationDialog>().size(), 1u);
}

TEST_F(MatchOverDialogTest, AVideoThatFailsOrIsClosedEarlyPaysNothingAndTheOfferStays) {
    using Outcome = ads::AdSettings::ShowOutcome;
    Roster({5, 2}, 1);
    Earned(40, 50);
    dialog->Set();
    const int gold = currency()->Gold();
    // Both failures run on the same dialog, so the second one also shows that the offer can still
    // be used after the first.
    for (Outcome outcome : {Outcome::FailToShow, Outcome::ClosedEarly}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        AdvertLoaded();
        adsSdk().settings().show = outcome;
        dialog->x2RewardsButtonOnClick();
        RunFor(3);
        auto* alert = world().FindObjectOfType<ConfirmAlertDialog>();
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->isShowing);
        EXPECT_EQ(alert->assignObjects.title->text(), "WATCH VIDEO FAILED!");
        EXPECT_EQ(alert->assignObjects.content->text(), "Watch video failed, please try again!");
        // The message has a single button to close it, and it is closed before the next try so
        // that the next search does not find an old alert still showing.
        EXPECT_TRUE(alert->assignObjects.yesButton->activeSelf());
        EXPECT_FALSE(alert->assignObjects.noButton->activeSelf());
        alert->YesButtonOnClick();
        RunFor(1);
        EXPECT_EQ(currency()->Gold(), gold);
        EXPECT_FALSE(dialog->isX2OfferClosed);
    }
    // Tried again, it pays.
    AdvertLoaded();
    adsSdk().settings().show = Outcome::Rewarded;
    dialog->x2RewardsButtonOnClick();
    RunFor(3);
    // Exactly one extra payment: the two failed tries left nothing behind that is paid out later.
    EXPECT_EQ(currency()->Gold(), gold + 50);
}

TEST_F(MatchOverDialogTest, AVideoWatchedAfterContinuePaysNothing) {
    Roster({5, 2}, 1);
    Earned(40, 50);
    dialog->Set();
    const int gold = currency()->Gold();
    AdvertLoaded();
    adsSdk().settings().show = ads::AdSettings::ShowOutcome::Rewarded;
    dialog->x2RewardsButtonOnClick();
    // Pressed without a step in between, so the video has not finished. Continue gives up the
    // offer and starts the bar at once, and the reward that arrives later is ignored.
    dialog->ContinueButtonOnClick();
    EXPECT_TRUE(dialog->isStartedIncreaseEXP);
    RunFor(3);
    EXPECT_EQ(currency()->Gold(), gold);
    EXPECT_EQ(dialog->assignObjects.expEarn->text(), "40");
    // A video that comes too late is not reported as a failed one either.
    EXPECT_EQ(world().FindObjectOfType<ConfirmAlertDialog>(), nullptr);
}

TEST_F(MatchOverDialogTest, TheBarFillsThroughTwoLevelsThenCongratulatesOnceAndShowsTheExits) {
    Roster({5, 2}, 1);
    const int level = character()->dataOnServer.Level;
    const int startEXP = character()->dataOnServer.EXP;
    const int first = character()->GetMaxEXPAtLevel(level);
    const int second = character()->GetMaxEXPAtLevel(level + 1);
    // Two levels and a half of the third.
    const int third = character()->GetMaxEXPAtLevel(level + 2);
    // Fills the current level, the whole next one and half of the third. With levels of 100, 200
    // and 300 EXP and an empty start that is 100 + 200 + 150 = 450, which leaves 150 of 300.
    Earned(static_cast<float>(first - startEXP + second + third / 2), 0);
    dialog->Set();
    // Set stores the EXP at once, but the display stays at the old level. `newLevel` and
    // `remainingEXP` hold the target that the bar moves towards after Continue.
    EXPECT_EQ(dialog->currentLevel, level);
    EXPECT_EQ(dialog->newLevel, level + 2);
    EXPECT_EQ(dialog->remainingEXP, third / 2);
    EXPECT_EQ(dialog->assignObjects.level->text(), std::to_string(level));
    EXPECT_EQ(dialog->assignObjects.expDetail->text(),
              std::to_string(startEXP) + "/" + std::to_string(first));

    dialog->ContinueButtonOnClick();
    // The animator sits on the parent of the level number and plays once for each level passed, as
    // the reward sound does.
    auto* pulse =
        dialog->assignObjects.level->transform()->parent()->gameObject()->GetComponent<engine::Animator>();
    ASSERT_TRUE(RunUntil([&] { return !dialog->isStartedIncreaseEXP; }, 30 * 20));
    EXPECT_EQ(dialog->currentLevel, level + 2);
    EXPECT_EQ(dialog->assignObjects.level->text(), std::to_string(level + 2));
    EXPECT_EQ(Sounds("snd_getReward"), 2);
    EXPECT_EQ(std::count(pulse->playLog().begin(), pulse->playLog().end(), "0:ScaleShow"), 2);
    EXPECT_NEAR(dialog->assignObjects.expBar->fillAmount(), 0.5f, 0.02f);
    const int pops = Sounds("snd_pop");
    // About 12.5 s at one pop each 0.1 s gives some 125; the limit of 120 leaves room for step
    // timing.
    EXPECT_GE(pops, 120) << "every 0.1 s for about 12.5 s";
    RunFor(1);
    EXPECT_EQ(Sounds("snd_pop"), pops) << "the pops stop with the bar";

    // One congratulation, then the exit buttons.
    const auto congratulations = world().FindObjectsOfType<CongratulationDialog>();
    ASSERT_EQ(congratulations.size(), 1u);
    EXPECT_EQ(congratulations[0]->type, CongratulationDialog::Type::LevelUp);
    // The exit buttons wait for the congratulation to close; without one, as in the test below,
    // they follow the bar directly.
    EXPECT_EQ(State(MatchOverDialog::kButtonLayer), "");
    congratulations[0]->CloseImmediately();
    Step();
    EXPECT_EQ(State(MatchOverDialog::kButtonLayer), "ShowButtonMatchOver");
    EXPECT_TRUE(Part("Buttons")->activeInHierarchy());
}

TEST_F(MatchOverDialogTest, WithoutEXPTheBarStopsAtOnceAndTheExitsFollowWithoutPops) {
    Roster({0}, 0);
    Earned(0, 20);
    dialog->Set();
    dialog->ContinueButtonOnClick();
    // With 0 EXP the bar has nothing to fill, so two steps are enough for it to start and end and
    // for the buttons to appear.
    Step(2);
    EXPECT_FALSE(dialog->isStartedIncreaseEXP);
    EXPECT_EQ(State(MatchOverDialog::kButtonLayer), "ShowButtonMatchOver");
    EXPECT_EQ(Sounds("snd_pop"), 0);
    EXPECT_EQ(world().FindObjectOfType<CongratulationDialog>(), nullptr);
}

// The ways out.

class MatchOverExitsTest : public MatchOverDialogTest {
protected:
    // The base set-up runs first, since the scenes and the client are installed into its world.
    // The two scenes hold a single object each, enough to be loaded by name.
    void SetUp() override {
        MatchOverDialogTest::SetUp();
        world().resources().RegisterScene("Menu", [](engine::World& w) { w.CreateGameObject("MenuThing"); });
        world().resources().RegisterScene("Map_Forest",
                                          [](engine::World& w) { w.CreateGameObject("Forest"); });
        client = &realtime::Client::Install(world(), [] { return nullptr; });
        // Offline mode is switched on before the room is created, so the room exists without a
        // server. Being in a room first gives the exits something to leave.
        client->set_offlineMode(true);
        client->CreateRoom("offline", {});
        ASSERT_TRUE(client->inRoom());
        Roster({1}, 0);
        dialog->Set();
    }
    // Leaving means all three at once: no connection, no room, and offline mode switched off
    // again. The step comes first so that the exit can take effect.
    bool LeftRealtime() {
        Step();
        return !client->connected() && !client->offlineMode() && !client->inRoom();
    }
    // Steps until the scene is active and gives up after 600 steps, so a load that never finishes
    // fails the test and does not hang it.
    bool Loads(const std::string& scene) {
        for (int i = 0; i < 600 && world().activeSceneName() != scene; ++i) Step();
        return world().activeSceneName() == scene;
    }

    realtime::Client* client = nullptr;
};

TEST_F(MatchOverExitsTest, MenuLeavesTheRealtimeServiceAndLoadsTheMenuThroughTheLoadingScreen) {
    dialog->MenuButtonOnClick();
    // Checked before any step: the loading screen is created within the click itself.
    EXPECT_NE(world().Find("LoadSceneRoot"), nullptr);
    EXPECT_TRUE(LeftRealtime());
    EXPECT_TRUE(Loads("Menu"));
}

TEST_F(MatchOverExitsTest, QuickMatchLeavesTheRealtimeServiceAndOpensTheBattleDialog) {
    dialog->QuickMatchButtonOnClick();
    Step();
    EXPECT_TRUE(LeftRealtime());
    auto* battle = world().FindObjectOfType<GoToBattleDialog>();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isShowing);
}

TEST_F(MatchOverExitsTest, ReplayAfterAPvPMatchOnlyLeavesTheRealtimeService) {
    // The PvP match of this fixture recorded no level, so Replay leaves the room, logs that and
    // opens no loading screen.
    dialog->Replay();
    EXPECT_TRUE(LeftRealtime());
    EXPECT_TRUE(log().Contains("no level was played"));
    EXPECT_EQ(world().Find("LoadSceneRoot"), nullptr);
}

TEST_F(MatchOverExitsTest, AZombieReplayLoadsTheLevelWithItsNameDifficultyAndPicture) {
    Battle::PlayedLevel level;
    level.levelID = "Zombie_Level_Forest";
    level.levelName = "The Demon Forest";
    level.mapID = "Map_Forest";
    level.difficultyName = "Hard";
    // Called on the class, since all it needs comes from the level passed in. The map ID is the
    // name of the scene to load, and the difficulty name becomes the description on the loading
    // screen.
    MatchOverDialog::ReplayLevel(level);
    auto* screen = world().FindObjectOfType<LoadScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title->text(), "The Demon Forest");
    EXPECT_EQ(screen->description->text(), "Hard");
    EXPECT_EQ(screen->bonusTimeWhenLoadCompleted, MatchOverDialog::kLoadBonusSeconds);
    EXPECT_TRUE(screen->turnOffSoundUntilLoadCompleted);
    EXPECT_TRUE(Loads("Map_Forest"));
}

TEST_F(MatchOverExitsTest, TheTeamSearchReplaysAfterThreeToNineSecondsUnlessCancelled) {
    dialog->GoToFindTeam();
    Step();
    auto* alert = world().FindObjectOfType<LoadingAlertDialog>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Extension::GetChildByName(alert->gameObject(), "Text", true)->GetComponent<ui::Text>()->text(),
              "Finding Team...");
    EXPECT_TRUE(Extension::GetChildByName(alert->gameObject(), "CancelButton", true)->activeSelf());
    EXPECT_TRUE(dialog->isFindingTeam);
    // The wait is random, so the test checks its limits: no replay at 2.9 s, and one that has run
    // by 2.9 + 6.2 = 9.1 s.
    RunFor(2.9f);
    EXPECT_FALSE(log().Contains("there is no level to replay"));
    RunFor(6.2f);
    EXPECT_TRUE(log().Contains("there is no level to replay")) << "the replay ran";

    // Cancelled: no replay; a later search starts again.
    dialog = NewDialog();
    dialog->GoToFindTeam();
    RunFor(1);
    // The first search has already logged this text, so the number of entries is compared; looking
    // for the text would find the old one.
    const size_t replays = log().Count("there is no level to replay");
    // Closing the alert is the cancel: it clears the searching flag and stops the pending
    // FoundTeam call. The 10 s that follow are longer than the longest wait, so a replay still
    // pending would show in the log.
    DialogController::CloseLoadingAlertDialog();
    EXPECT_FALSE(dialog->isFindingTeam);
    EXPECT_FALSE(dialog->IsInvoking("FoundTeam"));
    RunFor(10);
    EXPECT_EQ(log().Count("there is no level to replay"), replays);
    dialog->GoToFindTeam();
    EXPECT_TRUE(dialog->isFindingTeam);
    EXPECT_TRUE(dialog->IsInvoking("FoundTeam"));
}

TEST_F(MatchOverExitsTest, ShareFacebookPostsTheFeedAndPaysNothing) {
    auto& sdk = world().Module<social::SocialNetwork>();
    bool ready = false;
    // The network reports readiness through a callback, so the test waits for it before sharing.
    // The flag is captured by reference and lives until the test ends.
    sdk.Init([&] { ready = true; });
    ASSERT_TRUE(RunUntil([&] { return ready; }, 300));
    const int gold = currency()->Gold();
    dialog->ShareFacebook();
    ASSERT_TRUE(RunUntil([&] { return !sdk.feedPosts().empty(); }, 300));
    EXPECT_EQ(currency()->Gold(), gold);
}

// The card bonus leads to the results.

TEST_F(MatchOverDialogTest, TheCardBonusShowsTheResultsSixTenthsOfASecondAfterContinue) {
    auto* bonus =
        world().Instantiate("PickRandomBonusRewardDialog")->GetComponent<PickRandomBonusRewardDialog>();
    Step();
    bonus->Set();
    bonus->Show();
    // The bonus dialog is given no reference to the results; it finds them itself, which the
    // missing log message at the end confirms. The results are still hidden at 0.5 s and showing
    // by 0.7 s, on either side of the 0.6 s delay.
    bonus->Continue();
    RunFor(0.5f);
    EXPECT_EQ(State(0), "");
    RunFor(0.2f);
    EXPECT_EQ(State(0), "ShowMatchOverDialog");
    EXPECT_FALSE(log().Contains("no MatchOverDialog"));
}

}  // namespace
