/*
 * Turns deadlines into text and back, and measures them against the server time that
 * StatsDataController last fetched, so a result is only as fresh as that fetch. Texts are written
 * in the device's culture and read back through ParseDeadline, on which both SecondsUntil and
 * IsToday rest. The rest logs failed reads, puts an alert before a failure callback and hands out
 * the world's random source.
 */
#include "progression/DataControllerSupport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/ui/DialogController.h"
#include "platform/engine/Console.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/StatsDataController.h"

void DataControllerSupport::LogReadFailure(std::string_view owner, std::string_view key,
                                           std::string_view error) {
    engine::Debug::LogError(std::string(owner) + ": cannot read \"" + std::string(key) +
                            "\": " + std::string(error));
}

// The returned action is never empty, so the alert is shown even when the caller passes no onFail.
// onFail is not handed to the dialog; it runs as soon as the dialog call returns.
DataControllerSupport::Action DataControllerSupport::AlertThen(Action onFail) {
    return [onFail = std::move(onFail)] {
        using localization::LocalizationManager;
        DialogController::ShowConfirmAlertDialog(
            LocalizationManager::GetTermTranslation("ActionFailed"),
            LocalizationManager::GetTermTranslation("ActionFailedContent"), true, false, nullptr, nullptr,
            "Yes", "No");
        Call(onFail);
    };
}

const engine::Culture& DataControllerSupport::DeviceCulture() {
    const engine::Culture* culture = engine::Culture::Get(engine::World::CurrentOrFail().device().culture);
    return culture ? *culture : engine::Culture::Invariant();
}

std::string DataControllerSupport::DeadlineText(int seconds) {
    const engine::DateTime deadline = StatsDataController::Instance()->serverTime.AddSeconds(seconds);
    return deadline.ToString(DeviceCulture());
}

std::optional<engine::DateTime> DataControllerSupport::ParseDeadline(std::string_view text) {
    const engine::Culture& device = DeviceCulture();
    // The device culture goes first because DeadlineText and TodayText write with it.
    if (auto parsed = engine::DateTime::Parse(text, device)) return parsed;
    // The device's language or region may have changed since the text was written.
    static constexpr std::array<std::string_view, 3> kKnown{"", "en-US", "de-DE"};
    for (std::string_view name : kKnown) {
        const engine::Culture* other = engine::Culture::Get(name);
        if (!other || *other == device) continue;
        if (auto parsed = engine::DateTime::Parse(text, *other)) return parsed;
    }
    return std::nullopt;
}

std::optional<int> DataControllerSupport::SecondsUntil(std::string_view deadline) {
    const std::optional<engine::DateTime> parsed = ParseDeadline(deadline);
    if (!parsed) return std::nullopt;
    const engine::TimeSpan left = *parsed - StatsDataController::Instance()->serverTime;
    // Integer division drops the fraction on both sides of zero: 2.9 seconds left gives 2, and 2.9
    // seconds past gives -2.
    const std::int64_t seconds = left.Ticks() / engine::TimeSpan::TicksPerSecond;
    // The lower bound is one above the smallest int, so a caller can negate the result without
    // overflow.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min() + 1,
                                                     std::numeric_limits<int>::max()));
}

std::string DataControllerSupport::TodayText() {
    return StatsDataController::Instance()->serverTime.ToShortDateString(DeviceCulture());
}

std::optional<bool> DataControllerSupport::IsToday(std::string_view dayText) {
    const std::optional<engine::DateTime> day = ParseDeadline(dayText);
    if (!day) return std::nullopt;
    // Both sides lose their time of day, so 00:01 and 23:59 of one date count as the same day.
    return day->Date() == StatsDataController::Instance()->serverTime.Date();
}

engine::Random& DataControllerSupport::Draws() {
    return engine::World::CurrentOrFail().random();
}
