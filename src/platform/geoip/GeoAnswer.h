#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/json/Parse.h"

namespace geoip {

// The geolocation service's answer: one flat JSON object of short members.
class GeoAnswer {
public:
    // A text nested deeper or with longer members than these is no answer of the service.
    static constexpr json::ParseLimits kLimits{4, 256, 1024, true};

    // The answer's text and number members (numbers as their JSON text); members of other kinds are left
    // out. False with the reason when the text is no such answer.
    static bool Read(std::string_view text, std::map<std::string, std::string>& members,
                     std::string& problem);
};

}  // namespace geoip
