/*
 * Keeps the deflection and held flag of each on-screen stick and serves the axes by name from the
 * kSticks table. Press and Release update that state and then raise their event inside the call,
 * while Move and SetGamepad change the axes alone.
 */
#include "platform/sticks/StickKit.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace sticks {

StickKit::StickKit(engine::World& /*world*/) {}

StickKit& StickKit::Of(engine::World& world) {
    return world.Module<StickKit>();
}

float StickKit::GetAxis(std::string_view axisName) const {
    for (const auto& s : kSticks) {
        const State& st = state(s.stick);
        if (axisName == s.horizontal) return st.horizontal;
        if (axisName == s.vertical) return st.vertical;
    }
    return 0.0f;
}

void StickKit::SetAxes(Stick stick, float horizontal, float vertical) {
    State& st = state(stick);
    st.horizontal = std::clamp(horizontal, -1.0f, 1.0f);
    st.vertical = std::clamp(vertical, -1.0f, 1.0f);
}

void StickKit::Press(Stick stick, float horizontal, float vertical) {
    SetAxes(stick, horizontal, vertical);
    state(stick).held = true;
    // Raised last, so a handler that reads the axes or IsHeld sees the new touch.
    state(stick).pressed.Invoke();
}

void StickKit::Move(Stick stick, float horizontal, float vertical) {
    SetAxes(stick, horizontal, vertical);
}

void StickKit::Release(Stick stick) {
    // Both axes and the held flag are reset before the event, so its handlers find the stick at
    // rest.
    SetAxes(stick, 0, 0);
    state(stick).held = false;
    state(stick).released.Invoke();
}

void StickKit::SetGamepad(Stick stick, float horizontal, float vertical) {
    SetAxes(stick, horizontal, vertical);
}

// On an unknown name `out` keeps its old value, so check the result before using it.
bool StickKit::Parse(std::string_view name, Stick& out) {
    for (const auto& s : kSticks)
        if (name == s.name) {
            out = s.stick;
            return true;
        }
    return false;
}

}  // namespace sticks
