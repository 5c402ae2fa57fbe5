#pragma once

namespace engine {
class GameObject;
}

// How an arsenal list's grid follows its selection: from the third cell on the grid's target moves one cell
// width per cell, and the grid slides there at a fixed speed and snaps.
class GridSlide {
public:
    static constexpr float kCellWidth = 265;
    static constexpr float kUnscrolledWidth = 530;
    static constexpr float kSlideSpeed = 1000;  // units per second
    static constexpr int kFirstScrolledIndex = 2;
    // The straight move of the focus controls.
    static constexpr float kFocusSpeed = 10000;
    static constexpr int kFirstFocusedIndex = 3;

    // The grid's anchored x; 0 without a grid.
    static float StartX(engine::GameObject* grid);
    // The new target for a selection at `index`; false (target unchanged) for the first two cells.
    static bool Target(int index, float firstX, float& newX);
    // One frame of the slide; `selectChanged` clears once the grid stands at the target.
    static void Step(engine::GameObject* grid, float targetX, float deltaTime, bool& selectChanged);
    // The grid moved under the selected cell, from the fourth cell on.
    static void Focus(engine::GameObject* grid, engine::GameObject* cell, int index);
};
