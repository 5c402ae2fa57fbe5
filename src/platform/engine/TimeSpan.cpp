#include "platform/engine/TimeSpan.h"

#include <cmath>

namespace engine {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) return TimeSpan::Zero();
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (ticks >= 9223372036854775808.0) return TimeSpan::MaxValue();
    if (ticks <= -9223372036854775808.0) return TimeSpan::MinValue();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan Saturate(bool overflowed, std::int64_t result, bool towardMax) {
    if (!overflowed) return TimeSpan(result);
    return towardMax ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    return ticks_ == INT64_MIN ? MaxValue() : TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t result = 0;
    const bool overflowed = __builtin_add_overflow(a.ticks_, b.ticks_, &result);
    return Saturate(overflowed, result, b.ticks_ > 0);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t result = 0;
    const bool overflowed = __builtin_sub_overflow(a.ticks_, b.ticks_, &result);
    return Saturate(overflowed, result, b.ticks_ < 0);
}

}  // namespace engine
