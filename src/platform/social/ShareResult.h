#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace social {

// The answer of a feed or link share. `postId` is empty when the network answers without one.
struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
    nlohmann::json resultDictionary = nlohmann::json::object();
    std::string rawResult;
};

}  // namespace social
