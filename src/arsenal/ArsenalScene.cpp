/*
 * Passes registration and building on to the weapon, character and gemstone templates. BuildPanels
 * has to run before BuildOverlays, because the weapon overlays are given the gun and second-weapon
 * panels it returns; the character panel isn't passed on to any overlay. Both work under the
 * canvas the caller supplies.
 */
#include "arsenal/ArsenalScene.h"

#include "arsenal/CharacterTemplates.h"
#include "arsenal/GemstoneTemplates.h"
#include "arsenal/WeaponTemplates.h"

void ArsenalScene::Register(engine::Resources& resources) {
    WeaponTemplates::Register(resources);
    CharacterTemplates::Register(resources);
    GemstoneTemplates::Register(resources);
}

ArsenalScene::Panels ArsenalScene::BuildPanels(engine::World& w, engine::GameObject* canvas) {
    Panels panels;
    panels.gun = WeaponTemplates::BuildGunPanel(w, canvas);
    panels.secondWeapon = WeaponTemplates::BuildSecondWeaponPanel(w, canvas);
    panels.character = CharacterTemplates::BuildCharacterPanel(w, canvas);
    return panels;
}

void ArsenalScene::BuildOverlays(engine::World& w, engine::GameObject* canvas, const Panels& panels) {
    GemstoneTemplates::BuildGemstoneDialog(w, canvas);
    GemstoneTemplates::BuildGetGemstonePanel(w, canvas);
    WeaponTemplates::BuildOverlays(w, canvas, panels.gun, panels.secondWeapon);
    WeaponTemplates::BuildOpenBoxPanel(w, canvas);
}
