#pragma once

#include <cstdint>
#include <string>

namespace backend {

// A player as the administration listing shows it; times are unix seconds.
struct PlayerProfile {
    std::string playerId;
    std::string displayName;  // "" when never set
    std::int64_t created = 0;
    std::int64_t lastLogin = 0;
};

}  // namespace backend
