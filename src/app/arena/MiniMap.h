#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/arena/MatchView.h"

namespace engine {
class World;
}

namespace arena {

// The battle's minimap as the screen draws it: the corner rectangle MiniMapGUI paints, scaled to the
// terminal, centred on the map canvas's target, with one cell per fighter's MapMarker in its colour ('x' for
// the dead picture, '@' for the followed fighter, 'o' for the others).
class MiniMap {
public:
    // World units across the minimap, the view of the overhead camera that renders it.
    static constexpr float kRange = 24;
    // The cells the plain screen gives it, which has no terminal width to scale to.
    static constexpr int kPlainColumns = 16;
    static constexpr const char* kDeadPicture = "player_marker_dead";

    struct Cell {
        int column = 0, row = 0;
        char glyph = 'o';
        MatchView::Colour colour = MatchView::Colour::Default;
    };

    int columns = 0, rows = 0;
    // Where MiniMapGUI drew it, in screen pixels from the top left, and on the screen of that width.
    float rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
    int screenWidth = 0;
    std::vector<Cell> cells;

    // The minimap of the world's battle for a terminal `terminalColumns` wide (its share of the width as the
    // rectangle's share of the screen, at least 8); none when the scene has no minimap or nothing to follow.
    static std::optional<MiniMap> Read(engine::World& world, int terminalColumns);
    // The minimap in the plain screen's size.
    static std::optional<MiniMap> ReadPlain(engine::World& world);

    // Its rows of glyphs, ' ' where no marker stands, in a frame.
    std::vector<std::string> Lines() const;
    // The colour nearest to a marker's colour among the terminal's.
    static MatchView::Colour ColourOf(float r, float g, float b);
};

}  // namespace arena
