#pragma once

#include "platform/engine/GameObject.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

// The templates of the weapon screens: the panels, cells and rows, the frags panels and box cards, the box
// models, the result dialogs and the effects; and the box-opening panel.
class WeaponTemplates {
public:
    static void Register(engine::Resources& resources);
    static engine::GameObject* BuildGunPanel(engine::World& w, engine::GameObject* parent);
    static engine::GameObject* BuildSecondWeaponPanel(engine::World& w, engine::GameObject* parent);
    // The frags panels over everything of the menu, bound to the weapon screens' frags buttons.
    static void BuildOverlays(engine::World& w, engine::GameObject* parent, engine::GameObject* gunPanel,
                              engine::GameObject* secondWeaponPanel);
    static engine::GameObject* BuildOpenBoxPanel(engine::World& w, engine::GameObject* parent);
};
