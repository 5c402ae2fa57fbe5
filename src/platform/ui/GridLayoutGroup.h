#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"

namespace ui {

// Lays out the active children that have a rectangle in a grid of equal cells, row by row from the upper
// left: each child is anchored at the upper left of the grid's rectangle, sized to the cell, and placed at
// padding + its cell index × (cell size + spacing), the whole block aligned in the rectangle by
// childAlignment. A fixed column (or row) count sets the columns (or rows); flexible fits as many columns
// as the width holds. It lays out when it starts and in every late update; Layout() does it at once.
class GridLayoutGroup : public engine::Component {
    ENGINE_CLASS(GridLayoutGroup, engine::Component)

    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    struct Padding {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Padding padding;

    void Layout();

protected:
    void Start() override { Layout(); }
    void LateUpdate() override { Layout(); }
};

}  // namespace ui
