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
    // The panel cut to `rows`: the goal, heads-up screen and feed always (up to half the rows), the rest of
    // the rows for the dialog and what follows, from `scroll` lines down (clamped, written back). Unscrolled,
    // a dialog too long for its rows keeps its buttons and drops texts from its end.
    std::vector<Line> Fit(int rows, PanelView& view) const;
    // The plain screen: the panel, then the battle from above and the minimap.
    std::string PlainText(bool all) const;

    // The key help of the battle, for the legend.
    static constexpr const char* kItemHelp =
        "1-9 use the item of that key; a bomb or rocket aims with the arrows (or the last shot's way) and "
        "goes "
        "on Enter or the same key again";
};

}  // namespace arena
