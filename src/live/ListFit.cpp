/*
 * Measures the height a grid needs for its active children and resizes the content when that
 * differs. As it runs in each LateUpdate, added or hidden rows need no call of their own.
 */
#include "live/ListFit.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

float ListFit::Fit() {
    auto* content = ui::RectTransform::Of(gameObject());
    auto* grid = gameObject()->GetComponent<ui::GridLayoutGroup>();
    engine::Transform* parent = transform()->parent();
    ui::RectTransform* view = parent ? ui::RectTransform::Of(parent->gameObject()) : nullptr;
    if (!content || !grid || !view) return 0;
    int rows = 0;
    // Children waiting for destruction can still be listed here; counting them would make a
    // rebuilt list too tall.
    for (engine::Transform* t : transform()->children())
        if (t->gameObject()->activeSelf() && !t->gameObject()->IsPendingDestroy()) ++rows;
    const int columns = grid->constraint == ui::GridLayoutGroup::Constraint::FixedColumnCount
                            ? std::max(1, grid->constraintCount)
                            : 1;
    // Rounds up to whole rows: 5 cells in 2 columns give (5 + 1) / 2 = 3.
    rows = (rows + columns - 1) / columns;
    const float block = rows > 0 ? static_cast<float>(rows) * grid->cellSize.y +
                                       static_cast<float>(rows - 1) * grid->spacing.y +
                                       static_cast<float>(grid->padding.top + grid->padding.bottom)
                                 : 0;
    const float height = std::max(view->rect().height, block);
    // The tolerance spares a settled list a resize in every frame.
    if (std::abs(content->rect().height - height) > 0.01f)
        content->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, height);
    return height;
}
