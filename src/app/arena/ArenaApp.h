#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/engine/World.h"

namespace arena {

struct AppOptions {
    std::filesystem::path dataDir;  // the player's files; empty: ARENA_DATA_DIR or a temporary folder
    uint32_t seed = 0;              // 0: from the clock
    bool fast = false;              // frames as fast as possible instead of real time
    int inputFd = 0;                // commands come from here (stdin by default)
};

// The game client: one world stepped in real time at the frame cap, fed by commands on its input.
class ArenaApp {
public:
    explicit ArenaApp(AppOptions options);
    ~ArenaApp();

    // Runs until end of input, "quit", or the game asks to quit. Returns the exit code.
    int Run(std::ostream& out);

    engine::World& world() { return *world_; }

private:
    bool HandleLine(const std::string& line, std::ostream& out);

    AppOptions options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<std::ofstream> logFile_;
};

}  // namespace arena
