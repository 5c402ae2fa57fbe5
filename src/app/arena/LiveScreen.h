#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/arena/CommandTable.h"
#include "app/arena/ItemKeys.h"
#include "app/arena/KeyboardSticks.h"
#include "app/arena/ScreenModel.h"

namespace engine {
class World;
}

namespace arena {

// The game full screen on the terminal with colours (ncurses), in real time, drawn from the screen model: in
// a battle scene the top view fitted to the terminal with its legend beside the side panel; elsewhere the
// panel alone. In a battle the keys move the sticks (KeyboardSticks) and 1 to 9 use the item buttons (a bomb
// or rocket aims with the arrows and goes on Enter or its key again); PgUp and PgDn scroll the panel; Enter
// opens a line for a terminal command, Esc closes it, the last command's output or "screen all". The
// terminal's focus reports are the application's focus, and a stop (Ctrl-Z) and continue its pause.
class LiveScreen {
public:
    // The live view, rather than the plain text screen: not in script mode, and output and keys both on a
    // terminal.
    static bool Wanted(bool scripted, bool outputIsTerminal, bool inputIsTerminal);
    // Takes over the terminal of stdin and stdout; none, with why, when it cannot.
    static std::unique_ptr<LiveScreen> Open(std::string& why);
    ~LiveScreen();
    LiveScreen(const LiveScreen&) = delete;
    LiveScreen& operator=(const LiveScreen&) = delete;

    struct Game {
        engine::World& world;
        std::function<CommandResult(const std::string& line, std::ostream& out)> run;
        std::function<bool()> playing;
        std::function<float()> frameTime;   // seconds of one frame at the frame cap
        bool fast;                          // frames as fast as possible
        ScreenModel::PanelView& panel;      // shared with the commands "screen all" and "scroll"
        std::function<ScreenModel()> read;  // the screen now, its hits marked
    };
    // Frames in real time until a command quits or the game stops, the screen drawn after each.
    void Play(const Game& game);

    // Draws the world's screen now (while a command runs its frames).
    void Redraw(engine::World& world);

    // What the terminal's focus report in the key stream says: "ESC [ I" focus in, "ESC [ O" out.
    enum class Focus { None, In, Out };
    static Focus FocusReport(const std::vector<int>& keys);

private:
    struct Terminal;
    explicit LiveScreen(std::unique_ptr<Terminal> terminal);

    // The keys typed since the last frame; the command lines they finished.
    std::vector<std::string> ReadKeys(engine::World& world, double now);
    void GameKey(engine::World& world, int key, double now);
    void ItemKey(engine::World& world, int number);
    void Draw(engine::World& world, const ScreenModel& model);

    std::unique_ptr<Terminal> terminal_;
    KeyboardSticks keys_;
    bool inBattle_ = false;
    std::optional<std::string> typing_;  // the command line being typed
    std::string message_;                // the last command's failure, or what a key did
    std::string output_;                 // the last command's output, until Esc or the next command
    ScreenModel::PanelView* panel_ = nullptr;
    std::function<ScreenModel()> read_;
    // The item being aimed from the keys, and the way it goes.
    std::optional<ItemKeys::Use> aiming_;
    std::vector<int> escape_;  // the keys of an escape sequence being read
};

}  // namespace arena
