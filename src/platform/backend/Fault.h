#pragma once

#include <string>
#include <string_view>

#include "platform/backend/Errors.h"

namespace backend {

// What a client's fault plan does to a request of a kind.
struct Fault {
    enum class Kind {
        Fail,        // answered with `error` and `errorMessage`
        NoResult,    // answered as a success without its result object
        Late,        // answered `seconds` of real time late; later answers wait behind it
        OutOfOrder,  // answered right after the next answer of this client (or after `seconds`)
        Never,       // never answered
    };
    // The kind that every request matches when its own kind has no fault.
    static constexpr std::string_view kAnyRequest = "*";

    Kind kind = Kind::Fail;
    std::string error = std::string(errors::ServiceUnavailable);
    std::string errorMessage = "the request failed by the fault plan";
    float seconds = 0.0f;
    // Whether the service still carries the request out. Only Fail and Never may skip it.
    bool reachesService = true;
    // How many of the next requests of the kind it hits; -1: all of them.
    int times = -1;

    static Fault Fail(std::string error = std::string(errors::ServiceUnavailable),
                      std::string errorMessage = {});
    static Fault NoResult();
    static Fault Late(float seconds);
    static Fault OutOfOrder(float maxHoldSeconds = 5.0f);
    // A lost answer: the service has done the work. With false the request is lost on the way there.
    static Fault Never(bool reachesService = true);
    Fault Times(int n) const;
};

}  // namespace backend
