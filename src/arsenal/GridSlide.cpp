/*
 * Works out where a list's grid should stand for a selected cell and moves it there frame by
 * frame. StartX gives the resting position, Target turns an index into a new x, and Step is then
 * called each frame until it clears the flag.
 */
#include "arsenal/GridSlide.h"

#include <string>

#include "core/ui/SimpleMove.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

float GridSlide::StartX(engine::GameObject* grid) {
    return grid ? ui::RectTransform::Of(grid)->anchoredPosition().x : 0;
}

bool GridSlide::Target(int index, float firstX, float& newX) {
    if (index < kFirstScrolledIndex) return false;
    // With firstX 0, index 2 gives 0 - (2 * 265 - 530) = 0 and index 3 gives -265.
    newX = firstX - (static_cast<float>(index) * kCellWidth - kUnscrolledWidth);
    return true;
}

void GridSlide::Step(engine::GameObject* grid, float targetX, float deltaTime, bool& selectChanged) {
    if (!selectChanged || !grid) return;
    ui::RectTransform* rect = ui::RectTransform::Of(grid);
    engine::Vector2 at = rect->anchoredPosition();
    const float step = kSlideSpeed * deltaTime;
    if (targetX < at.x) {
        at.x -= step;
        // Snapping prevents overshoot: at 0.1 seconds a frame, a slide from 0 to -265 goes -100,
        // -200, then -265 instead of -300.
        if (at.x <= targetX) {
            at.x = targetX;
            selectChanged = false;
        }
    } else if (targetX > at.x) {
        at.x += step;
        if (at.x >= targetX) {
            at.x = targetX;
            selectChanged = false;
        }
    } else {
        return;
    }
    rect->set_anchoredPosition(at);
}

void GridSlide::Focus(engine::GameObject* grid, engine::GameObject* cell, int index) {
    if (index < kFirstFocusedIndex || !grid || !cell) return;
    const engine::Vector3 at = cell->transform()->position();
    engine::Debug::Log(std::to_string(at.x));
    // Only x follows the cell; the grid keeps its own y and z.
    const engine::Vector3 gridAt = grid->transform()->position();
    SimpleMove::MoveTo(grid, {at.x, gridAt.y, gridAt.z}, kFocusSpeed);
}
