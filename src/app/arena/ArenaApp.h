#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/arena/ComingSoon.h"
#include "app/arena/CommandTable.h"
#include "app/arena/HitWatch.h"
#include "app/arena/ScreenModel.h"
#include "app/arena/TerminalScreen.h"
#include "platform/backend/Service.h"
#include "platform/engine/World.h"

namespace arena {

class WindowScreen;

struct AppOptions {
    // The player's files. ArenaApp::Open finds and checks the default; empty here makes the world's temporary
    // folder, removed at the end.
    std::filesystem::path dataDir;
    uint32_t seed = 0;             // 0: from the clock
    bool fast = false;             // frames as fast as possible instead of real time
    int inputFd = 0;               // commands come from here (stdin by default)
    std::filesystem::path script;  // commands from this file instead, the screen printed after each
    // The scene to start in, which must be in this build; empty: "Login", when it is.
    std::string startScene;
    // The game backend's database; empty: backend.sqlite3 in the data folder.
    std::filesystem::path database;
    // The `arena-rooms` server as HOST:PORT; empty: a room service of this process.
    std::string rooms;
    // The `arena-backend` server as http://HOST:PORT; empty: the backend of this process, on `database`.
    std::string backend;
    // Full screen with colours on the terminal instead of the plain screen (LiveScreen::Wanted).
    bool liveView = false;
    // Played in a window (WindowScreen); a script under it runs its commands with the window drawn.
    bool window = false;
    // The window's size when it opens; none: the phone's screen.
    int windowWidth = 0, windowHeight = 0;
};

// Loads every title-data file of the install into the backend database at `database`, replacing what is
// stored; a bad file is named on `err` and nothing changes. Returns the exit code.
int Reseed(const std::filesystem::path& database, std::ostream& out, std::ostream& err);

// The game client: one world stepped in real time at the frame cap, fed by commands, showing its screen in
// the terminal after each command.
//
// The commands are one table (MakeCommands; "help" lists them): "tap N" or "tap NAME" (a press on that
// widget's centre in one frame and its release in the next, through the pointer, as a finger would),
// "type N TEXT" (into an input field), "stick Movement|Shoot H V" or "stick Movement|Shoot up" (a touch stick
// held at a deflection, or let go, then one frame), "wait SECONDS" (frames run for that long at the frame
// cap), "until TEXT [SECONDS]" (frames run until the screen shows the text, at most that long),
// "map MAP_ID" (a map scene loaded straight away), "screen [all]" (draw now, all: with what lies under
// the top dialog), "scroll N" (the side panel from its line N), "item N [DIRECTION]" (the item button of
// key N, a bomb or rocket thrown that way), "screenshot FILE.png" (the window's picture), "help", "quit";
// their names in any case. In a battle scene the
// screen also shows the top view of the map. Frames that commands run are of the frame cap's length, so a
// script plays the same every time; between commands of the terminal the world runs in real time. Screens go
// to `out`, errors to `err`.
class ArenaApp {
public:
    // The game on the data folder of the options (else the default one), made when missing; none, with
    // which folder, why and what to do written to `err`, when the game cannot keep its files there.
    static std::unique_ptr<ArenaApp> Open(AppOptions options, std::ostream& err);
    // The game on the data folder of the options as it is (see Open).
    explicit ArenaApp(AppOptions options);
    ~ArenaApp();

    // Runs until end of input, "quit", the game asks to quit, or SIGINT/SIGTERM; then the world shuts down
    // as for a quit when the app goes. Returns the exit code: 0; 1 after a failed script step; 2 for a
    // script or start scene that is not there; 128 + the signal's number after a signal.
    int Run(std::ostream& out, std::ostream& err);

    engine::World& world() { return *world_; }
    // The window of --window; none without it.
    WindowScreen* window() { return window_.get(); }

private:
    CommandTable MakeCommands();
    CommandResult Tap(const std::string& key, std::ostream& out);
    CommandResult Type(const std::string& args, std::ostream& out);
    CommandResult Stick(const std::string& args, std::ostream& out);
    CommandResult Wait(const std::string& args, std::ostream& out);
    CommandResult Until(const std::string& args, std::ostream& out);
    CommandResult Map(const std::string& args, std::ostream& out);
    CommandResult Screen(const std::string& args, std::ostream& out);
    CommandResult Scroll(const std::string& args, std::ostream& out);
    CommandResult Item(const std::string& args, std::ostream& out);
    CommandResult Screenshot(const std::string& args, std::ostream& out);
    // The widget of that number or name on the screen now; none, with `error` saying so.
    std::optional<TerminalScreen::Widget> FindWidget(const std::string& key, std::string& error);
    // Scrolls the lists that hold the widget until it is in their view; whether any moved.
    bool ScrolledTo(const TerminalScreen::Widget& widget);
    int RunScript(std::ostream& out, std::ostream& err);
    // Plays on the live view when the options ask for it and the terminal can show it; false when it did not.
    bool RunLive(std::ostream& err);
    // Plays in the window until it is closed or the game stops.
    void RunWindow();
    // Draws the window as the world is now and shows it.
    void DrawWindow();
    double RealSeconds() const;
    int EndOfPlay(std::ostream& out, std::ostream& err);
    // Neither the game nor a signal has asked to stop.
    bool Playing() const;
    void DrawScreen(std::ostream& out);
    // The screen model now, with the app's notices.
    ScreenModel ReadScreen(bool markHits);
    float FrameTime() const;
    // One frame of the frame cap's length (waiting for it unless fast).
    void StepFrame();

    AppOptions options_;
    CommandTable commands_;
    // Declared before the world: the world's client talks to it until the world is gone.
    std::unique_ptr<backend::Service> service_;
    std::unique_ptr<backend::Transport> remote_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<std::ofstream> logFile_;
    // What went wrong while the game was put together (no backend, no room server), told when it runs.
    std::vector<std::string> startProblems_;
    // Shown to the player in an alert once the first scene is there, in the player's language (the term
    // "Start/" + text), and logged; "{0}" in the text stands for the detail.
    struct StartNotice {
        std::string text;
        std::string detail;
    };
    void TellAtStart(const std::string& text, const std::string& detail);
    std::vector<StartNotice> startNotices_;
    // The live view draws every frame itself.
    bool live_ = false;
    // What the side panel shows and how far it is scrolled; the live view reads and changes it too.
    ScreenModel::PanelView panel_;
    HitWatch hits_;
    ComingSoon comingSoon_;
    std::function<void()> frameDrawn_;
    std::unique_ptr<WindowScreen> window_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace arena
