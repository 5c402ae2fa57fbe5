/*
 * Turns the minimap that the GUI draws into a small grid of character cells. Read takes the drawn
 * rectangle, derives the grid's size from it and places each enabled marker inside the range
 * relative to the canvas's target. ReadPlain only works out a terminal width and hands over to
 * Read. Lines paints the cells in their stored order, so that order decides which glyph stays
 * visible where several share a place.
 */
#include "app/arena/MiniMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/arena/TopView.h"
#include "match/screens/MiniMapGUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/minimap/MapCanvas.h"
#include "platform/minimap/MapMarker.h"

namespace arena {

namespace {
constexpr int kLeastColumns = 8;

struct Named {
    MatchView::Colour colour;
    float r, g, b;
};
// clang-format off
constexpr std::array<Named, 5> kColours{{
    {MatchView::Colour::Red, 1, 0, 0},
    {MatchView::Colour::Green, 0, 1, 0},
    {MatchView::Colour::Yellow, 1, 1, 0},
    {MatchView::Colour::Cyan, 0, 1, 1},
    {MatchView::Colour::White, 1, 1, 1},
}};
// clang-format on
}  // namespace

// Compares squared distances, which rank the same as real ones. On a tie the earlier table entry
// stays: (1, 0.5, 0) is 0.25 from both Red and Yellow and gives Red.
MatchView::Colour MiniMap::ColourOf(float r, float g, float b) {
    MatchView::Colour best = MatchView::Colour::Default;
    float nearest = 1e9f;
    for (const Named& n : kColours) {
        const float d = (r - n.r) * (r - n.r) + (g - n.g) * (g - n.g) + (b - n.b) * (b - n.b);
        if (d < nearest) {
            nearest = d;
            best = n.colour;
        }
    }
    return best;
}

std::optional<MiniMap> MiniMap::Read(engine::World& world, int terminalColumns) {
    MiniMapGUI* gui = world.FindObjectOfType<MiniMapGUI>();
    auto* canvas = world.FindObjectOfType<minimap::MapCanvas>(true);
    if (!gui || !canvas || !canvas->target()) return std::nullopt;
    MiniMap m;
    m.screenWidth = world.device().screenWidth;
    // Must come before lastDrawn is read, since the rectangle below is taken from there.
    gui->OnGUI(MiniMapGUI::GuiEvent::Repaint, m.screenWidth);
    if (!gui->lastDrawn) return std::nullopt;
    const MiniMapGUI::ScreenRect& r = gui->lastDrawn->rect;
    m.rectX = r.x;
    m.rectY = r.y;
    m.rectWidth = r.width;
    m.rectHeight = r.height;
    // A rectangle 240 wide on a 1920 screen has a share of 0.125, so 160 terminal columns give 20.
    const float share = m.screenWidth > 0 ? r.width / static_cast<float>(m.screenWidth) : 0;
    m.columns =
        std::max(kLeastColumns, static_cast<int>(std::lround(share * static_cast<float>(terminalColumns))));
    const float aspect = r.width > 0 ? r.height / r.width : 1;
    m.rows = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(m.columns) * aspect / TopView::kCellAspect)));

    const engine::Vector3 centre = canvas->target()->position();
    const float cellWidth = kRange / static_cast<float>(m.columns);
    const float cellHeight = kRange * aspect / static_cast<float>(m.rows);
    for (minimap::MapMarker* marker : world.FindObjectsOfType<minimap::MapMarker>()) {
        if (!marker->isActiveAndEnabled() || marker->gameObject()->IsPendingDestroy()) continue;
        const engine::Vector3 p = marker->transform()->position();
        // Floor rather than a bare cast, which would pull -0.5 up to 0 and show a marker from
        // outside in the first column. With 16 columns a cell is 1.5 units wide, so 3 units east
        // lands in column 10.
        const int column = static_cast<int>(std::floor((p.x - centre.x) / cellWidth + m.columns / 2.0f));
        // Subtracts the other way round from the column, because row 0 is the top and larger z
        // lies further up.
        const int row = static_cast<int>(std::floor((centre.z - p.z) / cellHeight + m.rows / 2.0f));
        // Lines indexes its grid without a check, so cells outside must be dropped here.
        if (column < 0 || column >= m.columns || row < 0 || row >= m.rows) continue;
        Cell cell{column, row, 'o', ColourOf(marker->color().r, marker->color().g, marker->color().b)};
        // Tested first, so a followed fighter with the dead picture shows 'x' and isn't moved to
        // the end below.
        if (marker->picture() == kDeadPicture)
            cell.glyph = 'x';
        else if (marker->transform() == canvas->target())
            cell.glyph = '@';
        m.cells.push_back(cell);
    }
    // The followed fighter over whoever stands in its cell.
    std::stable_partition(m.cells.begin(), m.cells.end(), [](const Cell& c) { return c.glyph != '@'; });
    return m;
}

std::optional<MiniMap> MiniMap::ReadPlain(engine::World& world) {
    const int screen = world.device().screenWidth;
    MiniMapGUI* gui = world.FindObjectOfType<MiniMapGUI>();
    if (!gui || screen <= 0 || gui->size <= 0) return std::nullopt;
    // The terminal width at which the rectangle takes the plain size.
    const int columns = static_cast<int>(std::lround(kPlainColumns * static_cast<float>(screen) / gui->size));
    // With a 1920 screen and size 240 this passes 128 columns, which Read scales back to 16 if the
    // rectangle is drawn 240 wide.
    return Read(world, columns);
}

std::vector<std::string> MiniMap::Lines() const {
    std::vector<std::string> grid(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), ' '));
    for (const Cell& c : cells) grid[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)] = c.glyph;
    std::vector<std::string> lines;
    const std::string frame = "+" + std::string(static_cast<size_t>(columns), '-') + "+";
    lines.push_back(frame);
    for (const std::string& row : grid) lines.push_back("|" + row + "|");
    lines.push_back(frame);
    return lines;
}

}  // namespace arena
