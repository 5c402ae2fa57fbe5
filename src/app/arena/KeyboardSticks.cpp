/*
 * Makes held sticks out of key sightings. Key and Release write the time each entry of kKeys was
 * last seen, and an entry counts as held until kHoldSeconds after it. Apply, given the same clock,
 * turns that into presses, moves and releases on the StickKit, with pressing_ remembering which
 * sticks the keys were driving.
 */
#include "app/arena/KeyboardSticks.h"

#include <cctype>

namespace arena {

bool KeyboardSticks::Key(int key, double now) {
    // Capitals count as their small letters, so Shift or Caps Lock does not stop a stick.
    if (key >= 'A' && key <= 'Z') key = std::tolower(key);
    bool any = false;
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].key == key) {
            lastSeen_[i] = now;
            any = true;
        }
    return any;
}

// Minus infinity makes the time since the key was seen infinite, so the key stops counting at once
// instead of after kHoldSeconds.
void KeyboardSticks::Release(int key) {
    if (key >= 'A' && key <= 'Z') key = std::tolower(key);
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].key == key) lastSeen_[i] = -std::numeric_limits<double>::infinity();
}

bool KeyboardSticks::HeldKey(size_t index, double now) const {
    return now - lastSeen_[index] <= kHoldSeconds;
}

bool KeyboardSticks::Held(sticks::Stick stick, double now) const {
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].stick == stick && HeldKey(i, now)) return true;
    return false;
}

engine::Vector2 KeyboardSticks::Deflection(sticks::Stick stick, double now) const {
    engine::Vector2 d;
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].stick == stick && HeldKey(i, now))
            d += engine::Vector2(kKeys[i].horizontal, kKeys[i].vertical);
    // Two keys that add up to (1, 1) have length 1.41 and are cut to about (0.71, 0.71), so a
    // diagonal is no stronger than a straight push. Opposite keys cancel to zero, yet the stick
    // still counts as held.
    float length = d.magnitude();
    return length > 1 ? d / length : d;
}

void KeyboardSticks::Apply(sticks::StickKit& kit, double now) {
    for (const sticks::StickAxes& s : sticks::kSticks) {
        bool& pressing = pressing_[static_cast<size_t>(s.stick)];
        if (Held(s.stick, now)) {
            engine::Vector2 d = Deflection(s.stick, now);
            if (kit.IsHeld(s.stick))
                kit.Move(s.stick, d.x, d.y);
            else
                kit.Press(s.stick, d.x, d.y);
            pressing = true;
        } else if (pressing) {
            // Reached once, when the last key of a stick the keys were driving runs out; sticks
            // they never drove are left alone. The stick may have been let go elsewhere by then,
            // hence the test.
            if (kit.IsHeld(s.stick)) kit.Release(s.stick);
            pressing = false;
        }
    }
}

}  // namespace arena
