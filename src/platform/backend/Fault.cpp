/*
 * Builds Fault values for a fault plan: each factory starts from the defaults of Fault and sets
 * what its kind needs, and Times then narrows how many requests the result hits.
 */
#include "platform/backend/Fault.h"

#include <utility>

namespace backend {

namespace {
Fault FaultOf(Fault::Kind kind, float seconds = 0.0f) {
    Fault fault;
    fault.kind = kind;
    fault.seconds = seconds;
    return fault;
}
}  // namespace

Fault Fault::Fail(std::string error, std::string errorMessage) {
    Fault fault;
    fault.kind = Kind::Fail;
    fault.error = std::move(error);
    // An empty message keeps the default text of Fault.
    if (!errorMessage.empty()) fault.errorMessage = std::move(errorMessage);
    fault.reachesService = false;
    return fault;
}

Fault Fault::NoResult() {
    return FaultOf(Kind::NoResult);
}

Fault Fault::Late(float seconds) {
    return FaultOf(Kind::Late, seconds);
}

Fault Fault::OutOfOrder(float maxHoldSeconds) {
    return FaultOf(Kind::OutOfOrder, maxHoldSeconds);
}

Fault Fault::Never(bool reachesService) {
    Fault fault = FaultOf(Kind::Never);
    fault.reachesService = reachesService;
    return fault;
}

// Works on a copy: Fail().Times(2) hits two requests, and the fault it was called on stays as it
// was.
Fault Fault::Times(int n) const {
    Fault fault = *this;
    fault.times = n;
    return fault;
}

}  // namespace backend
