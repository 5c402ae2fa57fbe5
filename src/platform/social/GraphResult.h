#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace social {

// The answer of a graph query; `resultDictionary` is the answer's JSON object.
struct GraphResult {
    bool cancelled = false;
    std::string error;
    nlohmann::json resultDictionary = nlohmann::json::object();
    std::string rawResult;
};

}  // namespace social
