#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace social {

// The answer of an app request: its id and the friends the player picked.
struct AppRequestResult {
    bool cancelled = false;
    std::string error;
    std::string requestId;
    std::vector<std::string> to;
    nlohmann::json resultDictionary = nlohmann::json::object();
    std::string rawResult;
};

}  // namespace social
