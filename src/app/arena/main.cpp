#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/arena/ArenaApp.h"

int main(int argc, char** argv) {
    CLI::App cli{"arena: the arena shooter, played in the terminal"};
    arena::AppOptions options;
    std::string dataDir;
    std::string script;
    cli.add_option("--data-dir", dataDir, "the player's data folder (default: $ARENA_DATA_DIR)");
    cli.add_option("--seed", options.seed, "random seed (default: from the clock)");
    cli.add_flag("--fast", options.fast, "run frames as fast as possible instead of in real time");
    cli.add_option("--script", script, "read the commands from this file and print the screen after each");
    cli.add_option("--scene", options.startScene, "the scene to start in (default: Login)");
    cli.add_option("--rooms", options.rooms, "the arena-rooms server as HOST:PORT (default: rooms of this process)");
    bool reseed = false;
    cli.add_flag("--reseed", reseed, "load every title-data file of the install into the backend, then exit");
    CLI11_PARSE(cli, argc, argv);
    if (reseed) {
        std::filesystem::path dir = dataDir;
        if (dir.empty())
            if (const char* env = std::getenv("ARENA_DATA_DIR"); env && *env) dir = env;
        if (dir.empty()) {
            std::cerr << "--reseed needs --data-dir or ARENA_DATA_DIR\n";
            return 2;
        }
        return arena::Reseed(dir / backend::Settings::kDatabaseFileName, std::cout);
    }
    options.dataDir = dataDir;
    options.script = script;
    arena::ArenaApp app(options);
    return app.Run(std::cout);
}
