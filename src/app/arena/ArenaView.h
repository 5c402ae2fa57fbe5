#pragma once

#include <functional>
#include <optional>

#include "app/arena/MatchView.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace render {
class Painter;
}

namespace arena {

// The battle drawn in the window from the battle camera's point of view (its tilt and its shake included):
// the ground and the obstacles from their colliders, the training's locations and targets, pickups, gold,
// bullets, thrown items on their arc with their shadow, the aim mark, the fighters in their team's colour
// with their head and where they aim (their names and health are the UI layer's head elements), the effects
// playing as rings that grow and fade, and the hits of a moment ago. Without a camera the ground is seen from
// straight above.
class ArenaView {
public:
    // How tall a wall's top is drawn, and where a fighter's head sits over its feet.
    static constexpr float kWallHeight = 1.2f;
    static constexpr float kBodyRadius = 0.45f;
    static constexpr float kHeadHeight = 1.6f;
    static constexpr float kAimLength = 1.6f;

    // World point to window pixels (y down); none behind the camera.
    using Projection = std::function<std::optional<engine::Vector2>(engine::Vector3)>;

    // The battle camera (the rig's, else the main one) for a window of that size (the world's screen is the
    // window); straight above the view's area when there is none.
    static Projection CameraOf(engine::World& world, const MatchView& view, int width, int height);

    static void Draw(render::Painter& painter, engine::World& world, const MatchView& view,
                     const Projection& project);

    // A fighter's colour: the own one brighter than its team, enemies red, the fallen grey.
    static engine::Color ColourOf(const MatchView& view, const MatchView::Fighter& f);
};

}  // namespace arena
