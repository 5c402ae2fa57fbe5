#pragma once

#include <functional>

#include "platform/backend/Answer.h"
#include "platform/backend/ClientSettings.h"
#include "platform/backend/Request.h"

namespace engine {
class World;
}

namespace backend {

// The boundary between the game's backend client and the service. The in-process Service is one; the HTTP
// transport to an arena-backend server is another. Neither form ever throws.
class Transport {
public:
    using Done = std::function<void(Answer)>;

    virtual ~Transport() = default;
    // Synchronous: the answer, inside the call.
    virtual Answer Call(const Request& request) = 0;
    // Asynchronous: sent now, `done` runs on `world`'s thread once the answer is there: inside this call
    // for a transport that answers at once (the default, over Call), else in the completions of a later
    // frame. `settings` hold the time-out and retries of the sending client.
    virtual void Send(engine::World& world, const Request& request, const ClientSettings& settings,
                      Done done) {
        (void)world;
        (void)settings;
        done(Call(request));
    }
};

}  // namespace backend
