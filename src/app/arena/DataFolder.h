#pragma once

#include <filesystem>
#include <string>

namespace arena {

// The player's data folder: the one asked for, else $ARENA_DATA_DIR, else $XDG_DATA_HOME/arena, else
// ~/.local/share/arena; empty when none of them can be told (no home folder).
std::filesystem::path ResolveDataFolder(const std::filesystem::path& asked);

// Makes the folder when it is missing and checks that the game can keep files in it. Empty when it can;
// else why not, in a few words ("it is a file, not a folder").
std::string PrepareDataFolder(const std::filesystem::path& folder);

// The message for a data folder that cannot be used: which, why, and what to do.
std::string DataFolderProblem(const std::filesystem::path& folder, const std::string& why);

}  // namespace arena
