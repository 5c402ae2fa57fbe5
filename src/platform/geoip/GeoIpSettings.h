#pragma once

#include <cstddef>
#include <string>

namespace geoip {

// Where the stand-in IP geolocation service is asked and how long the game waits for it.
struct GeoIpSettings {
    // The service's JSON endpoint (http, https or file address). Empty: no lookup is sent and the answer is
    // an error at once, so the game takes its own fallbacks.
    std::string address;
    // Seconds of the world's real time before a lookup gives up; the login road waits for the country, so
    // a service that never answers must not hold it.
    float timeoutSeconds = 10.0f;
    // The answer is a few short members; anything larger is no answer and would only stall the login.
    std::size_t maxAnswerBytes = 16u * 1024u;
};

}  // namespace geoip
