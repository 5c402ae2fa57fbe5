#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/arena/MatchView.h"
#include "app/arena/MiniMap.h"
#include "app/arena/TerminalScreen.h"

namespace engine {
class World;
}

namespace arena {

class HitWatch;

// What the screen shows, as data both the plain screen and the live view draw (and a window could): the
// widget tree laid out for the next action (TerminalScreen), the goal of the moment, the battle seen from
// above with the state of the own fighter, and the item buttons with their keys.
class ScreenModel {
public:
    // The way to the next thing the training asks for, from the own fighter.
    struct Goal {
        std::string text;       // the tutorial's text in the player's language
        std::string target;     // "location 1 of 3", "Target_2"; empty without one
        std::string direction;  // "north-east"
        float distance = 0;     // world units
        std::string how;        // a step without a place: how the terminal does it
    };

    // One line of the side panel and where it stands.
    struct Line {
        TerminalScreen::Part part = TerminalScreen::Part::Rest;
        std::string text;
        bool pressable = false;  // it holds a widget's number
    };

    // What the panel shows: the rest of the widget tree or not, and how far it is scrolled.
    struct PanelView {
        bool all = false;
        int scroll = 0;
    };

    TerminalScreen screen;
    std::optional<MatchView> battle;
    // The battle's minimap at the plain screen's size.
    std::optional<MiniMap> minimap;
    std::optional<Goal> goal;
    // The own fighter's line: health (never below 0) and kills.
    std::string status;
    // What the own fighter holds and what is charging or running: "in hand: gun  power-up 40%  Shield 3.5 s".
    std::string readiness;
    // Notices over everything ("Coming soon: ShopDialog").
    std::vector<std::string> notices;

    // The world's screen now; `hits` marks what was hit since its last read.
    static ScreenModel Read(engine::World& world, HitWatch* hits = nullptr);

    // The side panel: the top dialog and the overlays above it, the goal, the heads-up screen, the feed, and
    // the rest when asked for.
    std::vector<Line> Panel(bool all) const;
    // The panel cut to `rows` of `columns` (0: lines are never wrapped): the goal, heads-up screen and feed
    // always (up to half the rows, a quarter under a dialog), the rest of the rows for the dialog and what
    // follows. Too long for its rows, a list gives one line an entry; unscrolled, by its name and buttons,
    // and the panel keeps its buttons and titles, then the entries and names, then its other texts, and says
    // that more follows; scrolled `scroll` lines down (clamped, written back), it says how many lie above and
    // below. A line too long for `columns` goes on under itself, indented.
    std::vector<Line> Fit(int rows, PanelView& view, int columns = 0) const;
    // A line cut at spaces into pieces of at most `width` columns, the later ones indented under it.
    static std::vector<std::string> Wrap(const std::string& line, int width);
    // Each list entry of the lines (a widget among same-named siblings, with widgets under it) on one line,
    // `brief`: by its first text and its buttons only; and a widget holding only buttons as one row of them.
    static std::vector<Line> Compact(const std::vector<Line>& lines, bool brief);
    // The plain screen: the panel, then the battle from above and the minimap.
    std::string PlainText(bool all) const;

    // The key help of the battle, for the legend.
    static constexpr const char* kItemHelp =
        "1-9 use the item of that key; a bomb or rocket aims with the arrows (or the last shot's way) and "
        "goes "
        "on Enter or the same key again";
};

}  // namespace arena
