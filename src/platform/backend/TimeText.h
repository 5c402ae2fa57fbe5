#pragma once

#include <cstdint>
#include <string>

namespace backend {

// Times of the service's answers: ISO-8601 UTC to the second, "2026-12-29T04:06:47Z".
std::string FormatTime(std::int64_t unixSeconds);

}  // namespace backend
