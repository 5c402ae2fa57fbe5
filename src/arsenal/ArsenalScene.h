#pragma once

#include "platform/engine/GameObject.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

// The arsenal screens of the menu scene and their templates.
class ArsenalScene {
public:
    struct Panels {
        engine::GameObject* gun = nullptr;
        engine::GameObject* secondWeapon = nullptr;
        engine::GameObject* character = nullptr;
    };

    static void Register(engine::Resources& resources);
    // The three panels the menu moves to, behind the menu's own bars.
    static Panels BuildPanels(engine::World& w, engine::GameObject* canvas);
    // The frags panels, the gemstone screen, its chest panel and the box-opening panel, over the menu.
    static void BuildOverlays(engine::World& w, engine::GameObject* canvas, const Panels& panels);
};
