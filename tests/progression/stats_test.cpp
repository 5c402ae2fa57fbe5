/*
 * Checks the stats controller's lifetime totals, its copy of the server clock, the daily online
 * count and the counters kept in local preferences. Server time comes from the fixture's now,
 * which tests move by hand, while the online count advances with the frames that are run; Pass
 * moves both by the same number of seconds. The online-time tests keep one order: log in with a
 * stored record, read it, start the count, then let time pass. They compare the count in memory
 * with the stored one, since the two drift apart between saves.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "platform/engine/Preferences.h"
#include "progression/StatsDataController.h"

namespace {

using progressiontest::Outcome;

class StatsTest : public progressiontest::ProgressionTest {
protected:
    StatsDataController* stats() { return StatsDataController::Instance(); }

    // The result of Create is dereferenced unchecked, so the parts must form a real date. Call it
    // before Login when the login itself has to fall on that moment.
    void SetNow(int month, int day, int hour, int minute, int second) {
        now = engine::DateTime::Create(2026, month, day, hour, minute, second)->ToTimePoint();
    }

    // The login road's read of today's online time; -1 when it never answers.
    int LoadOnlineTime() {
        // The callback shares ownership of the answer, so a reply that comes after the wait has
        // given up still writes to live memory.
        auto answer = std::make_shared<int>(-1);
        stats()->GetDailyOnlineTimeOnServer([answer](int seconds) { *answer = seconds; });
        EXPECT_TRUE(RunUntil([&] { return *answer != -1; }, 100)) << "the online time was never read";
        return *answer;
    }

    // A missing key becomes a JSON null, so comparing one of its fields fails instead of throwing.
    nlohmann::json StoredOnlineTime() { return nlohmann::json::parse(Stored("OnlineTime").value_or("null")); }

    // The server clock jumps to the end first and the frames follow, so a save made anywhere in
    // these frames is stamped with the final time.
    void Pass(int seconds) {
        now += std::chrono::seconds(seconds);
        RunFor(static_cast<float>(seconds), 0.25f);
    }

    // Calls the service directly and not through the controller, which learns of these values on
    // its next read.
    void Statistics(const nlohmann::json& list) {
        const backend::Answer answer = service().Call({"UpdatePlayerStatistics", client().sessionTicket(),
                                                       nlohmann::json{{"Statistics", list}}.dump()});
        ASSERT_TRUE(answer.ok) << answer.error;
    }
    // Gives -1 for a statistic that is not listed, which keeps "was not sent" apart from a stored
    // 0.
    int ServiceStatistic(const std::string& name) {
        const backend::Answer answer =
            service().Call({"GetPlayerStatistics", client().sessionTicket(), "{}"});
        const nlohmann::json& all = *answer.Result();
        for (const auto& s : all["Statistics"])
            if (s["StatisticName"] == name) return s["Value"].get<int>();
        return -1;
    }
};

TEST_F(StatsTest, TotalsReadWhatIsListedAndSendOnlyThoseAboveZero) {
    Login();
    // A leftover value, there to show that the read below resets it. GetStatisticsOnServer, used
    // later, leaves an unlisted total as it is.
    stats()->dataOnServer.TotalKills = 3;
    ASSERT_TRUE(Run([&](auto ok, auto fail) { stats()->GetDataOnServer(ok, fail); }).completed);
    EXPECT_EQ(stats()->dataOnServer.TotalKills, 0);  // no statistic at all: every total is 0

    // A match with no kills sends nothing and completes at once.
    bool saved = false;
    stats()->SaveDataOnServer([&] { saved = true; }, nullptr);
    // No frame has run since the call, so the callback came from inside it.
    EXPECT_TRUE(saved);
    EXPECT_EQ(RequestCount("UpdatePlayerStatistics"), 0u);

    Statistics({{{"StatisticName", "TotalScores"}, {"Value", 120}}});
    stats()->dataOnServer.TotalKills = 3;
    ASSERT_TRUE(Run([&](auto ok, auto fail) { stats()->GetStatisticsOnServer(ok, fail); }).completed);
    EXPECT_EQ(stats()->dataOnServer.TotalScores, 120);
    EXPECT_EQ(stats()->dataOnServer.TotalKills, 3);  // not listed: kept

    // Match over: the kills of the match are added to the total and the totals are sent.
    stats()->dataOnServer.TotalKills += 4;
    ASSERT_TRUE(Run([&](auto ok, auto fail) { stats()->SaveDataOnServer(ok, fail); }).completed);
    // 3 kept from before the read plus the 4 of this match.
    EXPECT_EQ(ServiceStatistic("TotalKills"), 7);
    EXPECT_EQ(ServiceStatistic("TotalScores"), 120);
    EXPECT_EQ(ServiceStatistic("TotalDead"), -1);  // a total of 0 is never sent
    EXPECT_TRUE(log().Contains("Add Kills"));

    client().SetFault("GetPlayerStatistics", backend::Client::Fault::Fail());
    EXPECT_TRUE(Run([&](auto ok, auto fail) { stats()->GetStatisticsOnServer(ok, fail); }).failed);
    EXPECT_EQ(stats()->dataOnServer.TotalKills, 7);
}

TEST_F(StatsTest, TheServerClockMovesOnlyWhenFetched) {
    Login();
    EXPECT_EQ(stats()->serverTime, ServerNow());
    EXPECT_EQ(stats()->lastLoginTime, ServerNow());
    EXPECT_EQ(stats()->serverTimeStr, "12/29/2026 4:06:47 AM");

    // Still the login time, as the clock has not been moved yet. The checks below measure from it.
    const engine::DateTime before = ServerNow();
    Pass(20);
    EXPECT_EQ(stats()->serverTime, before);  // never advanced locally

    engine::DateTime answered;
    ASSERT_TRUE(Run([&](auto ok, auto) {
                    // The success callback is copied into the inner one, as the answer arrives
                    // after this lambda has returned.
                    stats()->GetDateTimeOnServer([&, ok](engine::DateTime t) {
                        answered = t;
                        ok();
                    });
                }).completed);
    EXPECT_EQ(answered, ServerNow());
    EXPECT_EQ(stats()->serverTime, ServerNow());
    EXPECT_EQ(stats()->serverTimeStr, "12/29/2026 4:06:47 AM");  // only some fetches rewrite the text
    EXPECT_EQ(stats()->lastLoginTime, before);

    client().SetFault("GetTime", backend::Client::Fault::Fail());
    // Moves the real time to 25 seconds after login, so a failed fetch that touched the clock
    // would not leave it at 20.
    Pass(5);
    const Outcome failed = Run(
        [&](auto ok, auto fail) { stats()->GetDateTimeOnServer([ok](engine::DateTime) { ok(); }, fail); });
    EXPECT_TRUE(failed.failed);
    EXPECT_EQ(stats()->serverTime, before + engine::TimeSpan::FromSeconds(20));
}

TEST_F(StatsTest, TheFirstLoginEverStoresACountOfZero) {
    Login();
    EXPECT_EQ(LoadOnlineTime(), 0);
    // The saved moment is written with 24 hours and leading zeros, unlike the 12-hour text of
    // serverTimeStr.
    EXPECT_EQ(Stored("OnlineTime"), R"({"LastDateTimeSaved":"12/29/2026 04:06:47","DailyOnlineTime":0})");
}

TEST_F(StatsTest, ALoginOnALaterServerDayStartsTheCountAgain) {
    // The two moments are little more than four hours apart but on different dates; the date
    // decides, not the elapsed time.
    Login({{"OnlineTime", R"({"LastDateTimeSaved":"12/28/2026 23:59:00","DailyOnlineTime":500})"}});
    EXPECT_EQ(LoadOnlineTime(), 0);
    EXPECT_TRUE(log().Contains("onlineTime.LastDateTimeSaved: 12/28/2026 23:59:00"));
    RunFor(0.5f);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 0);
    EXPECT_EQ(StoredOnlineTime()["LastDateTimeSaved"], "12/29/2026 04:06:47");
}

TEST_F(StatsTest, TheCountSavesEveryThirtySecondsAndTheReadSetsItBack) {
    // 59 is one second short of a save: saves fall where the count reaches a multiple of 30, not
    // 30 seconds after the start.
    Login({{"OnlineTime", R"({"LastDateTimeSaved":"12/29/2026 01:00:00","DailyOnlineTime":59})"}});
    ASSERT_EQ(LoadOnlineTime(), 59);
    stats()->StartCountDailyOnlineTime();
    stats()->StartCountDailyOnlineTime();  // a second login in the run still counts one per second
    Pass(1);
    // A save first asks for the server time and then writes, so it needs a few more frames to
    // land.
    Step(3);
    EXPECT_EQ(stats()->onlineTime.DailyOnlineTime, 60);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 60);
    Pass(29);
    // The count is 89 now, one short of the next save, so the stored value has not moved.
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 60);
    Pass(1);
    Step(3);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 90);
    // Login at 04:06:47 plus the 31 seconds passed so far.
    EXPECT_EQ(StoredOnlineTime()["LastDateTimeSaved"], "12/29/2026 04:07:18");

    // Showing the gift center reads the stored count: the seconds since the last save are lost.
    Pass(10);
    EXPECT_EQ(stats()->onlineTime.DailyOnlineTime, 100);
    // The read replaces the 100 in memory with the stored 90.
    EXPECT_EQ(LoadOnlineTime(), 90);
}

TEST_F(StatsTest, ANewServerDayDuringPlayStartsTheCountAgainOnce) {
    // Set before Login so that the stored moment falls on the same day and the 20 seconds are
    // kept.
    SetNow(12, 29, 23, 59, 30);
    Login({{"OnlineTime", R"({"LastDateTimeSaved":"12/29/2026 23:00:00","DailyOnlineTime":20})"}});
    ASSERT_EQ(LoadOnlineTime(), 20);
    stats()->StartCountDailyOnlineTime();
    Pass(10);  // 30, still 12/29
    Step(3);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 30);
    Pass(30);  // 60, now 12/30 00:00:10
    Step(3);
    // The save at 60 finds that the date has changed since the last one, so it stores 0 with the
    // new moment. That moment is what keeps the next save, on the same day, from starting over.
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 0);
    EXPECT_EQ(StoredOnlineTime()["LastDateTimeSaved"], "12/30/2026 00:00:10");
    Pass(30);
    Step(3);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 30);  // the same day is not started again
}

TEST_F(StatsTest, WithoutASavedMomentTheCountIsNeverSaved) {
    Login({{"OnlineTime", R"({"LastDateTimeSaved":"","DailyOnlineTime":10})"}});
    ASSERT_EQ(LoadOnlineTime(), 10);
    stats()->StartCountDailyOnlineTime();
    // Takes the count from 10 to 75, past both 30 and 60, where a save would otherwise fall.
    Pass(65);
    EXPECT_EQ(stats()->onlineTime.DailyOnlineTime, 75);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 10);
}

TEST_F(StatsTest, FailedReadsReachOnFailAndTheCountGoesOn) {
    Login({{"OnlineTime", R"({"LastDateTimeSaved":null})"}});
    bool failed = false;
    // Reaching the success callback is itself a failure here, as an unreadable record must not be
    // answered with a number.
    stats()->GetDailyOnlineTimeOnServer([](int) { ADD_FAILURE(); }, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    EXPECT_TRUE(log().Contains("StatsDataController: cannot read \"OnlineTime\""));

    WriteStored({{"OnlineTime", R"({"LastDateTimeSaved":"12/29/2026 01:00:00","DailyOnlineTime":25})"}});
    FetchAllAgain();
    ASSERT_EQ(LoadOnlineTime(), 25);
    // Two failures: the read just below uses up the first, the save at 30 the second, so the save
    // at 60 gets through.
    client().SetFault("GetTime", backend::Client::Fault::Fail().Times(2));
    failed = false;
    stats()->GetDailyOnlineTimeOnServer([](int) { ADD_FAILURE(); }, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }));

    // The step at 30 cannot fetch the time and saves nothing; the one at 60 saves.
    stats()->StartCountDailyOnlineTime();
    // 25 + 6 = 31, just past the save point at 30; the 30 seconds after that lead past 60.
    Pass(6);
    Step(3);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 25);
    Pass(30);
    Step(3);
    EXPECT_EQ(StoredOnlineTime()["DailyOnlineTime"], 60);
}

TEST_F(StatsTest, TheCountersAreFlushedPreferences) {
    EXPECT_EQ(StatsDataController::PlayedMatchTimes(), 0);
    StatsDataController::set_PlayedMatchTimes(StatsDataController::PlayedMatchTimes() + 1);
    StatsDataController::set_OpenMenuTimes(4);
    // A second object opened on the same file sees what is on disk, so this passes only if the
    // setters have written their values out.
    engine::Preferences onDisk(world().prefs().file());
    EXPECT_EQ(onDisk.GetInt("PlayedMatchTimes"), 1);
    EXPECT_EQ(onDisk.GetInt("OpenMenuTimes"), 4);
    EXPECT_EQ(StatsDataController::OpenMenuTimes(), 4);
}

}  // namespace
