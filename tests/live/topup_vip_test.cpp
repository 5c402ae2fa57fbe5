// Top-up and VIP: today's pack by the server day, the top-up total and the first-top-up bonus kept by the
// store purchase, the VIP level within its tables, its benefits and its daily claim.
#include <gtest/gtest.h>

#include <string>

#include "LiveTest.h"
#include "core/ui/CongratulationDialog.h"
#include "live/GiftCenterDataController.h"
#include "live/IAPController.h"
#include "live/TopUpDataController.h"
#include "live/VIPDataController.h"
#include "progression/CurrencyController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"
#include "progression/RewardDataController.h"

namespace {

// Every test logs in before it calls Load, and Buy comes after both. The shortcuts ask for the
// instance at each call, so no controller pointer is kept across a second fetch.
class TopUpVipTest : public livetest::LiveTest {
protected:
    TopUpDataController* topUp() { return TopUpDataController::Instance(); }
    VIPDataController* vip() { return VIPDataController::Instance(); }

    // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
    // would have four different types and the braced list could not be deduced. A failed ASSERT
    // leaves Load at that controller, but does not by itself end the calling test.
    void Load() {
        for (auto load : {+[](std::function<void()> ok, std::function<void()> fail) {
                              GiftCenterDataController::Instance()->GetAndSetData(ok, fail);
                          },
                          +[](std::function<void()> ok, std::function<void()> fail) {
                              TopUpDataController::Instance()->GetAndSetData(ok, fail);
                          },
                          +[](std::function<void()> ok, std::function<void()> fail) {
                              VIPDataController::Instance()->GetAndSetData(ok, fail);
                          },
                          +[](std::function<void()> ok, std::function<void()> fail) {
                              MatchDataController::Instance()->GetAndSetData(ok, fail);
                          }})
            ASSERT_TRUE(Run(load).completed);
    }

    // Loads what a purchase needs and buys `sku` through the store.
    void Buy(const std::string& sku) {
        ASSERT_TRUE(Run([](auto ok, auto fail) {
                        CurrencyController::Instance()->GetAndSetData(ok, fail);
                    }).completed);
        ASSERT_TRUE(Run([](auto ok, auto fail) {
                        ItemDataController::Instance()->GetAndSetData(ok, fail);
                    }).completed);
        ASSERT_TRUE(Run([](auto ok, auto fail) {
                        RewardDataController::Instance()->GetAndSetData(ok, fail);
                    }).completed);
        auto* iap = IAPController::Instance();
        // A test may buy several times, so the store is set up only if it is not ready yet. The
        // completion of GetAndSetData is not taken as proof of readiness: the wait on
        // IsInitialized comes before the purchase.
        if (!iap->IsInitialized()) {
            ASSERT_TRUE(Run([&](auto ok, auto fail) { iap->GetAndSetData(ok, fail); }).completed);
            ASSERT_TRUE(RunUntil([&] { return iap->IsInitialized(); }, 300));
        }
        ASSERT_TRUE(Run([&](auto ok, auto fail) { iap->PurchaseProduct(sku, ok, fail); }).completed) << sku;
    }
};

TEST_F(TopUpVipTest, TodaysPackFollowsTheServerDay) {
    Login();
    Load();
    ASSERT_EQ(topUp()->baseData.ListTodayPack.size(), 7u);
    // The fixture's server day is a Tuesday.
    EXPECT_EQ(topUp()->GetTodayPack().SKU, "arena.dailypack.tue");
    NextServerDays();
    EXPECT_EQ(topUp()->GetTodayPack().SKU, "arena.dailypack.wed");
    // Four days on from Wednesday is Sunday, the entry at index 0. The resize further down keeps
    // only that entry, so Monday, day 1, is no longer found.
    NextServerDays(4);
    EXPECT_EQ(topUp()->GetTodayPack().SKU, "arena.dailypack.sun");

    EXPECT_FALSE(topUp()->IsGotTodayPack());
    topUp()->SetGotTodayPack();
    EXPECT_TRUE(topUp()->IsGotTodayPack());
    NextServerDays();
    EXPECT_FALSE(topUp()->IsGotTodayPack());

    topUp()->baseData.ListTodayPack.resize(1);
    EXPECT_EQ(topUp()->GetTodayPack().SKU, "");  // Monday is missing: no pack, a warning
    EXPECT_TRUE(log().Contains("no pack is sold on day 1"));
}

// A daily pack goes through the same store call as a gem pack but only sets the day's mark: the
// total stays 0 and the first-top-up bonus remains open for a later purchase.
TEST_F(TopUpVipTest, BuyingTodaysPackGrantsItAndMarksTheDayOnly) {
    Login();
    Load();
    const int gems = Balance("GE");
    Buy("arena.dailypack.tue");
    EXPECT_TRUE(topUp()->IsGotTodayPack());
    EXPECT_EQ(topUp()->dataOnServer.CurrentTopUpValue, 0);
    EXPECT_TRUE(topUp()->dataOnServer.IsFirstTopUp);
    ASSERT_TRUE(RunUntil([&] { return Balance("GE") == gems + 50; }, 300));  // the pack's own gems
}

TEST_F(TopUpVipTest, AGemPackRaisesTheTotalTheVipLevelAndClosesTheFirstTopUp) {
    Login();
    Load();
    const int gold = Balance("GO");
    Buy("arena.gems.330");
    EXPECT_EQ(topUp()->dataOnServer.CurrentTopUpValue, 330);
    // The VIP level-up's congratulation comes first; the first-top-up bonus when it closes.
    for (auto* shown : world().FindObjectsOfType<CongratulationDialog>())
        if (shown->type == CongratulationDialog::Type::VIPLevelUp) shown->CloseImmediately();
    EXPECT_FALSE(topUp()->dataOnServer.IsFirstTopUp);
    EXPECT_EQ(vip()->dataOnServer.CurrentVIP, 1);
    EXPECT_TRUE(vip()->IsCanClaimReward());
    ASSERT_TRUE(RunUntil([&] { return Balance("GO") == gold + 2000; }, 300));  // the first-top-up bonus

    Buy("arena.gold.1000");  // gold packs count for nothing
    EXPECT_EQ(topUp()->dataOnServer.CurrentTopUpValue, 330);
    Buy("arena.gems.330");  // 660: level 2; the bonus is not granted twice
    EXPECT_EQ(vip()->dataOnServer.CurrentVIP, 2);
    // A second bonus could arrive late, so the run goes on a little before the balance is
    // compared. One bonus of 2000 plus the gold pack's 1000 makes 3000; a repeated bonus would
    // make 5000.
    RunFor(3);
    EXPECT_EQ(Balance("GO"), gold + 2000 + 1000);

    FetchAllAgain();
    Load();
    EXPECT_EQ(topUp()->dataOnServer.CurrentTopUpValue, 660);
    EXPECT_EQ(vip()->dataOnServer.CurrentVIP, 2);
}

TEST_F(TopUpVipTest, TheLevelFollowsTheTotalWithinItsTables) {
    Login();
    Load();
    // A threshold counts once it is reached: 99 gives level 0 and 100 gives level 1, while 999
    // passes 100 and 500 but not 1000, so level 2. The level has two upper bounds: 99999 stops at
    // 4 because there are only four thresholds although MaxVip is 5, and at 2 when MaxVip is 2.
    const struct {
        int maxVip;
        std::vector<int> thresholds;
        int total;
        int level;
    } cases[] = {
        {5, {100, 500, 1000, 2000}, 99, 0},    {5, {100, 500, 1000, 2000}, 100, 1},
        {5, {100, 500, 1000, 2000}, 999, 2},   {5, {100, 500, 1000, 2000}, 99999, 4},
        {2, {100, 500, 1000, 2000}, 99999, 2}, {5, {}, 99999, 0},
    };
    for (const auto& c : cases) {
        // The level is only raised, so each case has to start from 0; otherwise the 4 of the
        // fourth case would carry over into the fifth, which expects 2. The returned bool tells
        // whether the level rose, which from 0 is the same as level > 0.
        vip()->dataOnServer.CurrentVIP = 0;
        vip()->baseData.MaxVip = c.maxVip;
        vip()->baseData.TopUpValueOfEachVIP = c.thresholds;
        topUp()->dataOnServer.CurrentTopUpValue = c.total;
        EXPECT_EQ(vip()->GetVIPLevelByTopUpValue(), c.level > 0) << c.total;
        EXPECT_EQ(vip()->dataOnServer.CurrentVIP, c.level) << c.total;
    }
    // The level never falls.
    topUp()->dataOnServer.CurrentTopUpValue = 0;
    EXPECT_FALSE(vip()->GetVIPLevelByTopUpValue());
    EXPECT_EQ(vip()->dataOnServer.CurrentVIP, 0);
}

TEST_F(TopUpVipTest, BenefitsApplyToTheTablesAndALevelPastTheListIsSkipped) {
    ASSERT_EQ(service().SetTitleData("VIPBaseData", R"({"ListVIP": [{"ID": "VIP_01", "ListBenefit": [
        {"Value": 10}, {"Value": 10}, {"Value": 7.9}, {"Value": 45.5}]}]})"),
              "");
    Login({{"VIPData", R"({"CurrentVIP": 1})"}});
    Load();
    // SetData writes benefits into the base data of other controllers by their position in
    // ListBenefit: the third becomes the respawn time, the fourth the chest's minutes. Fractions
    // are dropped, so 7.9 becomes 7 and 45.5 becomes 45.
    vip()->SetData();
    EXPECT_TRUE(vip()->hasVIP);
    EXPECT_EQ(MatchDataController::Instance()->baseData.PlayerRespawnTime, 7);
    EXPECT_EQ(GiftCenterDataController::Instance()->baseData.treasureChest.MinutesToGet, 45);

    // Cleared by hand because the first SetData left it true; a true after the next call could
    // then only come from that call.
    vip()->hasVIP = false;
    vip()->dataOnServer.CurrentVIP = 3;  // the table lists one level only
    vip()->SetData();
    EXPECT_FALSE(vip()->hasVIP);
    EXPECT_TRUE(log().Contains("has no level 3 in ListVIP"));
    EXPECT_EQ(vip()->GetVIPBaseDataOfLevel(3), nullptr);
}

TEST_F(TopUpVipTest, TheDailyVipRewardFollowsTheServerDay) {
    Login();
    Load();
    EXPECT_FALSE(vip()->IsCanClaimReward());  // no VIP level
    // Writing the total directly does not touch the level, so GetVIPLevelByTopUpValue is called by
    // hand. AddTopUpValue further down brings the level up itself: 450 + 70 = 520 is enough for
    // level 2.
    topUp()->dataOnServer.CurrentTopUpValue = 450;
    ASSERT_TRUE(vip()->GetVIPLevelByTopUpValue());
    EXPECT_TRUE(vip()->IsCanClaimReward());
    vip()->SetClaimedRewardToday();
    EXPECT_FALSE(vip()->IsCanClaimReward());
    // A rise to level 2 the same day makes the new level's reward claimable.
    topUp()->AddTopUpValue(70, false);
    EXPECT_EQ(vip()->dataOnServer.CurrentVIP, 2);
    EXPECT_TRUE(vip()->IsCanClaimReward());
    vip()->SetClaimedRewardToday();
    NextServerDays();
    EXPECT_TRUE(vip()->IsCanClaimReward());
}

TEST_F(TopUpVipTest, TheSampleTablesListEveryLevelAndEveryDay) {
    Login();
    Load();
    const auto& table = vip()->baseData;
    // The lengths must agree: with fewer thresholds than MaxVip the top levels could not be
    // reached, and with a shorter ListVIP a reachable level would have no benefits.
    EXPECT_EQ(static_cast<int>(table.TopUpValueOfEachVIP.size()), table.MaxVip);
    ASSERT_EQ(static_cast<int>(table.ListVIP.size()), table.MaxVip);
    for (const auto& level : table.ListVIP) EXPECT_EQ(level->ListBenefit.size(), 4u) << level->ID;
    // Starts at 1 to compare each threshold with the one before it. Equal neighbours fail too,
    // since one total would then reach two levels at once.
    for (size_t i = 1; i < table.TopUpValueOfEachVIP.size(); ++i)
        EXPECT_LT(table.TopUpValueOfEachVIP[i - 1], table.TopUpValueOfEachVIP[i]);
}

}  // namespace
