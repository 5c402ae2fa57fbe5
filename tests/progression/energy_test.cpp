/*
 * Checks a recharge clock kept in two forms: a deadline text in the player's record and a count of
 * seconds that a repeating tick lowers. Load logs in with a chosen record and waits for the load;
 * the tests then edit data() and call SetData, or let time run, and compare the memory, the stored
 * record and the tick. The server's time is the fixture's now, which stands still until a test
 * moves it, while RunFor moves the game's clock. A count of -1 without a tick means idle.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "progression/EnergyDataController.h"

namespace {

using progressiontest::Outcome;

// IsInvoking finds the tick by this name. It has to match the name the controller schedules under,
// or the EXPECT_FALSE checks would pass without testing anything.
constexpr const char* kTick = "TimeRemainingToRechargeManager";

class EnergyTest : public progressiontest::ProgressionTest {
protected:
    EnergyDataController* energy() { return EnergyDataController::Instance(); }
    EnergyDataController::DataOnServer& data() { return energy()->dataOnServer; }

    // A failed ASSERT in here leaves only Load. The test body still goes on, so later failures can
    // be mere echoes of this one.
    void Load(const std::map<std::string, std::string>& stored = {}) {
        Login(stored);
        ASSERT_TRUE(Run([&](auto ok, auto fail) { energy()->GetAndSetData(ok, fail); }).completed);
    }

    // Builds the record byte for byte, fields in the saved order and without spaces, because the
    // first test compares whole strings. The deadline goes in unescaped, so it must not contain a
    // quote.
    static std::string Record(int energy, const std::string& deadline, int remaining) {
        return R"({"CurrentEnegies":)" + std::to_string(energy) + R"(,"DateTimeToTheNextRecharge":")" +
               deadline + R"(","TimeRemainingToTheNextRecharge":)" + std::to_string(remaining) + "}";
    }

    // The game's clock and the server's move together.
    void Pass(int seconds) {
        // The server's clock jumps first, so a server time asked for during the frames below
        // already shows the end of the span.
        now += std::chrono::seconds(seconds);
        RunFor(static_cast<float>(seconds), 0.25f);
    }
};

TEST_F(EnergyTest, FirstPlayIsFullAndIdleAndAPaymentStartsTheClock) {
    Load();
    RunFor(0.5f);  // the first-play save is not waited for
    EXPECT_EQ(Stored("EnergyData"), Record(100, "", -1));
    EXPECT_EQ(data().CurrentEnegies, 100);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, -1);
    EXPECT_FALSE(energy()->IsInvoking(kTick));

    // Only the server's clock moves here. A deadline counted from the login would now be 3560
    // seconds away, so the 3600 below proves that it counts from the payment.
    now += std::chrono::seconds(40);
    energy()->UpdateEnergy(-5, true);
    EXPECT_EQ(data().CurrentEnegies, 95);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, -1);  // until the server time arrives
    ASSERT_TRUE(RunUntil([&] { return data().TimeRemainingToTheNextRecharge == 3600; }));
    EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(3600));  // from the moment of payment
    EXPECT_TRUE(energy()->IsInvoking(kTick));
    RunFor(0.5f);
    EXPECT_EQ(Stored("EnergyData"), Record(95, DeadlineIn(3600), 3600));

    // Paying while recharging keeps the deadline.
    energy()->UpdateEnergy(-5, true);
    RunFor(0.5f);
    EXPECT_EQ(data().CurrentEnegies, 90);
    EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(3600));
}

TEST_F(EnergyTest, TheLoginCatchesUpOnTheTimeAway) {
    // The stored count of 120 is ignored; the deadline decides. It passed 10 seconds ago, which
    // gives one recharge of 5 and leaves 3600 - 10 = 3590 seconds.
    Load({{"EnergyData", Record(50, DeadlineIn(-10), 120)}});
    EXPECT_EQ(data().CurrentEnegies, 55);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, 3590);
    EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(3590));
    EXPECT_TRUE(energy()->IsInvoking(kTick));
    RunFor(0.5f);
    const auto stored = nlohmann::json::parse(Stored("EnergyData").value_or("{}"));
    EXPECT_EQ(stored.value("CurrentEnegies", 0), 55);
    EXPECT_EQ(stored.value("DateTimeToTheNextRecharge", ""), DeadlineIn(3590));
}

TEST_F(EnergyTest, CatchUpCountsOneRechargeForTheDeadlineAndOnePerWholePeriodSince) {
    Load();
    struct Case {
        int energy;
        int deadlineIn;  // seconds from now; negative: passed
        int energyAfter;
        int remainingAfter;
    };
    // For a deadline passed by p seconds the gain is 5 * (1 + p / 3600) in whole periods, and 3600
    // - p % 3600 seconds remain. With p = 9000 that is 5 * 3 = 15 and 3600 - 1800 = 1800. The last
    // case would reach 110 and is cut to 100, yet it still gets a running count.
    const Case cases[] = {
        {20, -9000, 35, 1800},   // 2.5 periods: 5 + 5 * 2
        {20, -7200, 35, 3600},   // exactly two periods
        {20, 0, 25, 3600},       // due now
        {20, 100, 20, 100},      // not yet due
        {95, -9000, 100, 1800},  // the catch-up stops at the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deadlineIn);
        // The count is set to 0 so that the value checked below can only come from SetData, which
        // works it out from the deadline.
        data() = {c.energy, DeadlineIn(c.deadlineIn), 0};
        energy()->SetData();
        EXPECT_EQ(data().CurrentEnegies, c.energyAfter);
        EXPECT_EQ(data().TimeRemainingToTheNextRecharge, c.remainingAfter);
        EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(c.remainingAfter));
    }
    // Full after the catch-up: the clock stops at its first tick.
    Step(40);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, -1);
    EXPECT_FALSE(energy()->IsInvoking(kTick));
}

TEST_F(EnergyTest, DeadlinesOfAnotherCultureOrUnreadableOnesStillGiveAClock) {
    Load();
    // Written while the device was German, read after a switch to English.
    const std::string german = ServerNow().AddSeconds(600).ToString(*engine::Culture::Get("de-DE"));
    // The device is not German at this point, so 600 comes out only if the text is also read by a
    // culture other than the device's.
    data() = {40, german, 0};
    energy()->SetData();
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, 600);

    // An unreadable deadline gives no recharge, since nobody knows how much time has passed. A
    // whole period starts from now and the text is logged.
    data() = {40, "not a date", 0};
    energy()->SetData();
    EXPECT_EQ(data().CurrentEnegies, 40);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, 3600);
    EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(3600));
    EXPECT_TRUE(log().Contains("EnergyDataController: unreadable recharge time \"not a date\""));

    world().device().culture = "de-DE";
    // An empty deadline below the maximum also starts a whole period. The new text is written in
    // the device's culture, hence the day before the month.
    data() = {40, "", 0};
    energy()->SetData();
    EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(3600));
    EXPECT_EQ(data().DateTimeToTheNextRecharge.substr(0, 6), "29.12.");
}

TEST_F(EnergyTest, TheTickRechargesAndGoesIdleWhenFull) {
    Load({{"EnergyData", Record(90, DeadlineIn(5), 5)}});
    ASSERT_EQ(data().TimeRemainingToTheNextRecharge, 5);
    Pass(4);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, 1);
    EXPECT_EQ(data().CurrentEnegies, 90);
    Pass(1);
    // Reaching zero is not enough for the next deadline: it needs the server's time, which arrives
    // some frames later.
    ASSERT_TRUE(RunUntil([&] { return data().TimeRemainingToTheNextRecharge == 3600; }));
    EXPECT_EQ(data().CurrentEnegies, 95);
    EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(3600));
    Pass(10);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, 3590);

    // The last recharge fills the energy: idle, so that the next payment starts the clock again.
    data().TimeRemainingToTheNextRecharge = 1;
    // The count was set to 1 by hand to spare an hour of ticks. One tick takes 95 to the maximum
    // of 100, and then no new period begins.
    Pass(1);
    EXPECT_EQ(data().CurrentEnegies, 100);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, -1);
    EXPECT_FALSE(energy()->IsInvoking(kTick));
    energy()->UpdateEnergy(-5, true);
    ASSERT_TRUE(RunUntil([&] { return data().TimeRemainingToTheNextRecharge == 3600; }));
    EXPECT_TRUE(energy()->IsInvoking(kTick));
}

TEST_F(EnergyTest, ReturningFromTheBackgroundCatchesUp) {
    Load({{"EnergyData", Record(50, DeadlineIn(3600), 3600)}});
    world().RaiseApplicationPause(false);  // not paused before: nothing
    RunFor(0.5f);
    EXPECT_EQ(data().CurrentEnegies, 50);

    world().RaiseApplicationPause(true);
    EXPECT_TRUE(energy()->isWaitingForUnPause);
    // The deadline was one hour away, so after two hours it has passed by 3600 seconds: one
    // recharge for the deadline and one for the whole period since, 50 + 10 = 60, with a full
    // period ahead.
    now += std::chrono::hours(2);  // the app sleeps; the game's clock stands still
    world().RaiseApplicationPause(false);
    ASSERT_TRUE(RunUntil([&] { return data().CurrentEnegies == 60; }));
    EXPECT_FALSE(energy()->isWaitingForUnPause);
    EXPECT_EQ(data().TimeRemainingToTheNextRecharge, 3600);
    EXPECT_EQ(data().DateTimeToTheNextRecharge, DeadlineIn(3600));
}

TEST_F(EnergyTest, AnUnreadableRecordFailsTheLoadAndIsNotOverwritten) {
    const std::string bad = R"({"CurrentEnegies":null})";
    Login({{"EnergyData", bad}});
    EXPECT_TRUE(Run([&](auto ok, auto fail) { energy()->GetAndSetData(ok, fail); }).failed);
    RunFor(0.5f);
    EXPECT_EQ(Stored("EnergyData"), bad);
    // The value in memory is the default of 100. Saving it would replace the player's record, so
    // the test also requires that no update request was sent.
    EXPECT_EQ(data().CurrentEnegies, 100);
    EXPECT_EQ(RequestCount("UpdateUserData"), 0u);
}

}  // namespace
