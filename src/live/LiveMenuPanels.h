#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class ButtonController;

// The live-feature panels of the menu scene: the treasure chest's timer on its button, its panel, the
// mini-game panel with the lucky wheel, today's pack and the first top-up.
class LiveMenuPanels {
public:
    static void Build(engine::World& w, engine::GameObject* canvas, ButtonController* treasureChestButton);
};
