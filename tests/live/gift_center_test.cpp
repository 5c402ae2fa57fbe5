// The gift center's claim tests by the server day and the day's online time, and the new server day that
// clears the online-time gifts claimed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "LiveTest.h"
#include "live/GiftCenterDataController.h"
#include "platform/engine/Culture.h"
#include "progression/StatsDataController.h"

namespace {

// Checks what the gift center offers as three inputs change: the record in dataOnServer, the
// online time in StatsDataController and the server clock. Two tests write these fields straight
// into the loaded controllers and ask the claim checks, which answer at once. The third starts
// from stored records and follows a day change from the stats controller into the gift record and
// its save. Login and then Load come before any of this.
class GiftCenterTest : public livetest::LiveTest {
protected:
    GiftCenterDataController* gifts() { return GiftCenterDataController::Instance(); }
    void Load() {
        ASSERT_TRUE(Run([&](auto ok, auto fail) { gifts()->GetAndSetData(ok, fail); }).completed);
    }
    // The service's date shifted by whole days, as the record stores it. The invariant culture
    // keeps the slashes in any locale, so the texts can be compared as they are.
    std::string Day(int offset = 0) {
        return ServerNow().AddDays(offset).ToString("MM/dd/yyyy", engine::Culture::Invariant());
    }
};

TEST_F(GiftCenterTest, OnlineGiftsNeedTheirWholeMinutesAndAreClaimedByID) {
    ASSERT_EQ(service().SetTitleData("GiftCenterBaseData", R"({"dailyOnline": {"listGift": [
        {"GiftID": "A", "Time": 15}, {"GiftID": "A", "Time": 20}, {"GiftID": "B", "Time": 30}]}})"),
              "");
    Login();
    Load();
    // A reference into the singleton: assigning to it in the loop changes the time that the claim
    // check reads.
    auto& online = StatsDataController::Instance()->onlineTime.DailyOnlineTime;
    const struct {
        int seconds;
        std::vector<std::string> claimed;
        bool can;
    } cases[] = {
        {14 * 60 + 59, {}, false}, {15 * 60, {}, true},          {25 * 60, {"A"}, false},
        {30 * 60, {"A"}, true},    {30 * 60, {"A", "B"}, false},
    };
    // At 25 minutes both entries with ID A are reached, at 15 and 20, yet one claimed "A" covers
    // them both. B opens at 30, and with both IDs claimed nothing is left.
    for (const auto& c : cases) {
        online = c.seconds;
        gifts()->dataOnServer.listDailyOnlineGiftClaimedID = c.claimed;
        EXPECT_EQ(gifts()->IsCanGetDailyOnlineGift(), c.can) << c.seconds << " " << c.claimed.size();
    }
    gifts()->baseData.dailyOnline.listGift.clear();
    EXPECT_FALSE(gifts()->IsCanGetDailyOnlineGift());
}

TEST_F(GiftCenterTest, TheDayGiftsFollowTheServerDate) {
    Login();
    Load();
    auto& record = gifts()->dataOnServer;
    EXPECT_TRUE(gifts()->IsCanGetDailyLoginReward());
    EXPECT_TRUE(gifts()->IsCanGetShareFacebookGift());
    EXPECT_TRUE(gifts()->IsCanGetInviteFriendsGift());
    EXPECT_TRUE(gifts()->IsCanGetSocialGift());

    record.lastDayCheckIn = Day();
    EXPECT_TRUE(gifts()->IsCanGetDailyLoginReward());  // no run started
    // With a first day as well, today's date in lastDayCheckIn counts and the reward is taken.
    record.firstDayCheckIn = Day(-2);
    EXPECT_FALSE(gifts()->IsCanGetDailyLoginReward());
    // Share and invite keep separate dates, so today's share does not use up the invite gift.
    record.lastDayShareFacebook = Day();
    record.lastDayInviteFriend = Day(-1);
    EXPECT_FALSE(gifts()->IsCanGetShareFacebookGift());
    EXPECT_TRUE(gifts()->IsCanGetInviteFriendsGift());
    record.likedUseOnFacebook = true;
    EXPECT_FALSE(gifts()->IsCanGetSocialGift());

    // The record stays as it is and only the server's day moves, which turns today's dates into
    // yesterday's. The like is a flag without a date, so it stays spent.
    NextServerDays();
    EXPECT_TRUE(gifts()->IsCanGetDailyLoginReward());
    EXPECT_TRUE(gifts()->IsCanGetShareFacebookGift());
    EXPECT_FALSE(gifts()->IsCanGetSocialGift());

    // A date that cannot be parsed leaves the reward open and is reported in the log.
    record.lastDayCheckIn = "not a day";
    EXPECT_TRUE(gifts()->IsCanGetDailyLoginReward());
    EXPECT_TRUE(log().Contains("which is not MM/dd/yyyy"));
}

TEST_F(GiftCenterTest, ANewServerDayClearsTheClaimedOnlineGiftsAndSavesThem) {
    const std::string yesterday =
        ServerNow().AddDays(-1).ToString("MM/dd/yyyy HH:mm:ss", engine::Culture::Invariant());
    Login({{"GiftCenterData",
            R"({"listDailyOnlineGiftClaimedID": ["DailyGift_01"], "likedUseOnFacebook": true})"},
           {"OnlineTime", R"({"LastDateTimeSaved": ")" + yesterday + R"(", "DailyOnlineTime": 900})"}});
    Load();
    // Loading alone leaves the claimed list as it was stored; the clearing comes with the stats
    // controller's day check below.
    ASSERT_EQ(gifts()->dataOnServer.listDailyOnlineGiftClaimedID.size(), 1u);
    auto* stats = StatsDataController::Instance();
    std::optional<int> seconds;
    stats->GetDailyOnlineTimeOnServer([&](int s) { seconds = s; });
    ASSERT_TRUE(RunUntil([&] { return seconds.has_value(); }, 300));
    EXPECT_EQ(*seconds, 0);
    EXPECT_TRUE(gifts()->dataOnServer.listDailyOnlineGiftClaimedID.empty());
    // Memory is already cleared here, but the save reaches the service in its own time, so the
    // stored record is polled.
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto stored = Stored("GiftCenterData");
            return stored && nlohmann::json::parse(*stored)["listDailyOnlineGiftClaimedID"].empty();
        },
        300));
    EXPECT_TRUE(nlohmann::json::parse(*Stored("GiftCenterData"))["likedUseOnFacebook"].get<bool>());

    // The counter's check at the next server day does the same.
    gifts()->dataOnServer.listDailyOnlineGiftClaimedID = {"DailyGift_02"};
    // The clock is moved directly, not through NextServerDays, which would fetch the server time
    // before CheckNewDay runs.
    now += std::chrono::hours(24);
    bool checked = false;
    stats->CheckNewDay([&] { checked = true; });
    ASSERT_TRUE(RunUntil([&] { return checked; }, 300));
    EXPECT_TRUE(gifts()->dataOnServer.listDailyOnlineGiftClaimedID.empty());
}

}  // namespace
