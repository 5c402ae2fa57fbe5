#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/backend/Service.h"
#include "platform/engine/World.h"

namespace arena {

struct AppOptions {
    std::filesystem::path dataDir;  // the player's files; empty: ARENA_DATA_DIR or a temporary folder
    uint32_t seed = 0;              // 0: from the clock
    bool fast = false;              // frames as fast as possible instead of real time
    int inputFd = 0;                // commands come from here (stdin by default)
    std::filesystem::path script;   // commands from this file instead, the screen printed after each
    std::string startScene = "Login";
    // The game backend's database; empty: backend.sqlite3 in the data folder.
    std::filesystem::path database;
    // The `arena-rooms` server as HOST:PORT; empty: a room service of this process.
    std::string rooms;
};

// Loads every title-data file of the install into the backend database at `database`, replacing what is
// stored; a bad file is named and nothing changes. Returns the exit code.
int Reseed(const std::filesystem::path& database, std::ostream& out);

// The game client: one world stepped in real time at the frame cap, fed by commands, showing its screen in
// the terminal after each command.
//
// Commands: "tap N" or "tap NAME" (a press on that widget's centre in one frame and its release in the next,
// through the pointer, as a finger would), "type N TEXT" (into an input field), "wait SECONDS" (frames run
// for that long at the frame cap), "screen" (draw now), "quit". Frames that commands run are of the frame
// cap's length, so a script plays the same every time; between commands of the terminal the world runs in
// real time.
class ArenaApp {
public:
    explicit ArenaApp(AppOptions options);
    ~ArenaApp();

    // Runs until end of input, "quit", or the game asks to quit. Returns the exit code.
    int Run(std::ostream& out);

    engine::World& world() { return *world_; }

private:
    bool HandleLine(const std::string& line, std::ostream& out);
    int RunScript(std::ostream& out);
    void DrawScreen(std::ostream& out);
    float FrameTime() const;
    // One frame of the frame cap's length (waiting for it unless fast).
    void StepFrame();

    AppOptions options_;
    // Declared before the world: the world's client talks to it until the world is gone.
    std::unique_ptr<backend::Service> service_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<std::ofstream> logFile_;
};

}  // namespace arena
