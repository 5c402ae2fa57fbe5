#pragma once

#include <optional>
#include <string>
#include <vector>

namespace social {

// An app request; with no recipients given the player picks friends in the network's dialog.
struct AppRequestContent {
    std::string message;
    std::vector<std::string> to;
    std::vector<std::string> filters;
    std::vector<std::string> excludeIds;
    std::optional<int> maxRecipients;
    std::string data;
    std::string title;
};

}  // namespace social
