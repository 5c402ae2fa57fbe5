/*
 * Tests the player's gem and gold balances, which are kept as a local mirror of the backend's. A
 * load reads both balances and the packs on sale; after that a change shows in the mirror at once,
 * while only the difference is sent, as an add or a subtract. The tests compare the mirror with
 * the backend's own balance and count the requests. They also cover a refused change, after which
 * the balances are read again, and loads that fail.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "progression/CurrencyController.h"

namespace {

using progressiontest::Outcome;

class CurrencyTest : public progressiontest::ProgressionTest {
protected:
    CurrencyController* currency() { return CurrencyController::Instance(); }

    void Load() {
        Login();
        ASSERT_TRUE(Run([&](auto ok, auto fail) { currency()->GetAndSetData(ok, fail); }).completed);
    }
};

TEST_F(CurrencyTest, TheLoginReadsBothBalancesAndThePacks) {
    // Before any load the balance reads as 0.
    EXPECT_EQ(currency()->Gem(), 0);
    Load();
    EXPECT_EQ(currency()->Gem(), 20);
    EXPECT_EQ(currency()->Gold(), 500);
    const auto& packs = currency()->currencyPacks.listCurrencyPack;
    ASSERT_FALSE(packs.empty());
    bool gems = false, gold = false;
    for (const auto& pack : packs) {
        gems |= pack.CurrencyCode == CurrencyController::GEMCODE;
        gold |= pack.CurrencyCode == CurrencyController::GOLDCODE;
        EXPECT_GT(pack.Value, 0) << pack.ID;
        EXPECT_GT(pack.Price, 0) << pack.ID;
    }
    EXPECT_TRUE(gems && gold);
}

TEST_F(CurrencyTest, AChangeIsSentAsTheDifferenceAndShownAtOnce) {
    Load();
    // Counted after the load, so the checks below measure only what the changes send.
    const size_t adds = RequestCount("AddUserVirtualCurrency");
    const size_t subtracts = RequestCount("SubtractUserVirtualCurrency");

    Outcome raised;
    currency()->SetGold(
        currency()->Gold() + 20, [&] { raised.completed = true; }, [&] { raised.failed = true; });
    EXPECT_EQ(currency()->Gold(), 520);  // before the backend answers
    ASSERT_TRUE(RunUntil([&] { return raised.done(); }));
    EXPECT_TRUE(raised.completed);
    EXPECT_EQ(Balance("GO"), 520);
    EXPECT_EQ(RequestCount("AddUserVirtualCurrency"), adds + 1);

    ASSERT_TRUE(
        Run([&](auto ok, auto fail) { currency()->SetGem(currency()->Gem() - 5, ok, fail); }).completed);
    EXPECT_EQ(Balance("GE"), 15);
    EXPECT_EQ(RequestCount("SubtractUserVirtualCurrency"), subtracts + 1);

    // The same balance sends nothing and completes at once.
    bool completed = false;
    // Nothing runs between the call and the check, so the completion has to come inside the call
    // itself. The failure callback may be null.
    currency()->SetGem(
        currency()->Gem(), [&] { completed = true; }, nullptr);
    EXPECT_TRUE(completed);

    // The properties and the code forms go the same way.
    currency()->set_Gem(25);
    currency()->UpdateCurrencyByCode("GO", -100);
    currency()->UpdateCurrencyByCode("XX", 100);
    EXPECT_EQ(currency()->GetCurrencyByCode("GE"), 25);
    EXPECT_EQ(currency()->GetCurrencyByCode("GO"), 420);
    EXPECT_EQ(currency()->GetCurrencyByCode("XX"), 0);
    RunFor(0.5f);
    EXPECT_EQ(Balance("GE"), 25);
    EXPECT_EQ(Balance("GO"), 420);
    EXPECT_EQ(RequestCount("AddUserVirtualCurrency"), adds + 2);
    EXPECT_EQ(RequestCount("SubtractUserVirtualCurrency"), subtracts + 2);
}

TEST_F(CurrencyTest, ARefusedChangeReadsTheBalancesAgain) {
    Load();
    // More than the player has: the backend refuses, and the mirror follows the backend again.
    const Outcome paid =
        Run([&](auto ok, auto fail) { currency()->SetGem(currency()->Gem() - 50, ok, fail); });
    EXPECT_TRUE(paid.failed);
    // 20 - 50 = -30: the mirror still shows the refused value when the failure is reported, and is
    // put right later by the new read.
    EXPECT_EQ(currency()->Gem(), -30);
    // A change sent while the balances are read again still counts once the read answers.
    currency()->set_Gold(currency()->Gold() + 40);
    // The gems returning to 20 show that the read has answered. Had its answer simply replaced the
    // gold, the 40 just added would be lost from the mirror; 500 + 40 = 540 must remain.
    ASSERT_TRUE(RunUntil([&] { return currency()->Gem() == 20; }));
    RunFor(0.5f);
    EXPECT_EQ(currency()->Gem(), 20);
    EXPECT_EQ(currency()->Gold(), 540);
    EXPECT_EQ(Balance("GO"), 540);
}

TEST_F(CurrencyTest, FailedReadsEndTheLoadWithOnFail) {
    Login();
    // The fault lasts for one request, so the second load below can fail only over the packs.
    client().SetFault("GetUserInventory", backend::Client::Fault::Fail().Times(1));
    EXPECT_TRUE(Run([&](auto ok, auto fail) { currency()->GetAndSetData(ok, fail); }).failed);
    EXPECT_EQ(currency()->Gem(), 0);

    ASSERT_EQ(
        service().SetTitleData("CurrencyPacks", R"({"listCurrencyPack":[{"ID":"GemPack_01","Value":null}]})"),
        "");
    // The client has to fetch the title data again, or it would go on with the packs it already
    // has.
    FetchAllAgain();
    EXPECT_TRUE(Run([&](auto ok, auto fail) { currency()->GetAndSetData(ok, fail); }).failed);
    // A list that cannot be read leaves no half-read pack behind.
    EXPECT_TRUE(currency()->currencyPacks.listCurrencyPack.empty());
    EXPECT_TRUE(log().Contains("CurrencyController: cannot read \"CurrencyPacks\""));
}

}  // namespace
