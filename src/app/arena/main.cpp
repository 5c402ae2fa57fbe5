#include <CLI/CLI.hpp>
#include <iostream>

#include "app/arena/ArenaApp.h"

int main(int argc, char** argv) {
    CLI::App cli{"arena: the arena shooter, played in the terminal"};
    arena::AppOptions options;
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "the player's data folder (default: $ARENA_DATA_DIR)");
    cli.add_option("--seed", options.seed, "random seed (default: from the clock)");
    cli.add_flag("--fast", options.fast, "run frames as fast as possible instead of in real time");
    CLI11_PARSE(cli, argc, argv);
    options.dataDir = dataDir;
    arena::ArenaApp app(options);
    return app.Run(std::cout);
}
