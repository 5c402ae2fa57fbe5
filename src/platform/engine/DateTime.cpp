/*
 * Converts between a count of ticks since 0001-01-01 and calendar fields, Unix times, clock times
 * and text. SplitDate and DaysBefore are each other's inverse, and the calendar getters, Create
 * and AddMonths rest on them. Arithmetic and Unix conversions that leave the range stop at
 * MinValue or MaxValue, while Create, FromTicks and parsing return nullopt. ToString and
 * ParseExact walk a pattern through the same PatternReader, so both split it alike; ParseExact
 * collects the fields first and builds the moment after the whole text has matched.
 */
#include "platform/engine/DateTime.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::int64_t kDaysPerYear = 365;
constexpr std::int64_t kDaysPer4Years = kDaysPerYear * 4 + 1;
// 36524 days: a century has one leap day less than 25 four-year groups, because its last year is
// usually common. The 400-year cycle gets that day back and has 146097.
constexpr std::int64_t kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr std::int64_t kDaysPer400Years = kDaysPer100Years * 4 + 1;
// 719162 is the number of days before 1970-01-01: 1969 * 365 + 492 - 19 + 4, as DaysBefore counts
// them.
constexpr std::int64_t kUnixEpochTicks = 719'162LL * TimeSpan::TicksPerDay;
constexpr int kTwoDigitYearMax = 2029;

// Entry m - 1 holds the days before month m, and entry m those up to its end. The thirteenth entry
// closes December.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year blocks in turn, leaving the zero-based day of the year in n.
// Expects ticks that are not negative.
DateParts SplitDate(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4; it still belongs to
    // the fourth century, index 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / kDaysPerYear;
    // Likewise, day 1460 closes a four-year group and would count as a fifth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * kDaysPerYear;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // The fourth year of a group is leap unless it ends a century that does not end the 400 years.
    // For 1900, y4 is 24 and y100 is 2, so it is common; for 2000, y100 is 3, so it is leap.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // n is below the table's last entry, so the search stops at month 12 at the latest.
    int month = 1;
    while (n >= days[month]) ++month;
    return {year, month, static_cast<int>(n - days[month - 1]) + 1, static_cast<int>(n) + 1};
}

// Whole days from 0001-01-01 to the given date, which gives 0 for that day itself. The month
// indexes the table, so callers must pass a valid one. 2024-03-01 gives 738885 + 60 = 738945.
std::int64_t DaysBefore(int year, int month, int day) {
    const std::int64_t y = year - 1;
    const auto& days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
}

DateTime Clamped(std::int64_t ticks) {
    if (ticks < 0) return DateTime::MinValue();
    if (ticks > DateTime::MaxTicks) return DateTime::MaxValue();
    // The two checks above leave only ticks that FromTicks accepts, so its result holds a value.
    return *DateTime::FromTicks(ticks);
}

DateTime ClampedSum(std::int64_t base, std::int64_t offset) {
    std::int64_t sum = 0;
    // A sum can overflow only when both numbers have the same sign, so the sign of the offset
    // tells which end was passed.
    if (__builtin_add_overflow(base, offset, &sum))
        return offset > 0 ? DateTime::MaxValue() : DateTime::MinValue();
    return Clamped(sum);
}

constexpr std::int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Walks a pattern, splitting it into letter runs and literal texts.
class PatternReader {
public:
    struct Token {
        char letter = 0;      // 0 for a literal
        int count = 0;        // run length of the letter
        std::string literal;  // the text a literal stands for; '/' and ':' resolved through the culture
    };

    PatternReader(std::string_view pattern, const Culture& culture) : pattern_(pattern), culture_(culture) {}

    // Fills the token with the next piece and returns false at the end of the pattern. Each true
    // return has consumed at least one character, so the callers' loops end.
    bool Next(Token& token) {
        if (pos_ >= pattern_.size()) return false;
        token = Token{};
        const char c = pattern_[pos_];
        switch (c) {
            case 'd':
            case 'M':
            case 'y':
            case 'H':
            case 'h':
            case 'm':
            case 's':
            case 'f':
            case 't':
                token.letter = c;
                // A change of letter ends the run: "yyyyMM" gives y with count 4, then M with
                // count 2.
                while (pos_ < pattern_.size() && pattern_[pos_] == c) {
                    ++pos_;
                    ++token.count;
                }
                return true;
            case '/':
                ++pos_;
                token.literal = culture_.DateSeparator();
                return true;
            case ':':
                ++pos_;
                token.literal = culture_.TimeSeparator();
                return true;
            case '\'':
            case '"':
                ++pos_;
                // Text runs to the same kind of quote, or to the end of the pattern when none
                // follows. A backslash takes the next character as it is, so a quote can stand
                // inside.
                while (pos_ < pattern_.size() && pattern_[pos_] != c) {
                    if (pattern_[pos_] == '\\' && pos_ + 1 < pattern_.size()) ++pos_;
                    token.literal += pattern_[pos_++];
                }
                if (pos_ < pattern_.size()) ++pos_;
                return true;
            case '\\':
                ++pos_;
                if (pos_ < pattern_.size()) token.literal += pattern_[pos_++];
                return true;
            case '%':
                ++pos_;
                // Makes a single-letter token, whatever follows: "%dd" gives two tokens of count 1
                // instead of one of count 2.
                if (pos_ < pattern_.size() && IsLetter(pattern_[pos_])) {
                    token.letter = pattern_[pos_++];
                    token.count = 1;
                } else {
                    token.literal = "%";
                }
                return true;
            default:
                ++pos_;
                token.literal = c;
                return true;
        }
    }

private:
    // These letters must match the cases in Next.
    static bool IsLetter(char c) { return std::string_view("dMyHhmsft").find(c) != std::string_view::npos; }

    std::string_view pattern_;
    const Culture& culture_;
    std::size_t pos_ = 0;
};

// The limits guard the code that uses the count: seven f letters keep the index 7 - count into
// kPowersOfTen from going negative, and nine y letters keep the number read within an int.
bool IsSupported(const PatternReader::Token& token) {
    switch (token.letter) {
        case 'd':
        case 'M':
            return token.count <= 2;
        case 'f':
            return token.count <= 7;
        case 'y':
            return token.count <= 9;
        default:
            return true;
    }
}

// Pads on the left and does not cut: 5 at two digits gives "05", and 2024 stays whole.
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (ToLower(text[i]) != ToLower(prefix[i])) return false;
    }
    return true;
}

class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    std::string_view Rest() const { return text_.substr(pos_); }
    void Skip(std::size_t count) { pos_ += count; }

    // Reads between minDigits and maxDigits ASCII digits, greedily.
    std::optional<int> Digits(int minDigits, int maxDigits) {
        // With at most nine digits, as the callers ask, the value fits an int. On failure the
        // digits stay consumed, which is harmless because ParseExact then gives up.
        int value = 0;
        int read = 0;
        while (read < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++read;
        }
        if (read < minDigits) return std::nullopt;
        return value;
    }

    // An empty literal, such as an empty pair of quotes, matches without moving on.
    bool Literal(std::string_view literal) {
        if (!Rest().starts_with(literal)) return false;
        pos_ += literal.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A field set twice must agree with itself.
bool SetField(std::optional<int>& field, int value) {
    if (field && *field != value) return false;
    field = value;
    return true;
}

enum class TimeMark { None, AM, PM };

}  // namespace

std::optional<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second,
                                         int millisecond) {
    // DaysInMonth depends on year and month, so February 29 passes only in a leap year.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t ticks = DaysBefore(year, month, day) * TimeSpan::TicksPerDay +
                               hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                               second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    std::int64_t ticks = 0;
    // The product can overflow before the epoch is added, so it is checked apart from the sum; the
    // sign picks the end.
    if (__builtin_mul_overflow(seconds, TimeSpan::TicksPerSecond, &ticks)) {
        return seconds > 0 ? MaxValue() : MinValue();
    }
    return ClampedSum(kUnixEpochTicks, ticks);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(milliseconds, TimeSpan::TicksPerMillisecond, &ticks)) {
        return milliseconds > 0 ? MaxValue() : MinValue();
    }
    return ClampedSum(kUnixEpochTicks, ticks);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // floor, unlike a plain cast, also rounds moments before 1970 down to the earlier tick.
    const auto sinceEpoch = std::chrono::floor<Ticks>(point.time_since_epoch());
    return ClampedSum(kUnixEpochTicks, sinceEpoch.count());
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Ticks are never negative, so plain division rounds down before the epoch is subtracted.
    return ticks_ / TimeSpan::TicksPerSecond - kUnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Subtracting after the division keeps the rounding downward: one tick before 1970 gives -1,
    // not 0.
    return ticks_ / TimeSpan::TicksPerMillisecond - kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Clock = std::chrono::system_clock;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const Ticks sinceEpoch(ticks_ - kUnixEpochTicks);
    // A clock that counts 64-bit nanoseconds reaches only about 292 years either side of 1970, so
    // the final cast would overflow for the year 9999. Such moments become the clock's own limits.
    const auto limit = std::chrono::duration_cast<Ticks>(Clock::duration::max());
    if (sinceEpoch >= limit) return Clock::time_point::max();
    if (sinceEpoch <= -limit) return Clock::time_point::min();
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(sinceEpoch));
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // Zero for a bad year or month, which also keeps the table index in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // February 2024 is 60 - 31 = 29.
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    return SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    return ClampedSum(ticks_, span.Ticks());
}

// Counts in months since year 0, so the carry into years is one division. January 31, 2023 plus
// one month is 24276 + 1 = 24277: year 2023, month 2, and the day is cut from 31 to 28. The time
// of day is kept.
DateTime DateTime::AddMonths(int months) const {
    const DateParts parts = SplitDate(ticks_);
    const std::int64_t index = static_cast<std::int64_t>(parts.year) * 12 + (parts.month - 1) + months;
    // Index 12 is January of year 1, and 120000 would be January of year 10000.
    if (index < 12) return MinValue();
    if (index >= 10000LL * 12) return MaxValue();
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(parts.day, DaysInMonth(year, month));
    return DateTime(DaysBefore(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // Years run from 1 to 9999, so a larger step leaves the range from wherever it starts;
    // stopping here also keeps years * 12 within an int.
    if (years > 10000) return MaxValue();
    if (years < -10000) return MinValue();
    return AddMonths(years * 12);
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    // The date is split once for the whole pattern, since each of the date getters would repeat
    // the division.
    const DateParts date = SplitDate(ticks_);
    std::string out;
    PatternReader reader(pattern, culture);
    PatternReader::Token token;
    while (reader.Next(token)) {
        if (token.letter == 0) {
            out += token.literal;
            continue;
        }
        if (!IsSupported(token)) {
            // A run that is not supported is written as it stands, so "MMM" comes out as "MMM";
            // ParseExact refuses the same run.
            out.append(static_cast<std::size_t>(token.count), token.letter);
            continue;
        }
        // Longer runs of the time letters count as two, so "HHH" writes like "HH".
        const int width = token.count >= 2 ? 2 : 1;
        switch (token.letter) {
            case 'd':
                AppendNumber(out, date.day, width);
                break;
            case 'M':
                AppendNumber(out, date.month, width);
                break;
            case 'y':
                // Up to two letters show the year within its century: 2005 is "5" for "y" and "05"
                // for "yy". From three on the full year is written, so "yyyy" gives 987 as "0987".
                AppendNumber(out, token.count <= 2 ? date.year % 100 : date.year, token.count);
                break;
            case 'H':
                AppendNumber(out, Hour(), width);
                break;
            case 'h':
                // The twelve-hour clock has no zero: hours 0 and 12 both show 12.
                AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, width);
                break;
            case 'm':
                AppendNumber(out, Minute(), width);
                break;
            case 's':
                AppendNumber(out, Second(), width);
                break;
            case 'f':
                // The fraction is cut, not rounded: 1234567 ticks with "fff" give 1234567 / 10000
                // = 123.
                AppendNumber(out, ticks_ % TimeSpan::TicksPerSecond / kPowersOfTen[7 - token.count],
                             token.count);
                break;
            case 't': {
                const std::string_view designator =
                    Hour() < 12 ? culture.AMDesignator() : culture.PMDesignator();
                // A single t takes the first character, or nothing from an empty designator.
                out += token.count == 1 ? designator.substr(0, 1) : designator;
                break;
            }
        }
    }
    return out;
}

std::string DateTime::ToString(const Culture& culture) const {
    return ToString(culture.GeneralPattern(), culture);
}

std::string DateTime::ToShortDateString(const Culture& culture) const {
    return ToString(culture.ShortDatePattern(), culture);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             const Culture& culture) {
    // Fields stay empty until the text sets them, so a repeated letter can be compared, and
    // missing ones can default to January 1 of year 1 at midnight.
    std::optional<int> year, month, day, hour, minute, second, fraction;
    bool twoDigitYear = false;
    TimeMark mark = TimeMark::None;
    TextReader in(text);
    PatternReader reader(pattern, culture);
    PatternReader::Token token;
    while (reader.Next(token)) {
        if (token.letter == 0) {
            if (!in.Literal(token.literal)) return std::nullopt;
            continue;
        }
        if (!IsSupported(token)) return std::nullopt;
        const int minDigits = token.count >= 2 ? 2 : 1;
        std::optional<int> value;
        switch (token.letter) {
            case 'y':
                twoDigitYear = token.count <= 2;
                // Two or more letters take exactly that many digits, so "yyyyMMdd" can split
                // "20240131" without separators.
                value = token.count == 1 ? in.Digits(1, 2) : in.Digits(token.count, token.count);
                if (!value || !SetField(year, *value)) return std::nullopt;
                break;
            case 'f':
                value = in.Digits(token.count, token.count);
                // Stored as ticks: "123" read by "fff" becomes 123 * 10000 = 1230000.
                if (!value || !SetField(fraction, static_cast<int>(*value * kPowersOfTen[7 - token.count]))) {
                    return std::nullopt;
                }
                break;
            case 't': {
                TimeMark found = TimeMark::None;
                for (auto [designator, candidate] : {std::pair{culture.AMDesignator(), TimeMark::AM},
                                                     std::pair{culture.PMDesignator(), TimeMark::PM}}) {
                    const std::string_view wanted = token.count == 1 ? designator.substr(0, 1) : designator;
                    // An empty designator is skipped, because it would match at the start of
                    // whatever text is left.
                    if (!wanted.empty() && StartsWithIgnoreCase(in.Rest(), wanted)) {
                        in.Skip(wanted.size());
                        found = candidate;
                        break;
                    }
                }
                // A culture without designators writes nothing here and reads nothing back.
                const bool noDesignators = culture.AMDesignator().empty() && culture.PMDesignator().empty();
                if (found == TimeMark::None && !noDesignators) return std::nullopt;
                // Two marks in one pattern must agree.
                if (mark != TimeMark::None && found != mark) return std::nullopt;
                if (found != TimeMark::None) mark = found;
                break;
            }
            default: {
                // A single letter takes one or two digits and a doubled one exactly two, so "M/d"
                // reads both "1/5" and "12/25".
                value = in.Digits(minDigits, 2);
                std::optional<int>* field = nullptr;
                switch (token.letter) {
                    case 'd':
                        field = &day;
                        break;
                    case 'M':
                        field = &month;
                        break;
                    case 'H':
                    case 'h':
                        // Both hour letters fill one field; the AM or PM mark is applied after the
                        // loop, since it may stand before the hour.
                        field = &hour;
                        break;
                    case 'm':
                        field = &minute;
                        break;
                    default:
                        field = &second;
                        break;
                }
                // Only the digits are checked here; a month 13 gets this far and is refused by
                // Create.
                if (!value || !SetField(*field, *value)) return std::nullopt;
                break;
            }
        }
    }
    // Text left over after the pattern is a mismatch.
    if (!in.AtEnd()) return std::nullopt;

    int fullYear = year.value_or(1);
    if (year && twoDigitYear && fullYear < 100) {
        // Two-digit years end at 2029: 29 gives century 20 and 2029, while 30 gives century 19 and
        // 1930.
        const int century = kTwoDigitYearMax / 100 - (fullYear > kTwoDigitYearMax % 100 ? 1 : 0);
        fullYear += century * 100;
    }
    int fullHour = hour.value_or(0);
    if (mark == TimeMark::AM) {
        // 12 AM is midnight, and hours above 12 contradict the mark.
        if (fullHour > 12) return std::nullopt;
        if (fullHour == 12) fullHour = 0;
    } else if (mark == TimeMark::PM) {
        // 12 PM stays 12, and 3 PM becomes 15; an hour already above 12 is kept.
        if (fullHour < 12) fullHour += 12;
    }
    const auto result = Create(fullYear, month.value_or(1), day.value_or(1), fullHour, minute.value_or(0),
                               second.value_or(0));
    if (!result) return std::nullopt;
    // The fraction is added as ticks because Create takes only milliseconds; it is less than a
    // second, so the other fields do not change.
    return DateTime(result->ticks_ + fraction.value_or(0));
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // A pattern must use up the whole text, so a bare date fails the general pattern and is read
    // by the short date pattern, at midnight.
    for (std::string_view pattern :
         {culture.GeneralPattern(), culture.ShortDatePattern(), culture.GeneralShortTimePattern()}) {
        if (auto moment = ParseExact(text, pattern, culture)) return moment;
    }
    return std::nullopt;
}

}  // namespace engine
