#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace engine {
class World;
}

namespace sticks {

// The two on-screen sticks of a battle screen.
enum class Stick { Movement, Shoot };

struct StickAxes {
    Stick stick;
    const char* name;
    const char* horizontal;  // the kit's axis names, read by name by the game
    const char* vertical;
};

// The one list of sticks and the axes each feeds.
inline constexpr std::array<StickAxes, 2> kSticks{{
    {Stick::Movement, "Movement", "Horizontal_Movement", "Vertical_Movement"},
    {Stick::Shoot, "Shoot", "Horizontal_Shoot", "Vertical_Shoot"},
}};

// The touch-joystick kit of one device: four named axes in -1..1 that read 0 at rest, and a press and a
// release event per stick that the scene binds to its handlers. The terminal and tests drive it with
// Press, Move and Release; a gamepad sets the axes alone, without press or release (the game polls it).
// Events run inside the call, as the engine's input dispatch would deliver them.
class StickKit {
public:
    explicit StickKit(engine::World& world);

    static StickKit& Of(engine::World& world);

    // The value of an axis by name; an unknown name reads 0.
    float GetAxis(std::string_view axisName) const;

    // The finger touches the stick at this deflection (each part clamped to -1..1).
    void Press(Stick stick, float horizontal, float vertical);
    void Move(Stick stick, float horizontal, float vertical);
    // The finger leaves: the stick springs back to rest (both axes 0), then the release event runs.
    void Release(Stick stick);
    bool IsHeld(Stick stick) const { return state(stick).held; }

    // A gamepad's stick: only the axes change.
    void SetGamepad(Stick stick, float horizontal, float vertical);

    engine::Event<>& pressed(Stick stick) { return state(stick).pressed; }
    engine::Event<>& released(Stick stick) { return state(stick).released; }

    // "Movement" or "Shoot" to the stick; false for another name.
    static bool Parse(std::string_view name, Stick& out);

private:
    struct State {
        float horizontal = 0;
        float vertical = 0;
        bool held = false;
        engine::Event<> pressed;
        engine::Event<> released;
    };
    State& state(Stick s) { return states_[static_cast<size_t>(s)]; }
    const State& state(Stick s) const { return states_[static_cast<size_t>(s)]; }
    void SetAxes(Stick stick, float horizontal, float vertical);

    std::array<State, kSticks.size()> states_{};
};

}  // namespace sticks
