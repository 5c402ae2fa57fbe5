// The device's local clock: the UTC clock moved by the device's UTC offset.
#include <gtest/gtest.h>

#include "platform/engine/DateTime.h"
#include "platform/engine/World.h"

using namespace engine;

// The offset is tried at zero, west across the year's end, and east with a half hour.
TEST(DeviceClockTest, TheLocalDateFollowsTheUtcOffset) {
    const struct {
        int offsetMinutes;
        int year, month, day, hour;
    } cases[] = {{0, 2026, 1, 1, 3}, {-5 * 60, 2025, 12, 31, 22}, {9 * 60 + 30, 2026, 1, 1, 12}};
    for (const auto& c : cases) {
        WorldSettings settings;
        // The start is 03:00 UTC on 1 January 2026. Five hours back is 22:00 on 31 December 2025;
        // 9 h 30 min ahead is 12:30 the same day.
        settings.startUtc =
            std::chrono::system_clock::time_point(std::chrono::seconds(1767225600 + 3 * 3600));
        settings.device.utcOffsetMinutes = c.offsetMinutes;
        World world(settings);
        const DateTime utc = DateTime::FromTimePoint(world.UtcNow());
        const DateTime local = DateTime::FromTimePoint(world.LocalNow());
        // UTC must stay on the 1st whatever the offset.
        EXPECT_EQ(utc.Day(), 1) << c.offsetMinutes;
        EXPECT_EQ(local.Year(), c.year) << c.offsetMinutes;
        EXPECT_EQ(local.Month(), c.month) << c.offsetMinutes;
        EXPECT_EQ(local.Day(), c.day) << c.offsetMinutes;
        EXPECT_EQ(local.Hour(), c.hour) << c.offsetMinutes;
    }
}
