/*
 * Sizes a grid's rectangle from its cell count: Awake records the starting size and position,
 * GetContentSize computes the needed size, and Set applies it relative to those recorded values,
 * so repeated calls do not add up.
 */
#include "core/ui/DynamicGridLayoutSize.h"

#include <algorithm>
#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"

using engine::Vector2;

void DynamicGridLayoutSize::Awake() {
    rectTransform = ui::RectTransform::Of(gameObject());
    gridLayoutGroup = gameObject()->GetComponent<ui::GridLayoutGroup>();
    firstSize = rectTransform->size();
    engine::Vector3 lp = transform()->localPosition();
    firstPoisition = {lp.x, lp.y};
}

Vector2 DynamicGridLayoutSize::GetContentSize(int childCount) {
    ui::GridLayoutGroup* g = gridLayoutGroup.get();
    int n = childCount == -1 ? transform()->childCount() : childCount;
    Vector2 size;
    if (g) {
        int c = std::max(1, g->constraintCount);
        // Rounds up to whole lines: 7 cells with a constraint of 3 give 2 + 1 = 3 lines.
        int lines = n / c + (n % c != 0 ? 1 : 0);
        Vector2 pitch = g->cellSize + g->spacing;
        if (g->constraint == ui::GridLayoutGroup::Constraint::FixedColumnCount)
            size = {pitch.x * c, pitch.y * lines};
        else if (g->constraint == ui::GridLayoutGroup::Constraint::FixedRowCount)
            size = {pitch.x * lines, pitch.y * c};
    }
    // Without a grid, or with a constraint of neither kind, size is still zero here and the result
    // is the starting size.
    size = {std::max(size.x, firstSize.x), std::max(size.y, firstSize.y)};
    contentSize = size;
    return size;
}

void DynamicGridLayoutSize::Set(int childCount) {
    engine::Debug::Log(std::to_string(childCount));
    GetContentSize(childCount);
    ui::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    Vector2 size = contentSize + offerSizeSet;
    rt->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, size.y);
    // Moves by half the growth, right and down: going from 200 to 300 wide shifts x by +50.
    transform()->set_localPosition({firstPoisition.x + (contentSize.x - firstSize.x) * 0.5f,
                                    firstPoisition.y - (contentSize.y - firstSize.y) * 0.5f, 0});
}
