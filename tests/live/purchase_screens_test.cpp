// Store purchases from the screens: a pack row and today's pack through the store and the receipt check,
// what the row shows afterwards, the first top-up after the VIP congratulation, and the VIP dialog.
#include <gtest/gtest.h>

#include "LiveScreenTest.h"
#include "core/ui/LoadingAlertDialog.h"
#include "live/ListCurrenyPackItem.h"
#include "live/LiveBuild.h"
#include "live/PurchaseCompletedDialog.h"
#include "live/TodayPackPanel.h"
#include "live/TopUpDialog.h"
#include "live/VIPDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Input.h"
#include "platform/store/PurchaseService.h"
#include "platform/store/StoreReceipt.h"

namespace {

using Outcome = store::StoreSettings::Outcome;

// The tests choose how the store answers through store().settings(), press a row or button, wait
// until the purchase has gone through, and then compare Balance() with what the controllers and
// dialogs say.
class PurchaseScreensTest : public livetest::LiveScreenTest {
protected:
    store::PurchaseService& store() { return world().Module<store::PurchaseService>(); }
    // Looks through the direct children of the pack list and returns the first row with this SKU.
    // Children without the component are passed over. The result is null when the list shown does
    // not offer the SKU, for example a gold pack while the gem packs are listed.
    ListCurrenyPackItem* Row(TopUpDialog* d, const std::string& sku) {
        for (engine::Transform* t : d->assignObjects.listPackRoot->transform()->children())
            if (auto* row = t->gameObject()->GetComponent<ListCurrenyPackItem>();
                row && row->currencyPack.SKU == sku)
                return row;
        return nullptr;
    }
    // The achievement must exist, since its data is read without a null check. Take the value
    // before and after an action and compare the two.
    int Earned(const char* id) {
        return AchievementDataController::Instance()->GetAchievementItemData(id)->ProgressValue;
    }
    // The press is held over one step, so that press and release do not fall into the same one.
    // The 30 steps after it leave time for what the touch sets off.
    void Tap() {
        engine::Input::Of(world()).Press({640, 360});
        Step();
        engine::Input::Of(world()).Release();
        Step(30);
    }
};

TEST_F(PurchaseScreensTest, AGemPackIsGrantedByTheBackendAndShownOnce) {
    Live();
    Store();
    auto* d = Open<TopUpDialog>("TopUpDialog");
    ASSERT_TRUE(d);
    ListCurrenyPackItem* row = Row(d, "arena.gems.60");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->assignObjects.price->text(), "$0.99");
    EXPECT_FALSE(Shown(row->assignObjects.descriptionRoot)) << "an empty description hides its object";
    // The balance and the achievement are noted before the purchase, so the checks below are
    // differences and do not depend on what the player starts with.
    const int gems = Balance("GE");
    const int earned = Earned("Achievement_EarnGem");
    Press(row, "BuyPackButton");
    ASSERT_TRUE(RunUntil([&] { return Showing<PurchaseCompletedDialog>() != nullptr; }, 600));
    Step(2);
    auto* done = Showing<PurchaseCompletedDialog>();
    EXPECT_EQ(done->txt_rewardValue->text(), "60");
    EXPECT_EQ(done->img_rewardIcon->sprite().name(), "gem_icon");
    // The pack is worth 60, so the balance and the controller must both read gems + 60. A grant
    // added once more on top of the balance read again would give gems + 120.
    EXPECT_EQ(Balance("GE"), gems + 60);
    EXPECT_EQ(CurrencyController::Instance()->Gem(), gems + 60) << "the balance read again";
    EXPECT_EQ(Earned("Achievement_EarnGem"), earned + 1) << "counted once";
    EXPECT_EQ(TopUpDataController::Instance()->dataOnServer.CurrentTopUpValue, 60);
    // The receipt is taken from the request that was sent, so the log is searched for exactly that
    // text.
    const std::string receipt = LastBody("ValidateStoreReceipt")["Receipt"].get<std::string>();
    EXPECT_FALSE(log().Contains(receipt)) << "a receipt is never logged";
    // The Ref turns false when its object is destroyed, where a plain pointer would be left
    // dangling. That makes it possible to ask after the touch whether the dialog is gone.
    engine::Ref<PurchaseCompletedDialog> kept = done;
    RunFor(1);
    Tap();
    EXPECT_FALSE(kept) << "a touch closes it for good";
}

TEST_F(PurchaseScreensTest, ARefusedCancelledOrForgedPurchaseGrantsAndShowsNothing) {
    Live();
    Store();
    auto* d = Open<TopUpDialog>("TopUpDialog");
    ListCurrenyPackItem* row = Row(d, "arena.gems.60");
    const int gems = Balance("GE");
    // Both outcomes have time to end before the settings change again. The balance is compared
    // once at the end, which covers these two and the forged purchase together.
    for (Outcome outcome : {Outcome::Cancel, Outcome::Fail}) {
        store().settings().purchase = outcome;
        Press(row, "BuyPackButton");
        RunFor(2);
    }
    // Deferring leaves a purchase of this SKU waiting, and it is not approved in this test. The
    // forged product therefore arrives while a purchase of the same pack is open.
    store().settings().purchase = Outcome::Defer;
    Press(row, "BuyPackButton");
    store::Product forged = *store().WithID("arena.gems.60");
    forged.transactionID = "T-forged";
    // SKU, transaction and player id agree with the product handed over, so the key is the one
    // thing wrong with this receipt.
    forged.receipt = store::StoreReceipt::Issue("arena.gems.60", "T-forged",
                                                BackendManager::Instance()->backendID, "a guessed key");
    IAPController::Instance()->ProcessPurchase(forged);
    RunFor(2);
    EXPECT_EQ(Balance("GE"), gems);
    EXPECT_FALSE(Showing<PurchaseCompletedDialog>());
    EXPECT_FALSE(Showing<LoadingAlertDialog>());
    EXPECT_FALSE(log().Contains(forged.receipt));
}

TEST_F(PurchaseScreensTest, TheFirstTopUpFollowsTheVipCongratulationAndAGoldPackCountsForNothing) {
    Live();
    Store();
    auto* topUp = TopUpDataController::Instance();
    auto* d = Open<TopUpDialog>("TopUpDialog");
    const int gold = Balance("GO");
    Press(Row(d, "arena.gems.330"), "BuyPackButton");
    ASSERT_TRUE(RunUntil([&] { return VIPDataController::Instance()->dataOnServer.CurrentVIP == 1; }, 600));
    Step(2);
    // More than one CongratulationDialog can exist, so the search asks for one that is showing and
    // of the VIP type. The first found might belong to another reward.
    CongratulationDialog* vip = nullptr;
    for (auto* c : world().FindObjectsOfType<CongratulationDialog>())
        if (c->isShowing && c->type == CongratulationDialog::Type::VIPLevelUp) vip = c;
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->assignObjects.vipLevelUpPanel.level->text(), "1");
    EXPECT_TRUE(topUp->dataOnServer.IsFirstTopUp) << "the bonus waits for the VIP dialog";
    // Closing is what lets the bonus go on: the flag is still true before it and false a second
    // later. The gold is waited for separately, as it may reach the balance after the flag has
    // changed.
    vip->Close();
    RunFor(1);
    EXPECT_FALSE(topUp->dataOnServer.IsFirstTopUp);
    ASSERT_TRUE(RunUntil([&] { return Balance("GO") > gold; }, 300)) << "the first-top-up rewards";

    // A gold pack: nothing of the top-up total, the level or the bonus.
    const int total = topUp->dataOnServer.CurrentTopUpValue;
    // The dialog of the gem purchase has to go first, or the wait below would find it at once and
    // check the wrong icon.
    if (auto* done = Showing<PurchaseCompletedDialog>()) done->Close();
    RunFor(1);
    // SetPacks() lists the gold packs in place of the gem packs. Row() is called after the steps,
    // so that it searches the new rows.
    d->SetPacks(CurrencyController::GOLDCODE);
    Step(2);
    Press(Row(d, "arena.gold.1000"), "BuyPackButton");
    ASSERT_TRUE(RunUntil([&] { return Showing<PurchaseCompletedDialog>() != nullptr; }, 600));
    Step(2);
    EXPECT_EQ(Showing<PurchaseCompletedDialog>()->img_rewardIcon->sprite().name(), "gold_icon");
    EXPECT_EQ(topUp->dataOnServer.CurrentTopUpValue, total);
    EXPECT_EQ(VIPDataController::Instance()->dataOnServer.CurrentVIP, 1);
}

TEST_F(PurchaseScreensTest, ASecondPurchaseAnswersOnlyTheLatestCaller) {
    Live();
    Store();
    // Deferring keeps the first purchase open while the second is asked for. ApproveDeferred()
    // then lets the store go on.
    store().settings().purchase = Outcome::Defer;
    int first = 0, second = 0;
    IAPController::Instance()->PurchaseProduct(
        "arena.gems.60", [&] { ++first; }, nullptr);
    IAPController::Instance()->PurchaseProduct(
        "arena.gems.330", [&] { ++second; }, nullptr);
    store().ApproveDeferred();
    RunFor(3);
    // The second call takes the place of the first caller, whose callback must not run even though
    // its purchase was made too. The second may be answered once or not at all, but not twice.
    EXPECT_EQ(first, 0);
    EXPECT_LE(second, 1);
}

TEST_F(PurchaseScreensTest, TheVipDialogNeverReadsPastItsTables) {
    Live();
    auto* vip = VIPDataController::Instance();
    vip->baseData.MaxVip = 5;
    // Four thresholds for a MaxVip of 5 leave the table shorter than the levels. Level 3 still has
    // a next threshold, 2000 at index 3; level 4 has none although it is below MaxVip; level 7 is
    // past both.
    vip->baseData.TopUpValueOfEachVIP = {100, 500, 1000, 2000};
    const struct {
        int level;
        bool top;
        size_t rewards;
    } cases[] = {{0, false, vip->GetVIPBaseDataOfLevel(1)->ListReward.size()},
                 {3, false, 0},
                 {4, true, 0},
                 {7, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        vip->dataOnServer.CurrentVIP = c.level;
        auto* d = Open<VIPDialog>("VIPDialog");
        ASSERT_TRUE(d);
        EXPECT_EQ(Shown(d->assignObjects.maxVIP), c.top);
        EXPECT_EQ(Shown(d->assignObjects.progress), !c.top);
        // The row's reward count is compared for level 0 alone. A player without a VIP level sees
        // level 1's rewards, at index 0, with neither button, and the top-up text counts toward
        // the first threshold: "0/100".
        if (c.level == 0) {
            EXPECT_EQ(d->currentVIPIndex, 0);
            EXPECT_EQ(d->listReward.size(), c.rewards);
            EXPECT_FALSE(Shown(d->assignObjects.claimButton));
            EXPECT_FALSE(Shown(d->assignObjects.claimedButton));
            EXPECT_EQ(d->assignObjects.topUpValue->text(), "0/100");
        }
        d->CloseImmediately();
    }
}

TEST_F(PurchaseScreensTest, TheDailyVipRewardIsClaimedOnceAndOtherLevelsOnlyShowTheirs) {
    Live();
    auto* vip = VIPDataController::Instance();
    vip->dataOnServer.CurrentVIP = 1;
    // An empty day means nothing has been claimed yet, so at level 1 the claim button must be
    // offered.
    vip->dataOnServer.ClaimedRewardDay = "";
    auto* d = Open<VIPDialog>("VIPDialog");
    ASSERT_TRUE(d);
    EXPECT_TRUE(Shown(d->assignObjects.claimButton));
    const auto rewards = d->listReward;
    ASSERT_FALSE(rewards.empty());
    Press(d, "ClaimVIPButton");
    EXPECT_TRUE(Shown(d->assignObjects.claimedButton));
    EXPECT_FALSE(Shown(d->assignObjects.claimButton));
    EXPECT_FALSE(vip->IsCanClaimReward());
    EXPECT_FALSE(vip->dataOnServer.ClaimedRewardDay.empty());
    // Another level: its rewards and benefit lines, neither button.
    Press(d, "VIPButton_3");
    // Button names count from 1 and the index from 0, so VIPButton_3 gives index 2.
    EXPECT_EQ(d->currentVIPIndex, 2);
    EXPECT_FALSE(Shown(d->assignObjects.claimButton));
    EXPECT_FALSE(Shown(d->assignObjects.claimedButton));
    EXPECT_FALSE(d->assignObjects.benefit[0]->text().empty());
    // The benefit text holds a <value> mark to be filled in. Finding the mark on screen would mean
    // the number was not put in.
    EXPECT_EQ(d->assignObjects.benefit[0]->text().find("<value>"), std::string::npos);
}

TEST_F(PurchaseScreensTest, TodaysPackIsBoughtThroughTheStoreAndTheMenuHidesItsButton) {
    Live();
    Store();
    OpenMenu();
    // The panel belongs to the menu, so it is looked up in the world after OpenMenu() and not
    // opened by name.
    auto* panel = world().FindObjectOfType<TodayPackPanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->todayPack.SKU.empty());
    EXPECT_EQ(panel->assignObjects.price->text(), "$" + LiveBuild::Decimal(panel->todayPack.Price));
    panel->Show();
    Step(20);
    // The button has to be active before the purchase, or finding it hidden afterwards would prove
    // nothing.
    ASSERT_TRUE(Active(objects().todayPackButton));
    auto* topUp = TopUpDataController::Instance();
    Press(panel, "BuyTodayPackButton");
    ASSERT_TRUE(RunUntil([&] { return topUp->IsGotTodayPack(); }, 600));
    Step(2);
    EXPECT_FALSE(Active(objects().todayPackButton));
    EXPECT_EQ(panel->gameObject()->GetComponent<engine::Animator>()->currentStateName(), "Close");
    EXPECT_EQ(topUp->dataOnServer.CurrentTopUpValue, 0) << "today's pack counts for nothing";
    EXPECT_TRUE(topUp->dataOnServer.IsFirstTopUp);
}

}  // namespace
