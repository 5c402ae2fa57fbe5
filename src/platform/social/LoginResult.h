#pragma once

#include <optional>
#include <string>

#include "platform/social/AccessToken.h"

namespace social {

// The answer of a login: a token when it succeeded; `cancelled` or an `error` text otherwise.
struct LoginResult {
    std::optional<AccessToken> accessToken;
    bool cancelled = false;
    std::string error;
    std::string rawResult;
};

}  // namespace social
