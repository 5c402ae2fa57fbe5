/*
 * Flattens a geolocation answer into name and text pairs, parsing it whole before any member is
 * stored.
 */
#include "platform/geoip/GeoAnswer.h"

namespace geoip {

bool GeoAnswer::Read(std::string_view text, std::map<std::string, std::string>& members,
                     std::string& problem) {
    json::detail::Json answer;
    if (!json::ParseText(text, answer, problem, kLimits)) return false;
    if (!answer.is_object()) {
        problem = "it is no JSON object";
        return false;
    }
    // Entries already in the caller's map stay unless a member of the same name overwrites them.
    for (const auto& [name, value] : answer.items()) {
        if (value.is_string())
            members[name] = value.get<std::string>();
        else if (value.is_number())
            members[name] = value.dump();
    }
    return true;
}

}  // namespace geoip
