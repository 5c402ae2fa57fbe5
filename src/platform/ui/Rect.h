/*
 * A plain value type that stores a corner and a size and derives the far edges from them, so
 * changing x or y moves the whole rectangle.
 */
#pragma once

#include "platform/engine/Math.h"

namespace ui {

// An axis-aligned rectangle: its corner with the lowest x and y, and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr engine::Vector2 min() const { return {x, y}; }
    constexpr engine::Vector2 max() const { return {x + width, y + height}; }
    constexpr engine::Vector2 size() const { return {width, height}; }
    constexpr engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    constexpr bool Contains(engine::Vector2 p) const {
        // Neighbours share their edge: (0, 0, 10, 10) and (10, 0, 10, 10) both contain (10, 5). A
        // default rectangle still contains its one point, (0, 0).
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
};

}  // namespace ui
