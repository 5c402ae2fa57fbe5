/*
 * Turns the process arguments into one AppOptions and plays through ArenaApp, or answers by itself
 * and returns an exit code. AddOptions binds each option to a field of CommandLineOptions, the
 * parse fills them, and the checks then run in a fixed order: reseeding, which leaves before the
 * rest, then the backend address, the window size, --window with --fast, and the display. Mistakes
 * in the command line return 2. A folder, display or app that cannot be used returns 1.
 */
#include "app/arena/CommandLine.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/arena/ArenaApp.h"
#include "app/arena/DataFolder.h"
#include "app/arena/LiveScreen.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/render/Window.h"

namespace arena {

namespace {

// The environment variables arena reads, for --help and the README.
struct EnvironmentVariable {
    const char* name;
    const char* meaning;
};
// Only the help text reads this table. The code that looks a variable up spells its name again, as
// with ARENA_BACKEND_URL below and ARENA_DATA_DIR in ResolveDataFolder, so a renamed variable has
// to change in both places.
constexpr EnvironmentVariable kEnvironment[] = {
    {"ARENA_DATA_DIR", "the player's data folder when --data-dir is not given"},
    {"XDG_DATA_HOME", "the default data folder is $XDG_DATA_HOME/arena (else ~/.local/share/arena)"},
    {"HOME", "for the default data folder when XDG_DATA_HOME is not set"},
    {"ARENA_INSTALL_DIR",
     "the shipped data (title data, resources, bundles); default: the install's share/arena, else the source "
     "tree's data/"},
    {"ARENA_RESOURCES_DIR", "the shipped resource lists; default: ARENA_INSTALL_DIR/resources"},
    {"ARENA_BACKEND_URL", "the arena-backend server (http://HOST:PORT) when --backend is not given"},
    {"ARENA_PROBE_URL", "the address the connection probe asks every few seconds; unset: no probe"},
    {"ARENA_GEOIP_URL", "the JSON geolocation address of the player's country; unset: the device's region"},
    {"http_proxy, https_proxy, no_proxy", "proxies for web requests (loopback never goes through one)"},
    {"DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER",
     "the display --window opens on; SDL_VIDEODRIVER=offscreen draws without one"},
};

// Built on each start, before the arguments are parsed, so it must stay free of side effects:
// ResolveDataFolder reads the environment and creates nothing. For the same reason the "Now" line
// cannot reflect a --data-dir given beside --help.
std::string EnvironmentHelp() {
    std::string text = "Environment:\n";
    for (const EnvironmentVariable& v : kEnvironment)
        text += "  " + std::string(v.name) + "\n      " + v.meaning + "\n";
    std::filesystem::path data = ResolveDataFolder("");
    text += "\nNow: data folder " + (data.empty() ? std::string("(none: set --data-dir)") : data.string()) +
            "; shipped data " + engine::InstallDataDir().string() + "\n";
    return text;
}

// The options as typed. Those that need no further work go straight into `app`; the window size
// stays text until ReadWindowSize has checked it, and the data folder and script are copied over
// just before the app opens.
struct CommandLineOptions {
    AppOptions app;
    std::string dataDir;
    std::string script;
    std::string windowSize;
    bool reseed = false;
};

// A window smaller than this shows nothing readable; one larger than this is a typing slip.
constexpr int kSmallestWindow = 160;
constexpr int kLargestWindow = 16384;

// Splits at the first 'x' and wants a whole number within the limits on both sides. "960x540"
// gives 960 and 540; "960x540x2" fails because its second half is "540x2", and "100x540" because
// 100 is under the smallest window. `app` is written only once both halves are good, so a failure
// leaves its size as it was.
bool ReadWindowSize(const std::string& text, AppOptions& app) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int width = 0, height = 0;
    const auto number = [](std::string_view s, int& out) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // from_chars stops at the first character that is no digit and still reports success, so
        // comparing `end` is what refuses "540px". A number too large for an int comes back as an
        // error in `ec`.
        return ec == std::errc() && end == s.data() + s.size() && out >= kSmallestWindow &&
               out <= kLargestWindow;
    };
    if (!number(std::string_view(text).substr(0, x), width) ||
        !number(std::string_view(text).substr(x + 1), height))
        return false;
    app.windowWidth = width;
    app.windowHeight = height;
    return true;
}

// The options, one a line; a new one is one more line here.
void AddOptions(CLI::App& cli, CommandLineOptions& o) {
    cli.add_option("--data-dir", o.dataDir,
                   "the player's data folder (default: $ARENA_DATA_DIR, else $XDG_DATA_HOME/arena, else "
                   "~/.local/share/arena)");
    cli.add_option("--seed", o.app.seed, "random seed (default: from the clock)");
    cli.add_flag("--fast", o.app.fast, "run frames as fast as possible instead of in real time");
    cli.add_flag(
        "--window", o.app.window,
        "play in a window: the mouse is the finger, W A S D and the arrows the sticks, 1-9 the items");
    cli.add_option("--window-size", o.windowSize, "the window's size as WIDTHxHEIGHT (default: 1280x720)");
    cli.add_option("--script", o.script, "read the commands from this file and print the screen after each");
    cli.add_option("--scene", o.app.startScene, "the scene to start in (default: Login)");
    cli.add_option("--rooms", o.app.rooms,
                   "the arena-rooms server as HOST:PORT (default: rooms of this process)");
    cli.add_option("--backend", o.app.backend,
                   "the arena-backend server as http://HOST:PORT (default: $ARENA_BACKEND_URL, else the "
                   "backend of this process)");
    cli.add_flag("--reseed", o.reseed,
                 "load every title-data file of the install into the backend, then exit");
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"arena: the arena shooter, played in the terminal (type help in the game for its commands)",
                 "arena"};
    cli.footer(EnvironmentHelp());
    cli.set_version_flag("--version", "arena " + engine::DeviceSettings{}.appVersion);
    CommandLineOptions o;
    // The parser keeps references to the fields of `o` and writes to them during the parse, so `o`
    // has to live at least until then.
    AddOptions(cli, o);
    // The parser reports --help and --version by throwing too, and both types derive from
    // ParseError. Their handlers must stay above the general one, or asking for help would print
    // an error and return 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "arena: " << e.what() << "\nRun arena --help for the options.\n";
        return 2;
    }
    // Reseeding touches only the database file in the data folder, so it goes ahead of the checks
    // on backend, window and display, and a bad --window-size beside --reseed goes unmentioned.
    // The folder is resolved and prepared here because no ArenaApp is opened on this path.
    if (o.reseed) {
        std::filesystem::path folder = ResolveDataFolder(o.dataDir);
        if (std::string why = PrepareDataFolder(folder); !why.empty()) {
            err << DataFolderProblem(folder, why);
            return 1;
        }
        return Reseed(folder / backend::Settings::kDatabaseFileName, out, err);
    }
    // The option wins over the variable. A variable that is unset or empty leaves the field empty,
    // which stands for the backend of this process.
    if (o.app.backend.empty()) {
        if (const char* url = std::getenv("ARENA_BACKEND_URL"); url) o.app.backend = url;
    }
    // Only the scheme is looked at, in lower case; "localhost:8080" is turned down here, while a
    // wrong host or port passes. An address taken from the environment goes through the same test.
    if (!o.app.backend.empty() && !o.app.backend.starts_with("http://") &&
        !o.app.backend.starts_with("https://")) {
        err << "arena: --backend " << o.app.backend << ": give the server as http://HOST:PORT\n";
        return 2;
    }
    if (!o.windowSize.empty() && !ReadWindowSize(o.windowSize, o.app)) {
        err << "arena: --window-size " << o.windowSize << ": give it as WIDTHxHEIGHT, each from "
            << kSmallestWindow << " to " << kLargestWindow << " (e.g. 960x540)\n";
        return 2;
    }
    // A person plays the window in real time; a script may run fast and draw at its screenshots.
    if (o.app.window && o.app.fast && o.script.empty()) {
        err << "arena: --window plays in real time; leave out --fast\n";
        return 2;
    }
    // SDL would draw into memory without a display and say nothing: the player learns it here.
    if (std::string why = render::Window::DisplayProblem(); o.app.window && !why.empty()) {
        // Exit code 1 and not 2: the command line is well formed, but the window cannot open on
        // this machine.
        err << "arena: --window: " << why << "\n";
        return 1;
    }
    // The folder is handed on as typed, possibly empty; unlike the reseed path, nothing in this
    // function resolves or creates it.
    o.app.dataDir = o.dataDir;
    o.app.script = o.script;
    // The window rules out the live terminal view. Without a window, LiveScreen decides from three
    // facts: whether a script is given, and whether output and input are terminals.
    o.app.liveView =
        !o.app.window && LiveScreen::Wanted(!o.script.empty(), isatty(STDOUT_FILENO), isatty(STDIN_FILENO));
    std::unique_ptr<ArenaApp> app = ArenaApp::Open(o.app, err);
    if (!app) return 1;
    return app->Run(out, err);
}

}  // namespace arena
