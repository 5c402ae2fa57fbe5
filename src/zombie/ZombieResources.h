#pragma once

namespace engine {
class Resources;
}

// Everything the zombie mode registers at start-up: the zombie template builder and its kinds, the bot
// teammates' brain, the screens' templates and the level scenes (with their match when `withMatch`).
class ZombieResources {
public:
    static void Register(engine::Resources& into, bool withMatch = false);
};
