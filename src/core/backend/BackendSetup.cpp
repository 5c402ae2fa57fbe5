/*
 * Installs a client built on the caller's transport into the world, moving the settings into it.
 */
#include "core/backend/BackendSetup.h"

#include <utility>

#include "platform/backend/Client.h"

void UseBackend(engine::World& world, backend::Transport& transport, backend::ClientSettings settings) {
    backend::Client::Install(world, transport, std::move(settings));
}
