#pragma once

#include <string>

#include "platform/backend/Body.h"

namespace backend {

// One call to the game backend: the kind names the operation ("LoginWithCustomID", "GetUserData", ...), the
// body is a JSON object, as a value or as text (empty text means {}). Every kind but the logins needs the
// ticket of a login.
struct Request {
    std::string kind;
    std::string sessionTicket;
    Body body;
};

}  // namespace backend
