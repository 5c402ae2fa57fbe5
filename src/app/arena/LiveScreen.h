#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/arena/CommandTable.h"
#include "app/arena/KeyboardSticks.h"
#include "app/arena/MatchView.h"

namespace engine {
class World;
}

namespace arena {

// The game full screen on the terminal with colours (ncurses), in real time: in a battle scene the top view
// fitted to the terminal beside the match's texts, the fighters and the screen's widgets; elsewhere the
// screen's widgets. In a battle the keys move the sticks (KeyboardSticks) and 1 to 9 press the item buttons;
// Enter opens a line for a terminal command, Esc closes it or the last command's output.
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
        std::function<float()> frameTime;  // seconds of one frame at the frame cap
        bool fast;                         // frames as fast as possible
    };
    // Frames in real time until a command quits or the game stops, the screen drawn after each.
    void Play(const Game& game);

    // The item button of that number (from 1, in the screen's order) pressed and let go as a finger would, in
    // the next two frames; "" when there is one, else why not, also logged.
    static std::string PressItemButton(engine::World& world, int number);

private:
    struct Terminal;
    explicit LiveScreen(std::unique_ptr<Terminal> terminal);

    // The keys typed since the last frame; the command lines they finished.
    std::vector<std::string> ReadKeys(engine::World& world, double now);
    void GameKey(engine::World& world, int key, double now);
    void Draw(engine::World& world, const std::optional<MatchView>& view);

    std::unique_ptr<Terminal> terminal_;
    KeyboardSticks keys_;
    bool inBattle_ = false;
    std::optional<std::string> typing_;  // the command line being typed
    std::string message_;                // the last command's failure, or what a key did
    std::string output_;                 // the last command's output, until Esc or the next command
};

}  // namespace arena
