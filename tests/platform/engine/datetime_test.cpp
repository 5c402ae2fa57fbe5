/*
 * Checks time spans and calendar moments counted in ticks of 100 ns, from plain arithmetic up to
 * text in several cultures. Moments are built through a helper that reports an impossible date as
 * a test failure, and expected values are built the same way, so Create underlies nearly every
 * later check. Construction and parsing answer bad input with an empty optional, while arithmetic
 * and clock conversions stop at the smallest or largest value. The text tests write a moment with
 * a pattern and a culture, then read such texts back, either with the culture's own forms or with
 * one exact pattern.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Culture.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace engine {

// Readable failure messages.
void PrintTo(const DateTime& moment, std::ostream* os) {
    *os << moment.ToString("yyyy-MM-dd HH:mm:ss.fffffff", Culture::Invariant());
}
// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print. Moved into the unnamed namespace below, they would no longer be used.
void PrintTo(const TimeSpan& span, std::ostream* os) {
    *os << span.Ticks() << " ticks";
}

}  // namespace engine

namespace {

using engine::Culture;
using engine::DateTime;
using engine::TimeSpan;

// An impossible date records a failure but does not stop the test; MinValue stands in so that the
// empty optional is not dereferenced. It is also called while case tables are being built.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
    auto moment = DateTime::Create(year, month, day, hour, minute, second, millisecond);
    EXPECT_TRUE(moment.has_value()) << year << "-" << month << "-" << day;
    return moment.value_or(DateTime::MinValue());
}

// Only for names known to Culture::Get, because the returned pointer is dereferenced unchecked.
const Culture& Named(const char* name) {
    return *Culture::Get(name);
}

// --- TimeSpan ---

TEST(TimeSpanTest, ComponentsDropWholeLargerUnits) {
    struct Case {
        double seconds;
        int days, hours, minutes, secs;
    };
    // Each component is what remains after the larger units are taken out: 90061 s is 86400 + 3600
    // + 60 + 1, so all four components are 1. The negative span is cut toward zero, which makes
    // them all -1.
    const std::vector<Case> cases = {
        {3600, 0, 1, 0, 0},       // one hour: minutes component 0
        {86400, 1, 0, 0, 0},      // one day: hours component 0
        {3725, 0, 1, 2, 5},       // 1 h 2 min 5 s
        {90061, 1, 1, 1, 1},      // 1 d 1 h 1 min 1 s
        {-90061, -1, -1, -1, -1}  // negative spans have negative components
    };
    for (const Case& c : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(span.Days(), c.days) << c.seconds;
        EXPECT_EQ(span.Hours(), c.hours) << c.seconds;
        EXPECT_EQ(span.Minutes(), c.minutes) << c.seconds;
        EXPECT_EQ(span.Seconds(), c.secs) << c.seconds;
        EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.seconds);
    }
    const TimeSpan mixed = TimeSpan::FromMilliseconds(1500.25);
    // A millisecond is 10,000 ticks, so 1500.25 ms keeps its fraction as 15,002,500 ticks, while
    // Milliseconds() gives just the whole 500 left after the second.
    EXPECT_EQ(mixed.Ticks(), 15'002'500);
    EXPECT_EQ(mixed.Seconds(), 1);
    EXPECT_EQ(mixed.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(0.5).TotalMinutes(), 720);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalMilliseconds(), 90'000);
}

TEST(TimeSpanTest, ArithmeticOrdersAndSaturates) {
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    EXPECT_EQ(minute + minute, TimeSpan::FromSeconds(120));
    EXPECT_EQ(minute - TimeSpan::FromSeconds(90), TimeSpan::FromSeconds(-30));
    EXPECT_EQ((-minute).Duration(), minute);
    EXPECT_LT(-minute, TimeSpan::Zero());
    EXPECT_GT(minute, TimeSpan::FromSeconds(59.9999));

    // TimeSpan(1) is a single tick, the smallest step that could run past either end.
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The smallest 64-bit value has no positive counterpart, so its negation is capped at the
    // largest value, one tick short of the true result.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    // NaN cannot be ordered against the limits, so it has a result of its own: zero.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
}

// --- Calendar ---

TEST(DateTimeTest, CreateRejectsMomentsThatDoNotExist) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        bool valid;
    };
    // The February rows cover the leap rules: 2024 is divisible by 4, 1900 by 100 but not by 400,
    // and 2000 by 400. The other rows put one field at a time just outside its range, beside the
    // first and last dates that are accepted.
    const std::vector<Case> cases = {
        {2024, 2, 29, 0, 0, 0, 0, true},  {2023, 2, 29, 0, 0, 0, 0, false},
        {2000, 2, 29, 0, 0, 0, 0, true},  {1900, 2, 29, 0, 0, 0, 0, false},
        {2024, 4, 31, 0, 0, 0, 0, false}, {2024, 0, 1, 0, 0, 0, 0, false},
        {2024, 13, 1, 0, 0, 0, 0, false}, {2024, 1, 0, 0, 0, 0, 0, false},
        {1, 1, 1, 0, 0, 0, 0, true},      {9999, 12, 31, 23, 59, 59, 999, true},
        {0, 12, 31, 0, 0, 0, 0, false},   {10000, 1, 1, 0, 0, 0, 0, false},
        {2024, 1, 1, 24, 0, 0, 0, false}, {2024, 1, 1, 0, 60, 0, 0, false},
        {2024, 1, 1, 0, 0, 60, 0, false}, {2024, 1, 1, 0, 0, 0, 1000, false},
        {2024, 1, 1, -1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::Create(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms).has_value(), c.valid)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
    }
    EXPECT_FALSE(DateTime::FromTicks(-1));
    // MaxTicks itself is still valid, so the first refused count is one above it.
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks), DateTime::MaxValue());
}

TEST(DateTimeTest, ComponentsOfKnownMoments) {
    const DateTime moment = At(2024, 3, 5, 14, 2, 7, 123);
    EXPECT_EQ(moment.Year(), 2024);
    EXPECT_EQ(moment.Month(), 3);
    EXPECT_EQ(moment.Day(), 5);
    EXPECT_EQ(moment.Hour(), 14);
    EXPECT_EQ(moment.Minute(), 2);
    EXPECT_EQ(moment.Second(), 7);
    EXPECT_EQ(moment.Millisecond(), 123);
    EXPECT_EQ(moment.DayOfWeek(), engine::DayOfWeek::Tuesday);
    // 2024 is a leap year: 31 days of January, 29 of February and 5 of March make 65.
    EXPECT_EQ(moment.DayOfYear(), 65);
    EXPECT_EQ(moment.Date(), At(2024, 3, 5));
    // The nested product turns hours into minutes, seconds and then milliseconds, ending at
    // 50,527,123.
    EXPECT_EQ(moment.TimeOfDay(), TimeSpan::FromMilliseconds(((14 * 60 + 2) * 60 + 7) * 1000 + 123));

    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue().DayOfWeek(), engine::DayOfWeek::Friday);
    EXPECT_EQ(At(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
    // Ticks count from 1 January of year 1: 719,162 days of 864,000,000,000 ticks each lead up to
    // 1970.
    EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // Create goes no finer than a millisecond. The 9999 ticks added fill the last one, since
    // 10,000 would already be the next millisecond.
    EXPECT_EQ(DateTime::MaxValue(), At(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
}

TEST(DateTimeTest, EveryDayOfA400YearCycleSurvivesSplitAndRebuild) {
    // The cycle holds every leap rule; start before a century year that is not a leap year.
    DateTime day = At(1801, 1, 1);
    int previousDayOfYear = 0;
    // 400 years hold 400 * 365 + 97 leap days = 146,097 days, after which the calendar repeats.
    for (int i = 0; i < 146'097; ++i) {
        const auto rebuilt = DateTime::Create(day.Year(), day.Month(), day.Day());
        ASSERT_TRUE(rebuilt.has_value()) << i;
        ASSERT_EQ(*rebuilt, day);
        // The day number must restart at 1 on 1 January and otherwise grow by exactly one, so a
        // skipped or doubled day shows up at once.
        ASSERT_EQ(day.DayOfYear(), day.Month() == 1 && day.Day() == 1 ? 1 : previousDayOfYear + 1);
        previousDayOfYear = day.DayOfYear();
        day = day.AddDays(1);
    }
    // Landing on the same date 400 years later shows that the number of days was right as well as
    // their order.
    EXPECT_EQ(day, At(2201, 1, 1));
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    // A month outside 1 to 12 has no days; the result is 0, not an error.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTimeTest, AddMonthsAndYearsClampTheDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day is kept when the target month has it and otherwise cut to that month's last day: 31
    // January plus one month is 29 February in 2024 but 28 February in 2023. Going back 13 months
    // from January 2024 crosses two year ends and lands in December 2022. The time of day is
    // carried over.
    const std::vector<Case> cases = {
        {At(2024, 1, 31, 10, 30), 1, At(2024, 2, 29, 10, 30)},
        {At(2023, 1, 31), 1, At(2023, 2, 28)},
        {At(2024, 3, 31), -1, At(2024, 2, 29)},
        {At(2024, 5, 31), 1, At(2024, 6, 30)},
        {At(2024, 12, 15), 1, At(2025, 1, 15)},
        {At(2024, 1, 15), -13, At(2022, 12, 15)},
        {At(2024, 2, 29), 12, At(2025, 2, 28)},
        {At(2024, 2, 29), 48, At(2028, 2, 29)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.months;
    }
    EXPECT_EQ(At(2024, 2, 29, 8).AddYears(1), At(2025, 2, 28, 8));
    EXPECT_EQ(At(2024, 2, 29).AddYears(-4), At(2020, 2, 29));
    EXPECT_EQ(DateTime::MaxValue().AddMonths(1), DateTime::MaxValue());
    // One month before January of year 1 does not exist, so the result is MinValue itself, and the
    // 15th is not kept.
    EXPECT_EQ(At(1, 1, 15).AddMonths(-1), DateTime::MinValue());
    EXPECT_EQ(At(2024, 1, 1).AddYears(100000), DateTime::MaxValue());
}

TEST(DateTimeTest, ArithmeticOrdersAndSaturates) {
    const DateTime start = At(2024, 2, 28, 23, 0);
    // 7200 s from 23:00 on 28 February crosses midnight into the leap day, which a calendar
    // without it would call 1 March.
    const DateTime deadline = start.AddSeconds(7200);
    EXPECT_EQ(deadline, At(2024, 2, 29, 1, 0));
    EXPECT_EQ(deadline - start, TimeSpan::FromHours(2));
    EXPECT_EQ(start - deadline, TimeSpan::FromHours(-2));
    EXPECT_EQ(deadline - TimeSpan::FromHours(2), start);
    EXPECT_EQ(start + TimeSpan::FromDays(2), At(2024, 3, 1, 23, 0));
    // Fractions count: 1.5 minutes are 90 s, so 23:00:00 goes back to 22:58:30.
    EXPECT_EQ(start.AddMinutes(-1.5), At(2024, 2, 28, 22, 58, 30));
    EXPECT_EQ(start.AddMilliseconds(1), start.AddTicks(10'000));
    EXPECT_LT(start, deadline);
    EXPECT_GT(deadline, start);
    EXPECT_NE(start, deadline);
    // A deadline's remaining whole seconds, cut toward zero.
    EXPECT_EQ(static_cast<int>((start.AddMilliseconds(2500) - start).TotalSeconds()), 2);
    EXPECT_EQ(static_cast<int>((start - start.AddMilliseconds(2500)).TotalSeconds()), -2);

    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    // The largest span is far longer than the whole calendar, so the sum must be capped without
    // overflowing 64 bits on the way.
    EXPECT_EQ(DateTime::MinValue() + TimeSpan::MaxValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() - TimeSpan::MaxValue(), DateTime::MinValue());
}

TEST(DateTimeTest, UnixAndSystemClockConversions) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'647'327), At(2024, 3, 5, 14, 2, 7));
    // The 999 ms are dropped for whole seconds, while the next line keeps them.
    EXPECT_EQ(At(2024, 3, 5, 14, 2, 7, 999).ToUnixSeconds(), 1'709'647'327);
    EXPECT_EQ(At(2024, 3, 5, 14, 2, 7, 999).ToUnixMilliseconds(), 1'709'647'327'999);
    // 1500 ms before the epoch is 23:59:58.500 on the day before.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1500), At(1969, 12, 31, 23, 59, 58, 500));
    // Half a second before the epoch is rounded down to -1, not cut to 0; otherwise the seconds on
    // both sides of the epoch would share the number 0.
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    // Turning these seconds into ticks would overflow 64 bits, so the range must be checked before
    // multiplying.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
    // Year 1 begins 62,135,596,800 s before the epoch; this is one second earlier and is held at
    // MinValue.
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'801), DateTime::MinValue());

    using namespace std::chrono;
    const system_clock::time_point point =
        sys_days{year{2024} / 3 / 5} + hours{14} + minutes{2} + seconds{7} + microseconds{123'456};
    const DateTime moment = DateTime::FromTimePoint(point);
    // 123,456 microseconds are 123 ms and 456 microseconds, and the latter are 4560 ticks at ten
    // to a microsecond.
    EXPECT_EQ(moment, At(2024, 3, 5, 14, 2, 7, 123).AddTicks(4560));
    EXPECT_EQ(moment.ToTimePoint(), point);
    EXPECT_EQ(DateTime::FromTimePoint(system_clock::time_point{}), At(1970, 1, 1));
    // Beyond what a nanosecond clock holds.
    EXPECT_EQ(DateTime::MaxValue().ToTimePoint(), system_clock::time_point::max());
    // Year 1 is as far out of such a clock's reach as year 9999, so the conversion ends at the
    // clock's own minimum.
    EXPECT_EQ(DateTime::MinValue().ToTimePoint(), system_clock::time_point::min());
}

// --- Texts ---

TEST(DateTimeFormatTest, CustomPatterns) {
    const DateTime afternoon = At(2024, 3, 5, 14, 2, 7, 123);
    const DateTime early = At(2005, 11, 25, 0, 30, 9);
    const Culture& invariant = Culture::Invariant();
    const Culture& us = Named("en-US");
    const Culture& de = Named("de-DE");
    struct Case {
        DateTime moment;
        const char* pattern;
        const Culture* culture;
        const char* expected;
    };
    // Repeating a letter sets the width, so "f" to "fffffff" cut the fraction to that many digits,
    // giving 1 up to 1230000. Quoted or backslashed characters are copied, which keeps '/' from
    // becoming the culture's separator. The designators of de-DE are empty, so "h tt" leaves its
    // space behind. "%d" makes a lone letter a custom pattern, and "ddd" comes out as it stands.
    const std::vector<Case> cases = {
        {afternoon, "MM/dd/yyyy HH:mm:ss", &invariant, "03/05/2024 14:02:07"},
        {afternoon, "MM/dd/yyyy", &de, "03.05.2024"},  // '/' is the culture's separator
        {afternoon, "M/d/yy h:m:s tt", &us, "3/5/24 2:2:7 PM"},
        {afternoon, "hh t", &us, "02 P"},
        {afternoon, "h tt", &de, "2 "},
        {early, "h:mm tt", &us, "12:30 AM"},
        {At(2024, 1, 1, 12), "h tt", &us, "12 PM"},
        {early, "y yy yyy yyyy", &invariant, "5 05 2005 2005"},
        {afternoon, "f ff fff ffff fffffff", &invariant, "1 12 123 1230 1230000"},
        {afternoon, "yyyy-MM-dd'T'HH:mm:ss.fff\"Z\"", &invariant, "2024-03-05T14:02:07.123Z"},
        {afternoon, "dd\\/MM 'd/M' \\h", &de, "05/03 d/M h"},
        {afternoon, "%d", &invariant, "5"},
        {afternoon, "HH:mm, ddd", &invariant, "14:02, ddd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.moment.ToString(c.pattern, *c.culture), c.expected) << c.pattern;
    }
}

TEST(DateTimeFormatTest, EachCultureParsesWhatItWrites) {
    struct Case {
        const char* culture;
        DateTime moment;
        const char* general;
        const char* shortDate;
    };
    // Midnight and noon matter for en-US, whose 12-hour clock writes hour 0 as 12 AM and hour 12
    // as 12 PM; reading must undo both.
    const std::vector<Case> cases = {
        {"", At(2024, 3, 5, 14, 2, 7), "03/05/2024 14:02:07", "03/05/2024"},
        {"", At(2024, 11, 25, 0, 0, 0), "11/25/2024 00:00:00", "11/25/2024"},
        {"en-US", At(2024, 3, 5, 14, 2, 7), "3/5/2024 2:02:07 PM", "3/5/2024"},
        {"en-US", At(2024, 11, 25, 9, 30, 0), "11/25/2024 9:30:00 AM", "11/25/2024"},
        {"en-US", At(2024, 1, 1, 0, 0, 5), "1/1/2024 12:00:05 AM", "1/1/2024"},
        {"en-US", At(2024, 2, 29, 12, 59, 59), "2/29/2024 12:59:59 PM", "2/29/2024"},
        {"de-DE", At(2024, 3, 5, 14, 2, 7), "05.03.2024 14:02:07", "05.03.2024"},
        {"de-DE", At(2024, 12, 31, 23, 59, 59), "31.12.2024 23:59:59", "31.12.2024"},
    };
    for (const Case& c : cases) {
        const Culture& culture = Named(c.culture);
        EXPECT_EQ(c.moment.ToString(culture), c.general);
        EXPECT_EQ(c.moment.ToShortDateString(culture), c.shortDate);
        EXPECT_EQ(DateTime::Parse(c.general, culture), c.moment) << c.general;
        // A text without a time reads as midnight, so it is compared with the date part alone.
        EXPECT_EQ(DateTime::Parse(c.shortDate, culture), c.moment.Date()) << c.shortDate;
        // Milliseconds are not written, so they do not come back.
        const DateTime withMillis = c.moment.AddMilliseconds(250);
        EXPECT_EQ(DateTime::Parse(withMillis.ToString(culture), culture), c.moment);
    }
}

TEST(DateTimeFormatTest, ParseAcceptsTheCulturesOtherForms) {
    const Culture& us = Named("en-US");
    // Seconds may be left out. The next case shows that zero-padded numbers, a lower-case
    // designator and surrounding white space are accepted too.
    EXPECT_EQ(DateTime::Parse("3/5/2024 2:02 PM", us), At(2024, 3, 5, 14, 2));
    EXPECT_EQ(DateTime::Parse("  03/05/2024 2:02:07 pm\n", us), At(2024, 3, 5, 14, 2, 7));
    EXPECT_EQ(DateTime::Parse("05.03.2024 14:02", Named("de-DE")), At(2024, 3, 5, 14, 2));
    // Another culture's text is not read.
    EXPECT_FALSE(DateTime::Parse("05.03.2024 14:02:07", us));
    EXPECT_FALSE(DateTime::Parse("3/5/2024 2:02:07 PM", Named("de-DE")));
    EXPECT_FALSE(DateTime::Parse("03/05/2024 14:02:07", us));
    EXPECT_FALSE(DateTime::Parse("", us));
}

TEST(DateTimeFormatTest, ParseExactAcceptsOnlyTheWholePattern) {
    const Culture& invariant = Culture::Invariant();
    const Culture& us = Named("en-US");
    const Culture& de = Named("de-DE");
    struct Case {
        const char* text;
        const char* pattern;
        const Culture* culture;
    };
    // Each row departs from its pattern in width, surrounding text, separator or range. ParseExact
    // trims nothing, unlike Parse, so a single space at either end is enough to fail.
    const std::vector<Case> failures = {
        {"3/05/2024", "MM/dd/yyyy", &invariant},            // MM needs two digits
        {"03/5/2024", "MM/dd/yyyy", &invariant},            // dd needs two digits
        {"03/05/24", "MM/dd/yyyy", &invariant},             // yyyy needs four
        {"03/05/02024", "MM/dd/yyyy", &invariant},          // and no more
        {"123/5/2024", "M/d/yyyy", &invariant},             // M takes at most two
        {"03/05/2024 ", "MM/dd/yyyy", &invariant},          // trailing text
        {" 03/05/2024", "MM/dd/yyyy", &invariant},          // leading text
        {"03/05/2024 10:00:00", "MM/dd/yyyy", &invariant},  // trailing time
        {"03/05/2024", "MM/dd/yyyy HH:mm:ss", &invariant},  // truncated
        {"02/30/2024", "MM/dd/yyyy", &invariant},
        {"02/29/2023", "MM/dd/yyyy", &invariant},
        {"13/01/2024", "MM/dd/yyyy", &invariant},
        {"00/01/2024", "MM/dd/yyyy", &invariant},
        {"", "MM/dd/yyyy", &invariant},
        {"03-05-2024", "MM/dd/yyyy", &invariant},
        {"03/05/2024", "MM/dd/yyyy", &de},  // de-DE's separator is '.'
        {"01/01/2024 24:00:00", "MM/dd/yyyy HH:mm:ss", &invariant},
        {"01/01/2024 23:60:00", "MM/dd/yyyy HH:mm:ss", &invariant},
        {"1/1/2024 1:00:00", "M/d/yyyy h:mm:ss tt", &us},  // missing designator
        {"1/1/2024 1:00:00 XM", "M/d/yyyy h:mm:ss tt", &us},
        {"1/1/2024 13:00:00 AM", "M/d/yyyy h:mm:ss tt", &us},
        {"+3/5/2024", "M/d/yyyy", &us},
        {"14:02:07.12", "HH:mm:ss.fff", &invariant},
        {"05 06", "dd dd", &invariant},  // one field, two values
        {"Tue", "ddd", &invariant},      // names are not supported
    };
    for (const Case& c : failures) {
        EXPECT_FALSE(DateTime::ParseExact(c.text, c.pattern, *c.culture))
            << '"' << c.text << "\" " << c.pattern;
    }

    // A single M or d takes one or two digits, so padded numbers pass; the reverse, one digit for
    // MM, is among the failures above.
    EXPECT_EQ(DateTime::ParseExact("03/05/2024", "M/d/yyyy", invariant), At(2024, 3, 5));
    // A field may occur twice if both values agree. Date fields that the pattern lacks default to
    // 1, hence January of year 1.
    EXPECT_EQ(DateTime::ParseExact("05 05", "dd d", invariant), At(1, 1, 5));
    // Two-digit years turn at 30: 29 is read as 2029, and 30 in the next case as 1930.
    EXPECT_EQ(DateTime::ParseExact("1/1/29", "M/d/yy", invariant), At(2029, 1, 1));
    EXPECT_EQ(DateTime::ParseExact("1/1/30", "M/d/y", invariant), At(1930, 1, 1));
    // A single t matches the designator's first letter in either case, and 12 with AM means hour
    // 0.
    EXPECT_EQ(DateTime::ParseExact("12:00:00 a", "hh:mm:ss t", us), At(1, 1, 1, 0));
    // Seven fraction digits reach down to one tick: .1234567 is 123 ms and 4567 ticks.
    EXPECT_EQ(DateTime::ParseExact("14:02:07.1234567", "HH:mm:ss.fffffff", invariant),
              At(1, 1, 1, 14, 2, 7, 123).AddTicks(4567));
    EXPECT_EQ(DateTime::ParseExact("2024-03-05T14:02:07Z", "yyyy-MM-dd'T'HH:mm:ss'Z'", invariant),
              At(2024, 3, 5, 14, 2, 7));
    // The escaped slash is a literal, but the second one stands for the separator of de-DE, '.'.
    // So "05/03/2024" fails at its second slash, and "05/03.2024" matches.
    EXPECT_EQ(DateTime::ParseExact("05/03/2024", "dd\\/MM/yyyy", Named("de-DE")), std::nullopt);
    EXPECT_EQ(DateTime::ParseExact("05/03.2024", "dd\\/MM/yyyy", Named("de-DE")), At(2024, 3, 5));
}

}  // namespace
