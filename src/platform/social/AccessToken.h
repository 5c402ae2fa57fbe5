#pragma once

#include <string>
#include <vector>

namespace social {

// The logged-in user's token. `tokenString` is a SocialToken of the app, which the game backend's default
// token verifier turns back into the social identity `userId`.
struct AccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
    std::string appId;
};

}  // namespace social
