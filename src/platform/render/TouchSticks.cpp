/*
 * Turns pointer positions into stick deflections for the kit and draws the sticks from what the
 * kit reports. Layout has to set the circles before presses can land on them. A caller asks At for
 * a stick, hands it to Press, and then Drag and Release act on the one stick kept in held_.
 */
#include "platform/render/TouchSticks.h"

#include <algorithm>

#include "platform/render/Painter.h"

namespace render {

void TouchSticks::set_shown(bool shown, sticks::StickKit& kit) {
    if (!shown) Release(kit);
    shown_ = shown;
}

// At scale 0.5 a window of 800 x 400 gets circles of radius 47.5 centred at (75, 325) and (725,
// 325).
void TouchSticks::Layout(int width, int height, float scale) {
    const float r = kRadius * scale, inset = kInset * scale;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    circles_[0] = {sticks::Stick::Movement, {inset, h - inset}, r};
    circles_[1] = {sticks::Stick::Shoot, {w - inset, h - inset}, r};
}

std::optional<sticks::Stick> TouchSticks::At(engine::Vector2 p) const {
    if (!shown_) return std::nullopt;
    for (const Circle& c : circles_)
        if ((p - c.centre).magnitude() <= c.radius) return c.stick;
    return std::nullopt;
}

// Half a radius to the right gives (0.5, 0). Beyond the rim the direction is kept and the length
// held at 1, so a drag may leave the circle.
engine::Vector2 TouchSticks::Deflection(const Circle& c, engine::Vector2 p) const {
    engine::Vector2 d = (p - c.centre) / std::max(1.0f, c.radius);
    d.y = -d.y;  // the window's y grows downwards, a stick's upwards
    const float length = d.magnitude();
    return length > 1 ? d / length : d;
}

void TouchSticks::Press(sticks::Stick stick, engine::Vector2 p, sticks::StickKit& kit) {
    // One pointer holds one stick, so the former is let go before another is taken.
    Release(kit);
    const Circle& c = circles_[static_cast<size_t>(stick)];
    const engine::Vector2 d = Deflection(c, p);
    kit.Press(stick, d.x, d.y);
    held_ = stick;
}

bool TouchSticks::Drag(engine::Vector2 p, sticks::StickKit& kit) {
    if (!held_) return false;
    const engine::Vector2 d = Deflection(circles_[static_cast<size_t>(*held_)], p);
    kit.Move(*held_, d.x, d.y);
    return true;
}

bool TouchSticks::Release(sticks::StickKit& kit) {
    if (!held_) return false;
    // The kit may no longer hold the stick, so it is asked first; held_ is cleared either way.
    if (kit.IsHeld(*held_)) kit.Release(*held_);
    held_.reset();
    return true;
}

void TouchSticks::Draw(Painter& painter, const sticks::StickKit& kit) const {
    if (!shown_) return;
    for (const Circle& c : circles_) {
        const sticks::StickAxes& axes = sticks::kSticks[static_cast<size_t>(c.stick)];
        // The vertical axis is negated back to the window's downward y, so the knob lies under the
        // pointer.
        const engine::Vector2 d{kit.GetAxis(axes.horizontal), -kit.GetAxis(axes.vertical)};
        painter.FillCircle(c.centre, c.radius, {1, 1, 1, 0.12f});
        painter.OutlineCircle(c.centre, c.radius, {1, 1, 1, 0.5f});
        painter.FillCircle(c.centre + d * c.radius, c.radius * 0.4f,
                           {1, 1, 1, kit.IsHeld(c.stick) ? 0.6f : 0.3f});
    }
}

}  // namespace render
