/*
 * Turns a battle view into a grid of characters, and the grid into text. Draw settles the scale
 * first, because Put and Cover both use it to find cells, then paints from the bottom layer up: a
 * later write replaces the whole cell, so the order of the loops decides what stays visible. The
 * glyph legend is read back from the finished cells and explains just what survived there, while
 * the fighter and target lists come from the view and also name those outside the grid.
 */
#include "app/arena/TopView.h"
#include "app/arena/TerminalWords.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/engine/World.h"

namespace arena {

using Paint = MatchView::Paint;

namespace {
// The small slack absorbs float error: a length that divides out to 20.00001 cells gives 20, not
// 21. The result stays between 1 and `most`.
int CellsFor(float length, float cellSize, int most) {
    return std::clamp(static_cast<int>(std::ceil(length / cellSize - 1e-4f)), 1, most);
}
}  // namespace

TopView TopView::Draw(const MatchView& view, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    TopView t;
    t.area_ = view.area;
    // The floor keeps a flat or empty area from giving a cell width of zero, which Put divides by.
    float w = std::max(view.area.maxX - view.area.minX, 1e-3f);
    float d = std::max(view.area.maxZ - view.area.minZ, 1e-3f);
    // The tighter axis sets one scale for both. An area of 100 x 100 in 60 x 20 cells needs 100/60
    // = 1.67 across and 100/(20 * 2) = 2.5 down; 2.5 wins, so the grid becomes 40 x 20.
    t.cellWidth_ = std::max(w / static_cast<float>(columns), d / (static_cast<float>(rows) * kCellAspect));
    t.width_ = CellsFor(w, t.cellWidth_, columns);
    t.height_ = CellsFor(d, t.cellWidth_ * kCellAspect, rows);
    t.cells_.assign(static_cast<size_t>(t.width_ * t.height_), Cell{MatchView::GlyphOf(Paint::Ground)});

    const auto hit = [&view](int64_t id) {
        return std::find(view.hits.begin(), view.hits.end(), id) != view.hits.end();
    };
    // Locations go second, so where both cover a cell the location shows.
    for (const MatchView::Area& o : view.obstacles) t.Cover(o, Paint::Obstacle);
    for (const MatchView::Area& l : view.locations) t.Cover(l, Paint::Location);
    // Marks in the order of their paints, so a bullet shows over the coin it passes.
    for (int p = 0; p < MatchView::kPaints; ++p) {
        const auto paint = static_cast<Paint>(p);
        for (const MatchView::Mark& m : view.marks)
            if (m.paint == paint) t.Put(m.x, m.z, {MatchView::GlyphOf(paint), paint});
        // Targets and zombies live in lists of their own, so they join at their paint's turn, over
        // the marks of that same paint.
        if (paint == Paint::Target || paint == Paint::Zombie)
            for (const MatchView::Target& target : paint == Paint::Target ? view.targets : view.zombies)
                t.Put(target.x, target.z, {MatchView::GlyphOf(paint), paint, hit(target.id)});
    }
    // The fallen under the living, the own fighter on top.
    for (int order = 0; order < 3; ++order)
        for (const MatchView::Fighter& f : view.fighters) {
            // Pass 0 takes the dead, the own fighter included when down; pass 1 the living others;
            // pass 2 the living own fighter.
            if ((order == 0) != f.dead || (order == 2) != (f.mine && !f.dead)) continue;
            const Paint paint = view.PaintOf(f);
            const char glyph = f.dead ? MatchView::GlyphOf(Paint::Dead) : f.glyph;
            // A fallen fighter is not flagged as hit, even when its id is still among the hits.
            t.Put(f.x, f.z, {glyph, paint, hit(f.id) && !f.dead});
        }
    return t;
}

void TopView::Put(float x, float z, Cell cell) {
    if (!area_.Contains(x, z)) return;
    // A point on the east edge can divide out to width_, one past the last column, so it is pulled
    // back in; the row gets the same treatment at the south edge. Rows count down from maxZ
    // because north is up.
    int column = std::min(static_cast<int>((x - area_.minX) / cellWidth_), width_ - 1);
    int row = std::min(static_cast<int>((area_.maxZ - z) / (cellWidth_ * kCellAspect)), height_ - 1);
    cells_[static_cast<size_t>(row * width_ + column)] = cell;
}

// Tests the centre of a cell rather than its overlap with the area, so a wall thinner than a cell
// may meet no centre at all. `any` notices that, and the area then gets the one cell under its own
// middle, provided that point lies in the view.
void TopView::Cover(const MatchView::Area& a, Paint paint) {
    Cell cell{MatchView::GlyphOf(paint), paint};
    bool any = false;
    float cellHeight = cellWidth_ * kCellAspect;
    for (int row = 0; row < height_; ++row) {
        float z = area_.maxZ - (static_cast<float>(row) + 0.5f) * cellHeight;
        if (z < a.minZ || z > a.maxZ) continue;
        for (int column = 0; column < width_; ++column) {
            float x = area_.minX + (static_cast<float>(column) + 0.5f) * cellWidth_;
            if (x < a.minX || x > a.maxX) continue;
            cells_[static_cast<size_t>(row * width_ + column)] = cell;
            any = true;
        }
    }
    if (!any) Put((a.minX + a.maxX) / 2, (a.minZ + a.maxZ) / 2, cell);
}

std::string TopView::Row(int row) const {
    std::string s;
    for (int column = 0; column < width_; ++column) s += at(column, row).glyph;
    return s;
}

// A cell that was hit counts twice, for its own paint and for Paint::Hit. Walking the paints by
// number afterwards gives a stable order without duplicates, wherever the cells lie.
std::vector<MatchView::Paint> TopView::PaintsInUse() const {
    std::vector<bool> used(MatchView::kPaints, false);
    for (const Cell& c : cells_) {
        used[static_cast<size_t>(c.paint)] = true;
        if (c.hit) used[static_cast<size_t>(Paint::Hit)] = true;
    }
    std::vector<Paint> paints;
    for (int p = 0; p < MatchView::kPaints; ++p)
        if (used[static_cast<size_t>(p)]) paints.push_back(static_cast<Paint>(p));
    return paints;
}

std::vector<std::string> TopView::GlyphLegend(size_t width) const {
    std::vector<std::string> lines;
    std::string line;
    // The fighters by their letters: the own one, the others whatever their team (the list under the
    // grid says whose team each is).
    bool me = false, others = false;
    // The own fighter is recognised by its glyph, not its paint, since a teammate can share the
    // Ally paint.
    for (const Cell& c : cells_) {
        if (c.paint != Paint::Ally && c.paint != Paint::Enemy) continue;
        (c.glyph == MatchView::GlyphOf(Paint::Ally) ? me : others) = true;
    }
    std::vector<std::string> entries;
    bool fighters = false;
    for (Paint p : PaintsInUse()) {
        if (p == Paint::Ground) continue;
        // Ally and Enemy both lead here, but the letters are explained once: the first of the two
        // adds the entries and `fighters` silences the second.
        if (p == Paint::Ally || p == Paint::Enemy) {
            if (me && !fighters) entries.push_back("@ " + TerminalWords::Say("you"));
            if (others && !fighters) entries.push_back("A-Z " + TerminalWords::Say("fighter (see the list)"));
            fighters = true;
            continue;
        }
        const std::string meaning = TerminalWords::Say(MatchView::MeaningOf(p));
        // A hit shows as a colour on some other glyph, so its entry has no character in front.
        entries.push_back(p == Paint::Hit ? meaning + " (" + TerminalWords::Say("flashes") + ")"
                                          : std::string(1, MatchView::GlyphOf(p)) + " " + meaning);
    }
    for (const std::string& entry : entries) {
        // The 2 is the gap between entries. At width 78 a line of 70 still takes an entry of 6 (70
        // + 6 + 2 = 78), while one of 7 starts a new line.
        if (!line.empty() && line.size() + entry.size() + 2 > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : "  ") + entry;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> TopView::Legend(const MatchView& view) {
    std::vector<std::string> lines;
    for (const MatchView::Fighter& f : view.fighters) {
        std::ostringstream line;
        // Health below zero prints as 0. Rounding also turns 0.4 into 0, so the "down" note relies
        // on the dead flag and not on this number.
        line << f.glyph << " " << f.name << "  " << view.TeamName(f) << "  " << TerminalWords::Say("health")
             << " " << static_cast<int>(std::lround(std::max(f.health, 0.0f))) << "/"
             << static_cast<int>(std::lround(f.maxHealth)) << "  " << TerminalWords::Say("kills") << " "
             << f.kills;
        if (f.mine) line << "  (" << TerminalWords::Say("you") << ")";
        if (f.dead) line << "  (" << TerminalWords::Say("down") << ")";
        lines.push_back(line.str());
    }
    return lines;
}

std::string TopView::PlainText(const MatchView& view, int columns, int rows) {
    TopView grid = Draw(view, columns, rows);
    std::string frame = grid.Border() + "\n";
    std::string text = "== " + view.map + " (" + TerminalWords::Say("top view, north up") + ") ==\n";
    for (const std::string& line : view.hud) text += line + "\n";
    text += frame;
    for (int row = 0; row < grid.height(); ++row) text += "|" + grid.Row(row) + "|\n";
    text += frame;
    for (const std::string& line : grid.GlyphLegend(kPlainLegendWidth)) text += line + "\n";
    for (const std::string& line : Legend(view)) text += line + "\n";
    for (Paint paint : {Paint::Target, Paint::Zombie})
        for (const MatchView::Target& target : paint == Paint::Target ? view.targets : view.zombies)
            text += std::string(1, MatchView::GlyphOf(paint)) + " " + target.name + "  " +
                    TerminalWords::Say("health") + " " +
                    std::to_string(static_cast<int>(std::lround(std::max(target.health, 0.0f)))) + "/" +
                    std::to_string(static_cast<int>(std::lround(target.maxHealth))) + "\n";
    for (const std::string& hit : view.hitTexts) text += TerminalWords::Say("hit") + ": " + hit + "\n";
    return text;
}

// Without a battle to read there is no view, and the text is empty.
std::string TopView::PlainText(engine::World& world) {
    std::optional<MatchView> view = MatchView::Read(world);
    return view ? PlainText(*view, kPlainColumns, kPlainRows) : "";
}

}  // namespace arena
