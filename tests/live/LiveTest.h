#pragma once

#include <chrono>
#include <string>

#include "progression/ProgressionTest.h"
#include "progression/StatsDataController.h"

namespace livetest {

// A logged-in guest whose tests move the server clock by whole days.
class LiveTest : public progressiontest::ProgressionTest {
protected:
    // The service's clock moves on by `days`, a day at a time so that the session stays in use, and the
    // game fetches the server time each day.
    void NextServerDays(int days = 1) {
        for (int day = 0; day < days; ++day) {
            now += std::chrono::hours(24);
            ASSERT_TRUE(Run([&](auto ok, auto fail) {
                            StatsDataController::Instance()->GetDateTimeOnServer(
                                [ok](engine::DateTime) { ok(); }, fail);
                        }).completed);
        }
    }
};

}  // namespace livetest
