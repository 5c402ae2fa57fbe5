#pragma once

#include "platform/backend/ClientSettings.h"
#include "platform/backend/Transport.h"
#include "platform/engine/World.h"

// Gives a world (a device) its backend client over the transport, which must outlive the world; the game's
// BackendManager finds it there. Calling it again replaces the client and forgets its session.
void UseBackend(engine::World& world, backend::Transport& transport, backend::ClientSettings settings = {});
