/*
 * Places child rectangles in a grid by writing their anchors, size and anchored position. One pass
 * collects the children that take part, works out the column count, derives the block's size from
 * it, and then positions each cell. Nothing is kept between passes, so children added, hidden or
 * resized are picked up by the next one.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void GridLayoutGroup::Layout() {
    std::vector<RectTransform*> cells;
    for (engine::Transform* t : transform()->children()) {
        engine::GameObject* g = t->gameObject();
        if (!g->activeSelf() || g->IsPendingDestroy()) continue;
        if (auto* rt = g->GetComponent<RectTransform>()) cells.push_back(rt);
    }
    int n = static_cast<int>(cells.size());
    if (n == 0) return;
    Rect area = RectTransform::Of(gameObject())->rect();
    float pitchX = cellSize.x + spacing.x, pitchY = cellSize.y + spacing.y;
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up: 7 cells in 3 rows give (7 + 2) / 3 = 3 columns.
        columns = (n + rows - 1) / rows;
    } else {
        float inner = area.width - static_cast<float>(padding.left + padding.right);
        // A row has one gap fewer than it has cells, so one spacing is added before dividing:
        // width 320, cells of 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps an exact fit
        // from being rounded down.
        columns = pitchX > 0 ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / pitchX)) : n;
        columns = std::max(1, columns);
    }
    int usedColumns = std::min(columns, n);
    int usedRows = (n + columns - 1) / columns;
    float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    int a = static_cast<int>(childAlignment);
    // The remainder picks the horizontal place and the quotient the vertical one: value 5 gives fx
    // 1 and fy 0.5.
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    float startX = padding.left + (area.width - padding.left - padding.right - blockW) * fx;
    float startY = padding.top + (area.height - padding.top - padding.bottom - blockH) * fy;
    for (int i = 0; i < n; ++i) {
        RectTransform* c = cells[static_cast<size_t>(i)];
        int col = i % columns, row = i / columns;
        // Anchors come before the position, which is measured from them; with both at one point,
        // sizeDelta is the full size.
        c->set_anchorMin({0, 1});
        c->set_anchorMax({0, 1});
        c->set_sizeDelta(cellSize);
        engine::Vector2 pv = c->pivot();
        float x = startX + pitchX * col;
        float y = startY + pitchY * row;
        // y counts down from the top but anchored positions go up, hence the minus: in row 0
        // without padding, a 100 high cell with pivot 0.5 lands at -50.
        c->set_anchoredPosition({x + cellSize.x * pv.x, -y - cellSize.y * (1 - pv.y)});
    }
}

}  // namespace ui
