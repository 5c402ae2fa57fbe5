/*
 * Formats Unix seconds as UTC text, so 86400 gives 1970-01-02T00:00:00Z.
 */
#include "platform/backend/TimeText.h"

#include <ctime>

namespace backend {

std::string FormatTime(std::int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    char text[32] = {};
    if (gmtime_r(&seconds, &parts) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) == 0) {
        // Seconds whose year does not fit the calendar fields fall back to the epoch.
        return "1970-01-01T00:00:00Z";
    }
    return text;
}

}  // namespace backend
