#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Culture.h"
#include "platform/engine/TimeSpan.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A moment in 100-ns ticks since 0001-01-01 00:00:00, proleptic Gregorian, always UTC. Valid values run
// from MinValue to MaxValue (9999-12-31 23:59:59.9999999); arithmetic saturates at those ends.
//
// Patterns are custom format strings: d dd M MM y yy yyy yyyy H HH h hh m mm s ss f..fffffff t tt, '/' and
// ':' for the culture's separators, 'quoted' or "quoted" literals, \x for a literal x, %x for the single
// letter x. Other characters stand for themselves. Letter runs outside that list (ddd, MMM) are written as
// they stand and fail a parse.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059LL * TimeSpan::TicksPerDay - 1;

    constexpr DateTime() = default;

    // nullopt for a date or time that does not exist (02/30, hour 24, year 0 or 10000).
    static std::optional<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0,
                                          int second = 0, int millisecond = 0);
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point);
    // Whole units since 1970-01-01, rounded down.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    // Saturates at the limits of system_clock.
    std::chrono::system_clock::time_point ToTimePoint() const;

    static bool IsLeapYear(int year);
    // 0 for a month or year out of range.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    // The day is clamped to the length of the target month (01/31 + 1 month = 02/28 or 02/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    friend DateTime operator+(DateTime moment, TimeSpan span) { return moment.Add(span); }
    friend DateTime operator-(DateTime moment, TimeSpan span) { return moment.Add(-span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;

    std::string ToString(std::string_view pattern, const Culture& culture) const;
    // The culture's general date and time.
    std::string ToString(const Culture& culture) const;
    std::string ToShortDateString(const Culture& culture) const;

    // The whole text must match the pattern: "MM" needs two digits, "M" takes one or two, "tt" one of the
    // designators (any case); a date that does not exist fails. Parts the pattern lacks default to
    // 0001-01-01 00:00:00. Two-digit years map to 1930..2029.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              const Culture& culture);
    // Surrounding whitespace ignored; tries the general pattern, the short date pattern, then the general
    // pattern without seconds.
    static std::optional<DateTime> Parse(std::string_view text, const Culture& culture);

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

}  // namespace engine
