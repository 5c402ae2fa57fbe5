#pragma once

#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace arena {

// The item buttons of the battle from the keys: key N presses the button the screen shows with key N, as a
// finger would. An item used at once goes on the press; a bomb or rocket aims: the finger moves to a point
// kAimDistance away in the chosen way (else where the fighter faces, which is where it last shot) and lets go
// there, which throws it.
class ItemKeys {
public:
    static constexpr float kAimDistance = 6;

    struct Use {
        int key = 0;
        // On the ground: x east, y north; none: where the fighter faces.
        std::optional<engine::Vector2> direction;
    };

    // "2", "2 north", "2 ne", "2 0.5 1"; none, with `error` saying how it is written.
    static std::optional<Use> Parse(const std::string& args, std::string& error);
    // A way by name ("north", "ne") or as two numbers ("1 0"); none when it is neither.
    static std::optional<engine::Vector2> Direction(const std::string& text);
    // Presses the button of the key; "" when it did, else why not (no such button, none left, not usable
    // now), also logged. The release is the caller's, a frame later or after Aim.
    static std::string Begin(engine::World& world, const Use& use);
    // An item button is aiming (a bomb or rocket held).
    static bool Aiming(engine::World& world);
    // Moves the held finger to where the aiming item goes.
    static void Aim(engine::World& world, const Use& use);
    // A key's press as a player's: Begin, a frame for the button to take it, then the release, unless the
    // item aims: then the finger stays held at the aim (`aiming` true) for the caller to let go. "" when it
    // was pressed, else why not.
    static std::string Press(engine::World& world, const Use& use, bool& aiming);
};

}  // namespace arena
