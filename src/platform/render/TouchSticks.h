#pragma once

#include <array>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/sticks/StickKit.h"

namespace render {

class Painter;

// The two touch sticks of the battle screen as circles in the window's lower corners (movement left, shoot
// right): a press in a circle takes hold of its stick, a drag deflects it by the distance from the centre
// against the radius, the release lets it go, all through the stick kit.
class TouchSticks {
public:
    // On the phone's screen: the circles' radius and their centres' distance from the side and bottom edges.
    static constexpr float kRadius = 95;
    static constexpr float kInset = 150;

    struct Circle {
        sticks::Stick stick;
        engine::Vector2 centre;  // window pixels, y down
        float radius = 0;
    };

    // Shown on a battle screen only; a hidden stick takes no press, and hiding lets a held one go.
    void set_shown(bool shown, sticks::StickKit& kit);
    bool shown() const { return shown_; }
    // The circles for a window of this size and the canvas scale.
    void Layout(int width, int height, float scale);
    const std::array<Circle, 2>& circles() const { return circles_; }

    // The stick whose circle holds the point; none outside them (or while hidden).
    std::optional<sticks::Stick> At(engine::Vector2 windowPoint) const;
    // A press on the stick's circle at the point: the stick is held from now on.
    void Press(sticks::Stick stick, engine::Vector2 windowPoint, sticks::StickKit& kit);
    // While held: the deflection follows the point; false when no stick is held.
    bool Drag(engine::Vector2 windowPoint, sticks::StickKit& kit);
    // Lets the held stick go; false when none was held.
    bool Release(sticks::StickKit& kit);
    bool holding() const { return held_.has_value(); }

    void Draw(Painter& painter, const sticks::StickKit& kit) const;

private:
    engine::Vector2 Deflection(const Circle& c, engine::Vector2 windowPoint) const;

    bool shown_ = false;
    std::array<Circle, 2> circles_{{{sticks::Stick::Movement, {}, 0}, {sticks::Stick::Shoot, {}, 0}}};
    std::optional<sticks::Stick> held_;
};

}  // namespace render
