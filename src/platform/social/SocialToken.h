#pragma once

#include <string>

namespace social {

// The network's access tokens: "fb-token:<appId>:<userId>:<signature>", the signature being the hex
// HMAC-SHA256 of the text before it under the network's token secret. The stand-in network issues them
// and the game backend checks them, as a hosted backend asks the network to check a token of its app; both
// read the app id and the secret from their settings, with the same defaults.
class SocialToken {
public:
    static constexpr const char* kDefaultAppId = "arena-social-app";
    // Only a default for local runs; a deployment sets its own on both sides.
    static constexpr const char* kDefaultSecret = "arena-social-local-secret";

    struct Checked {
        bool ok = false;
        std::string userId;
        std::string error;  // never quotes the token or the secret
    };

    static std::string Issue(const std::string& appId, const std::string& userId, const std::string& secret);
    // Accepts a token that this app's network issued, with its signature intact.
    static Checked Verify(const std::string& token, const std::string& appId, const std::string& secret);
};

}  // namespace social
