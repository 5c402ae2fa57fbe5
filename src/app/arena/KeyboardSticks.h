#pragma once

#include <array>
#include <limits>

#include "platform/engine/Math.h"
#include "platform/render/InputBridge.h"
#include "platform/sticks/StickKit.h"

namespace arena {

// The touch sticks from the keyboard: W A S D push the movement stick, the arrow keys push the shoot stick,
// the space bar holds the shoot stick where it rests (a shot where the fighter faces). A stick is pressed
// when its first key comes, moved while its keys change, and let go when none is held any more, through the
// stick kit, so the fighter reads it as a player's touch.
class KeyboardSticks {
public:
    // Keys that are not characters, as the window gives them.
    static constexpr int kArrowUp = render::InputBridge::kArrowUp;
    static constexpr int kArrowDown = render::InputBridge::kArrowDown;
    static constexpr int kArrowLeft = render::InputBridge::kArrowLeft;
    static constexpr int kArrowRight = render::InputBridge::kArrowRight;

    // A terminal tells no key release, only the repeats of a key while it is held: a key counts as held until
    // this long after its last press or repeat, which outlasts the usual half second before the first repeat.
    static constexpr double kHoldSeconds = 0.6;

    struct StickKey {
        int key;
        sticks::Stick stick;
        float horizontal;
        float vertical;
    };
    // clang-format off
    static constexpr std::array<StickKey, 9> kKeys{{
        {'w', sticks::Stick::Movement, 0, 1},
        {'a', sticks::Stick::Movement, -1, 0},
        {'s', sticks::Stick::Movement, 0, -1},
        {'d', sticks::Stick::Movement, 1, 0},
        {kArrowUp, sticks::Stick::Shoot, 0, 1},
        {kArrowLeft, sticks::Stick::Shoot, -1, 0},
        {kArrowDown, sticks::Stick::Shoot, 0, -1},
        {kArrowRight, sticks::Stick::Shoot, 1, 0},
        {' ', sticks::Stick::Shoot, 0, 0},
    }};
    // clang-format on

    // A key pressed or repeated at `now` (seconds); false when it moves no stick. Letters in either case.
    bool Key(int key, double now);
    // A key let go (a window tells it): its stick stops feeling it at once.
    void Release(int key);
    // Whether a key of the stick is held at `now`, and the deflection its keys give (a diagonal of length 1).
    bool Held(sticks::Stick stick, double now) const;
    engine::Vector2 Deflection(sticks::Stick stick, double now) const;
    // Presses, moves or lets go each stick of the kit to match the keys held at `now`; a stick let go is one
    // these keys pressed.
    void Apply(sticks::StickKit& kit, double now);

private:
    bool HeldKey(size_t index, double now) const;

    std::array<double, kKeys.size()> lastSeen_ = [] {
        std::array<double, kKeys.size()> a{};
        a.fill(-std::numeric_limits<double>::infinity());
        return a;
    }();
    std::array<bool, sticks::kSticks.size()> pressing_{};
};

}  // namespace arena
