/*
 * Chooses the data folder, makes it ready and words the failure. ResolveDataFolder only reads the
 * environment; PrepareDataFolder then creates and tests the folder, and a reason it returns goes
 * into DataFolderProblem. An empty string means success.
 */
#include "app/arena/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace arena {

namespace fs = std::filesystem;

namespace {
// A variable that is set but empty counts as not set, so the search goes on to the next one.
fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}
}  // namespace

fs::path ResolveDataFolder(const fs::path& asked) {
    if (!asked.empty()) return asked;
    if (fs::path env = FromEnvironment("ARENA_DATA_DIR"); !env.empty()) return env;
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "arena";
    if (fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "arena";
    return {};
}

std::string PrepareDataFolder(const fs::path& folder) {
    if (folder.empty()) return "no folder is set and there is no home folder ($HOME) to keep one in";
    std::error_code ec;
    fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return "it is a file, not a folder";
    if (!fs::exists(status)) {
        // Missing parents are created as well, which a first start needs for ~/.local/share/arena.
        fs::create_directories(folder, ec);
        if (ec) return "it cannot be created: " + ec.message();
    }
    // Writing is what the game does there; a probe file answers for read-only mounts and ACLs alike.
    fs::path probe = folder / (".arena-write-check-" + std::to_string(::getpid()));
    {
        // The process id in the name keeps two games starting at once off each other's probe. The
        // inner block closes the stream before the probe is removed.
        std::ofstream out(probe, std::ios::trunc);
        // The flush matters: two bytes would otherwise sit in the buffer, and a full disk would
        // not show here.
        if (!out || !(out << "ok") || !out.flush()) {
            // Saved before the remove, which may change errno. If it is zero, EACCES stands in so
            // that the message does not read like a success.
            int err = errno;
            fs::remove(probe, ec);
            return std::string("the game cannot write in it: ") + std::strerror(err ? err : EACCES);
        }
    }
    fs::remove(probe, ec);
    return "";
}

std::string DataFolderProblem(const fs::path& folder, const std::string& why) {
    return "arena: the data folder " + (folder.empty() ? std::string("(none)") : folder.string()) +
           " cannot be used: " + why +
           ".\nPick a folder the game can write in with --data-dir DIR (or ARENA_DATA_DIR=DIR).\n";
}

}  // namespace arena
