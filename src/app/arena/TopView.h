#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/arena/MatchView.h"

namespace engine {
class World;
}

namespace arena {

// A battle scene drawn from above into a grid of characters: north (+z) up, the view's area scaled to fit,
// a row twice as tall as a column is wide, as a terminal's cells are, so the map keeps its shape.
class TopView {
public:
    struct Cell {
        char glyph = ' ';
        MatchView::Paint paint = MatchView::Paint::Ground;
        bool hit = false;  // hit a moment ago: drawn in the hit's colour
    };

    // Cell height over cell width of a terminal.
    static constexpr float kCellAspect = 2;
    // The plain screen's grid, which has no terminal size to fit.
    static constexpr int kPlainColumns = 60;
    static constexpr int kPlainRows = 20;
    static constexpr size_t kPlainLegendWidth = 78;

    // At most `columns` x `rows` cells (at least one each): the ground, the obstacles and the training's
    // locations over every cell whose centre they cover (a small one over the cell of its centre), then the
    // marks and targets in the order of their paints, the fighters down, the others and the own fighter on
    // top; a fighter or target hit a moment ago in the hit's colour. Things outside the view's area are left
    // out.
    static TopView Draw(const MatchView& view, int columns, int rows);

    int width() const { return width_; }
    int height() const { return height_; }
    const Cell& at(int column, int row) const { return cells_[static_cast<size_t>(row * width_ + column)]; }
    std::string Row(int row) const;
    // The line over and under the grid's frame.
    std::string Border() const { return "+" + std::string(static_cast<size_t>(width_), '-') + "+"; }

    // The paints the grid shows, in their order.
    std::vector<MatchView::Paint> PaintsInUse() const;
    // What each glyph in the grid means, in lines at most `width` long.
    std::vector<std::string> GlyphLegend(size_t width) const;
    // One line per fighter: its letter, name, team, health and kills, and whether it is the player's or down.
    static std::vector<std::string> Legend(const MatchView& view);
    // The plain screen's top view of the world's battle scene: a title, the match's texts, the grid in a
    // frame, the glyphs' legend, the fighters, the targets and the hits; "" outside a battle scene.
    static std::string PlainText(engine::World& world);
    static std::string PlainText(const MatchView& view, int columns, int rows);

private:
    void Put(float x, float z, Cell cell);
    void Cover(const MatchView::Area& a, MatchView::Paint paint);

    MatchView::Area area_;
    float cellWidth_ = 1;  // world units across one column
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace arena
