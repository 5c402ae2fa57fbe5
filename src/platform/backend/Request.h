#pragma once

#include <string>

namespace backend {

// One call to the game backend: the kind names the operation ("LoginWithCustomID", "GetUserData", ...), the
// body is a JSON object text (empty means {}). Every kind but the logins needs the ticket of a login.
struct Request {
    std::string kind;
    std::string sessionTicket;
    std::string body;
};

}  // namespace backend
