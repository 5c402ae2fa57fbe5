/*
 * Plays the card bonus at the end of a match by calling the dialog's own methods and running the
 * game clock, then checks the cards, the player's balance and the animator. Each test adjusts the
 * reward table first and opens the dialog afterwards, because Set deals from the table as it
 * stands then. A picked card moves from listRewardItem to listRewardOpenedByPlayer, and the
 * helpers join both lists to see the whole deal. Timings are checked just before and just after
 * the expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ui/ButtonController.h"
#include "core/ui/UiResources.h"
#include "match/screens/CardBonus.h"
#include "match/screens/MatchScreenResources.h"
#include "progression/CharacterTest.h"
#include "progression/MatchDataController.h"
#include "progression/RewardDataController.h"

namespace {

using Reward = RewardDataController::RewardData;
using Table = RewardDataController::RandomRewardData;

// With a single entry and single-valued quantities the random draw has one possible outcome, so
// tests can expect exact amounts. The vectors are taken by value and moved in.
Table OneKind(const std::string& id, std::vector<int> quantity, std::vector<int> number = {1}) {
    Table t;
    t.NumberOfRewards = std::move(number);
    t.ListRewardDetail.push_back({id, 100, std::move(quantity)});
    return t;
}

// A logged-in player at the end of a PvP match, with a bonus of five cards and one pick: a pick draws 50
// gold, a reveal 7 gems.
class CardBonusTest : public progressiontest::CharacterTest {
protected:
    // Resources are registered before the dialog is instantiated from them, and the table is
    // changed after loading, which would otherwise replace these values.
    void SetUp() override {
        RegisterUiResources();
        RegisterMatchScreenResources();
        *Master::currentGameMode = Master::GameMode::Classic;
        LoadAll();
        ASSERT_TRUE(LoadOne<RewardDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<MatchDataController>(*this).completed);
        table().TotalRewards = 5;
        table().MaxRewardCanPick = 1;
        table().RandomPickRewards = OneKind("Gold", {50});
        table().RandomRemainingRewards = OneKind("Gem", {7});
        dialog =
            world().Instantiate("PickRandomBonusRewardDialog")->GetComponent<PickRandomBonusRewardDialog>();
    }
    // Returns a reference into the shared match data, so a test's change is what the dialog reads.
    // Changes have to come before Open.
    RewardDataController::BonusRewardsInMatchOver& table() {
        return MatchDataController::Instance()->baseData.bonusRewardsInMatchOver;
    }
    // Opened cards come first, so the order is not that of the deal. After one pick the lists hold
    // 1 and 4 cards, together still 5.
    std::vector<RandomBonusRewardItem*> Cards() {
        std::vector<RandomBonusRewardItem*> cards;
        for (const auto* list : {&dialog->listRewardOpenedByPlayer, &dialog->listRewardItem})
            for (const auto& c : *list) cards.push_back(c.get());
        return cards;
    }
    int OpenedCount() {
        auto cards = Cards();
        return static_cast<int>(
            std::count_if(cards.begin(), cards.end(), [](auto* c) { return c->isOpened; }));
    }
    // The button is animated on layer 1, apart from the opening and closing of the dialog on layer
    // 0.
    bool ButtonShown() {
        return dialog->gameObject()->GetComponent<engine::Animator>()->currentStateName(1) == "ShowButton";
    }
    // Set and Show at the match over; the countdown starts a second later.
    void Open() {
        // Set deals the cards and has to come first; a later test taps a card after Set alone.
        dialog->Set();
        dialog->Show();
    }
    // Runs until the countdown shows 0.
    void RunToTheEnd() {
        // The limit turns a stalled countdown into a failure instead of an endless run. ASSERT
        // leaves only this helper, so the calling test still continues.
        ASSERT_TRUE(RunUntil([&] { return dialog->currentTimeRemaining == 0; }, 400));
    }

    PickRandomBonusRewardDialog* dialog = nullptr;
};

TEST_F(CardBonusTest, ATapGrantsItsRewardAtOnceAndTheOthersAreRevealedWithoutGrant) {
    Open();
    ASSERT_EQ(dialog->listRewardItem.size(), 5u);
    EXPECT_EQ(dialog->txtTimeRemaining->text(), "5");
    const int gold = currency()->Gold();
    const int gems = currency()->Gem();
    RunFor(1.5f);
    // The card is kept by pointer because the pick takes it out of this list, after which index 2
    // would be a different card.
    RandomBonusRewardItem* tapped = dialog->listRewardItem[2].get();
    tapped->OpenByPlayer();
    EXPECT_EQ(currency()->Gold(), gold + 50);
    EXPECT_TRUE(tapped->isOpened);
    EXPECT_TRUE(tapped->assignObjects.borderOpenedByPlayer->activeSelf());
    EXPECT_EQ(tapped->rewardData.RewardID, "Gold");
    EXPECT_EQ(tapped->assignObjects.title->text(), "Gold");
    ASSERT_EQ(dialog->listRewardItem.size(), 4u);
    // The single pick is used up, so the other four already hold their rewards and their buttons
    // are off, although they are still face down.
    for (const auto& card : dialog->listRewardItem) {
        EXPECT_EQ(card->rewardData.RewardID, "Gem");
        EXPECT_EQ(card->rewardData.Quantity, 7);
        EXPECT_FALSE(card->isOpened);  // face down until the countdown ends
        EXPECT_FALSE(card->gameObject()->GetComponent<ButtonController>()->enabled());
        EXPECT_FALSE(card->assignObjects.borderOpenedByPlayer->activeSelf());
    }

    // Neither the turned card nor the others take another pick.
    tapped->OpenByPlayer();
    dialog->listRewardItem[0]->OpenByPlayer();
    EXPECT_EQ(currency()->Gold(), gold + 50);
    EXPECT_EQ(dialog->listRewardOpenedByPlayer.size(), 1u);

    // The countdown does not end early; at 0 every card turns, the button follows 0.7 s later.
    EXPECT_EQ(OpenedCount(), 1);
    RunToTheEnd();
    EXPECT_EQ(OpenedCount(), 5);
    EXPECT_FALSE(ButtonShown());
    // 0.6 s is short of the 0.7 s delay and the next 0.2 s brings it to 0.8 s, which brackets the
    // moment the button appears.
    RunFor(0.6f);
    EXPECT_FALSE(ButtonShown());
    RunFor(0.2f);
    EXPECT_TRUE(ButtonShown());
    // The four revealed cards show 7 gems each, 28 together, yet the balance must not move.
    EXPECT_EQ(currency()->Gem(), gems);
    EXPECT_EQ(currency()->Gold(), gold + 50);
}

TEST_F(CardBonusTest, TheCountdownTicksFromFiveAndMakesTheMissingPicksAtZero) {
    const int gold = currency()->Gold();
    // Taken before Open so that the measured 5 s include the first second, in which the display
    // stays at 5. The ticks then fall at 1, 2, 3, 4 and 5 s.
    const double start = world().time().time;
    Open();
    RunFor(0.9f);
    EXPECT_EQ(dialog->txtTimeRemaining->text(), "5");
    RunFor(0.2f);  // 1.1 s: the first tick
    EXPECT_EQ(dialog->txtTimeRemaining->text(), "4");
    RunToTheEnd();
    EXPECT_NEAR(world().time().time - start, 5.0, 0.05);
    // One card per allowed pick turned and granted, the rest 2 s later, the button 2.7 s after the end.
    EXPECT_EQ(dialog->listRewardOpenedByPlayer.size(), 1u);
    EXPECT_EQ(currency()->Gold(), gold + 50);
    EXPECT_EQ(OpenedCount(), 1);
    // Counted from the end of the countdown: 1.9 s shows one card, 2.1 s shows five, and 2.8 s is
    // past the button's 2.7 s.
    RunFor(1.9f);
    EXPECT_EQ(OpenedCount(), 1);
    RunFor(0.2f);
    EXPECT_EQ(OpenedCount(), 5);
    EXPECT_FALSE(ButtonShown());
    RunFor(0.7f);
    EXPECT_TRUE(ButtonShown());
}

// One pick is made by hand and the countdown adds the missing one, 2 x 50 = 100 gold. While a pick
// is left, the remaining cards stay tappable.
TEST_F(CardBonusTest, TwoPicksAllowedAreBothMadeByTheCountdown) {
    table().MaxRewardCanPick = 2;
    const int gold = currency()->Gold();
    Open();
    RunFor(2);
    dialog->listRewardItem[0]->OpenByPlayer();
    EXPECT_TRUE(dialog->listRewardItem.front()->gameObject()->GetComponent<ButtonController>()->enabled());
    RunToTheEnd();
    EXPECT_EQ(dialog->listRewardOpenedByPlayer.size(), 2u);
    EXPECT_EQ(currency()->Gold(), gold + 100);
}

TEST_F(CardBonusTest, FragsComeOneAtATimeAndGemstonesComeAsANewGemstone) {
    // The table draws 5 and 9 frags, but both the granted card and the revealed ones must come
    // down to a quantity of 1.
    table().RandomPickRewards = OneKind("GunFrags_Gun_01", {5});
    table().RandomRemainingRewards = OneKind("SecondWeaponFrags_Sword_01", {9});
    const int frags = guns()->GetGunFrags("Gun_01");
    Open();
    dialog->listRewardItem[0]->OpenByPlayer();
    EXPECT_EQ(guns()->GetGunFrags("Gun_01"), frags + 1);
    EXPECT_EQ(dialog->listRewardOpenedByPlayer[0]->rewardData.Quantity, 1);
    EXPECT_EQ(dialog->listRewardOpenedByPlayer[0]->assignObjects.title->text(), "Gun Frags");
    for (const auto& card : dialog->listRewardItem) EXPECT_EQ(card->rewardData.Quantity, 1);

    table().RandomPickRewards = OneKind("Gemstone_Main_2_3", {4});
    const size_t owned = gemstones()->listGemstoneOwns.size();
    // A second dialog is needed because the first has spent its only pick. It deals from the table
    // changed just above.
    auto* next =
        world().Instantiate("PickRandomBonusRewardDialog")->GetComponent<PickRandomBonusRewardDialog>();
    next->Set();
    next->listRewardItem[0]->OpenByPlayer();
    const Reward shown = next->listRewardOpenedByPlayer[0]->rewardData;
    EXPECT_EQ(shown.Quantity, 1);
    // rfind with position 0 can match only at the start, so this checks the prefix. The 2 and 3 in
    // the table's ID bound the level, so the new ID ends in level 2 or 3 followed by -1.
    EXPECT_EQ(shown.RewardID.rfind("Gemstone_Main_", 0), 0u) << shown.RewardID;
    const bool levelInRange = shown.RewardID.ends_with("_2_-1") || shown.RewardID.ends_with("_3_-1");
    EXPECT_TRUE(levelInRange) << shown.RewardID;
    EXPECT_EQ(gemstones()->listGemstoneOwns.size(), owned + 1);
}

TEST_F(CardBonusTest, AMalformedGemstoneGrantsNothingAndAShortRevealLeavesBlankCards) {
    // "two" stands where a number is read, so no gemstone can be made. The card still turns and
    // uses up the pick, but its reward stays blank.
    table().RandomPickRewards = OneKind("Gemstone_Main_two_3", {1});
    table().RandomRemainingRewards = OneKind("Gem", {7});
    table().RandomRemainingRewards.ListRewardDetail.clear();  // draws nothing
    const size_t owned = gemstones()->listGemstoneOwns.size();
    Open();
    RandomBonusRewardItem* card = dialog->listRewardItem[1].get();
    card->OpenByPlayer();
    EXPECT_EQ(gemstones()->listGemstoneOwns.size(), owned);
    EXPECT_TRUE(card->isOpened);
    EXPECT_EQ(card->rewardData.RewardID, "");
    EXPECT_TRUE(log().Contains("Gemstone_Main_two_3"));
    for (const auto& closed : dialog->listRewardItem) {
        EXPECT_EQ(closed->rewardData.RewardID, "");
        EXPECT_FALSE(closed->gameObject()->GetComponent<ButtonController>()->enabled());
    }
    RunToTheEnd();
    EXPECT_EQ(OpenedCount(), 5);
}

TEST_F(CardBonusTest, ContinueLeadsOnAfterTheCloseWithoutAResultsScreen) {
    Open();
    int continued = 0;
    // The counter is captured by reference and lives until the test ends, which is after the
    // callback has run. It shows that the callback comes once, between 0.5 s and 0.7 s after
    // Continue, even with no results screen to show.
    dialog->onContinueComplete = [&] { ++continued; };
    dialog->Continue();
    EXPECT_EQ(dialog->gameObject()->GetComponent<engine::Animator>()->currentStateName(0), "Close");
    RunFor(0.5f);
    EXPECT_EQ(continued, 0);
    RunFor(0.2f);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(log().Contains("no MatchOverDialog"));
}

}  // namespace
