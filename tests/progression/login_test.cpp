/*
 * Runs the controllers' loads side by side, as a login does, first for a new player and then for a
 * returning one. LoadAll starts six loads, counts the successes down to zero and stops early on a
 * failure. The first pass has to store default records, and the second has to read them back
 * without another save.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "progression/CurrencyController.h"
#include "progression/EnergyDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"

namespace {

class LoginLoadTest : public progressiontest::ProgressionTest {
protected:
    // The controllers' part of the login road, each started without waiting for the others.
    bool LoadAll() {
        // The counter must equal the number of loads started below. It is shared with the
        // callbacks because one that is still pending may run after a failure has already ended
        // LoadAll, when plain locals would be gone.
        auto left = std::make_shared<int>(6);
        auto failed = std::make_shared<bool>(false);
        auto done = [left] { --*left; };
        auto fail = [failed] { *failed = true; };
        StatsDataController::Instance()->GetDataOnServer(done, fail);
        StatsDataController::Instance()->GetDailyOnlineTimeOnServer([left](int) { --*left; }, fail);
        ItemDataController::Instance()->GetAndSetData(done, fail);
        MatchDataController::Instance()->GetAndSetData(done, fail);
        CurrencyController::Instance()->GetAndSetData(done, fail);
        EnergyDataController::Instance()->GetAndSetData(done, fail);
        const bool finished = RunUntil([&] { return *left == 0 || *failed; });
        RunFor(0.5f);  // saves that the loads do not wait for
        return finished && !*failed;
    }
};

TEST_F(LoginLoadTest, AFirstLoginWritesTheDefaultsAndASecondReadsThemBack) {
    Login();
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(Stored("Items"), R"({"listItem":[],"listBuffItem":[]})");
    EXPECT_EQ(Stored("EnergyData"),
              R"({"CurrentEnegies":100,"DateTimeToTheNextRecharge":"","TimeRemainingToTheNextRecharge":-1})");
    // The exact time can be expected because the test sets the clock itself through now.
    EXPECT_EQ(Stored("OnlineTime"), R"({"LastDateTimeSaved":"12/29/2026 04:06:47","DailyOnlineTime":0})");
    EXPECT_EQ(CurrencyController::Instance()->Gold(), 500);
    EXPECT_EQ(ItemDataController::Instance()->listBuffItem->size(), 6u);
    EXPECT_EQ(MatchDataController::Instance()->baseData.listMap.front()->ID, "Random");
    EXPECT_EQ(EnergyDataController::Instance()->dataOnServer.CurrentEnegies, 100);
    EXPECT_EQ(Saves(), 3u);

    // A re-login: everything is fetched anew and read back; nothing is written.
    now += std::chrono::minutes(5);
    FetchAllAgain();
    StatsDataController::Instance()->SetLastLoginTime(nullptr);
    RunFor(0.5f);
    ASSERT_TRUE(LoadAll());
    // Saves counts from the start of the test, so an unchanged 3 means that the second pass wrote
    // nothing.
    EXPECT_EQ(Saves(), 3u);
}

}  // namespace
