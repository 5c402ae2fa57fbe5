// The first play of each live-feature controller writes exactly its defaults before its load completes.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "LiveTest.h"
#include "live/GiftCenterDataController.h"
#include "live/MiniGameDataController.h"
#include "live/TopUpDataController.h"
#include "live/VIPDataController.h"

namespace {

using nlohmann::json;

// Runs the four live controllers through a first load and a repeat load against the test backend.
// A table pairs each record key with its load call and the JSON expected in storage, so one loop
// can check them all after a single login. Saves are counted around the loads: a first load adds
// exactly one, the repeats add none. The second test spoils the design tables before login and
// expects the loads to end in failure.
class FirstPlayTest : public livetest::LiveTest {};

TEST_F(FirstPlayTest, EachControllerWritesExactlyItsDefaults) {
    using Load = std::function<void(std::function<void()>, std::function<void()>)>;
    const struct {
        const char* key;
        Load load;
        json defaults;
    } cases[] = {
        {"GiftCenterData",
         [](auto ok, auto fail) { GiftCenterDataController::Instance()->GetAndSetData(ok, fail); },
         {{"listDailyOnlineGiftClaimedID", json::array()},
          {"firstDayCheckIn", ""},
          {"lastDayCheckIn", ""},
          {"lastDayShareFacebook", ""},
          {"lastDayInviteFriend", ""},
          {"likedUseOnFacebook", false},
          {"timeToGetTreasureChest", ""}}},
        {"MiniGamesData",
         [](auto ok, auto fail) { MiniGameDataController::Instance()->GetAndSetData(ok, fail); },
         {{"currentLuckyWheelRewards", json::array()}, {"MiniGameTickets", 0}}},
        {"TopUpData",
         [](auto ok, auto fail) { TopUpDataController::Instance()->GetAndSetData(ok, fail); },
         {{"IsFirstTopUp", true}, {"LastGotTodayPack", ""}, {"CurrentTopUpValue", 0}}},
        {"VIPData",
         [](auto ok, auto fail) { VIPDataController::Instance()->GetAndSetData(ok, fail); },
         {{"CurrentVIP", 0}, {"ClaimedRewardDay", ""}}},
    };
    Login();
    for (const auto& c : cases) {
        // Taken anew on each pass, because the controllers loaded before have already raised the
        // count.
        const size_t saves = Saves();
        ASSERT_TRUE(Run(c.load).completed) << c.key;
        EXPECT_EQ(Saves(), saves + 1) << c.key;
        const auto stored = Stored(c.key);
        ASSERT_TRUE(stored) << c.key;
        // Compared as parsed JSON, so key order and spacing do not matter, but an extra or absent
        // key fails.
        EXPECT_EQ(json::parse(*stored), c.defaults) << c.key;
    }

    // The next login reads the records back and writes nothing.
    FetchAllAgain();
    // Taken after the refetch, so that only the four loads below can change it.
    const size_t saves = Saves();
    for (const auto& c : cases) EXPECT_TRUE(Run(c.load).completed) << c.key;
    EXPECT_EQ(Saves(), saves);
}

TEST_F(FirstPlayTest, AMissingDesignTableEndsEachLoadWithOnFail) {
    // Each table is present but holds an array instead of an object with the expected fields. It
    // is set before the login, so the game never sees a good one.
    for (const char* key : {"GiftCenterBaseData", "MiniGamesBaseData", "TopUpBaseData", "VIPBaseData"})
        ASSERT_EQ(service().SetTitleData(key, "[1]"), "") << key;
    Login();
    EXPECT_TRUE(Run([](auto ok, auto fail) {
                    GiftCenterDataController::Instance()->GetAndSetData(ok, fail);
                }).failed);
    EXPECT_TRUE(
        Run([](auto ok, auto fail) { MiniGameDataController::Instance()->GetAndSetData(ok, fail); }).failed);
    EXPECT_TRUE(
        Run([](auto ok, auto fail) { TopUpDataController::Instance()->GetAndSetData(ok, fail); }).failed);
    EXPECT_TRUE(
        Run([](auto ok, auto fail) { VIPDataController::Instance()->GetAndSetData(ok, fail); }).failed);
    // A failed load must not leave a default record behind.
    EXPECT_FALSE(Stored("GiftCenterData"));
}

}  // namespace
