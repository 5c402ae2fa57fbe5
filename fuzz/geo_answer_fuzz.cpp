// The geolocation service's answer: any text reads as an error or as members within the reader's limits.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "platform/geoip/GeoAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> members;
    std::string problem;
    if (!geoip::GeoAnswer::Read(text, members, problem)) {
        if (problem.empty() || !members.empty()) std::abort();
        return 0;
    }
    if (members.size() > geoip::GeoAnswer::kLimits.values) std::abort();
    for (const auto& [name, value] : members)
        if (name.size() > geoip::GeoAnswer::kLimits.text || value.size() > size) std::abort();
    return 0;
}
