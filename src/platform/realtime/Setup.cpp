/*
 * Chooses how the world's client gets its connection and hands Client::Install a factory for it.
 */
#include "platform/realtime/Setup.h"

#include "platform/realtime/Client.h"
#include "platform/realtime/Enet.h"
#include "platform/realtime/LocalService.h"
#include "platform/realtime/NetworkLink.h"

namespace realtime {

bool InstallClient(engine::World& world, const std::string& roomsAddress, std::string& error) {
    if (roomsAddress.empty()) {
        std::shared_ptr<LocalService> service = LocalService::Make();
        // The lambda holds a share of the service, which keeps it alive after this function
        // returns.
        Client::Install(world, [service] { return service->Connect(); });
        return true;
    }
    std::string host;
    uint16_t port = 0;
    // A bad address returns before Install, so the world is left untouched.
    if (!enet::ParseAddress(roomsAddress, host, port)) {
        error = "\"" + roomsAddress + "\" is not HOST:PORT";
        return false;
    }
    Client::Install(world, [host, port] { return std::make_unique<NetworkLink>(host, port); });
    return true;
}

}  // namespace realtime
