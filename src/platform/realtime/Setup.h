#pragma once

#include <string>

namespace engine {
class World;
}

namespace realtime {

// Gives the world its realtime client: to the `arena-rooms` server at "HOST:PORT", or, with an empty
// address, to a room service of this process of its own. False with `error` set on a bad address.
bool InstallClient(engine::World& world, const std::string& roomsAddress, std::string& error);

}  // namespace realtime
