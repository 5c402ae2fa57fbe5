#pragma once

#include "platform/backend/Answer.h"
#include "platform/backend/Request.h"

namespace backend {

// The boundary between the game's backend client and the service. The in-process Service is one; a network
// transport can take its place. Call is synchronous and never throws.
class Transport {
public:
    virtual ~Transport() = default;
    virtual Answer Call(const Request& request) = 0;
};

}  // namespace backend
