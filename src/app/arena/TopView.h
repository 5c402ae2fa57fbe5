#pragma once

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
    };

    // Cell height over cell width of a terminal.
    static constexpr float kCellAspect = 2;
    // The plain screen's grid, which has no terminal size to fit.
    static constexpr int kPlainColumns = 60;
    static constexpr int kPlainRows = 20;

    // At most `columns` x `rows` cells (at least one each): the ground, the obstacles over every cell whose
    // centre they cover (a small one over the cell of its centre), then coins, items, bullets, the other
    // fighters and the own fighter on top. Things outside the view's area are left out.
    static TopView Draw(const MatchView& view, int columns, int rows);

    int width() const { return width_; }
    int height() const { return height_; }
    const Cell& at(int column, int row) const { return cells_[static_cast<size_t>(row * width_ + column)]; }
    std::string Row(int row) const;
    // The line over and under the grid's frame.
    std::string Border() const { return "+" + std::string(static_cast<size_t>(width_), '-') + "+"; }

    // One line per fighter: its letter, name, team, health and kills, and whether it is the player's or down.
    static std::vector<std::string> Legend(const MatchView& view);
    // The plain screen's top view of the world's battle scene: a title, the match's texts, the grid in a
    // frame and the legend; "" outside a battle scene.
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
