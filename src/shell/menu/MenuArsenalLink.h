#pragma once

#include <string>

#include "arsenal/ArsenalMenu.h"
#include "platform/engine/Component.h"

// What the arsenal screens reach of the menu: its shows, camera, upper bar, header and tutorial chain,
// through the menu hub of the scene. It also lets the reminders know of free box and chest openings.
class MenuArsenalLink : public engine::Component, public ArsenalMenu {
    ENGINE_CLASS(MenuArsenalLink, engine::Component)

    // A gun model on the gun show measures itself for the display and skips its match set-up.
    static void MarkGunInMenu(engine::GameObject* gunModel);

    engine::GameObject* ShowingObjectRoot(ShowKind kind) override;
    engine::GameObject* EffectRoot(ShowKind kind) override;
    engine::GameObject* ObjectShowing(ShowKind kind) override;
    void ShowWeaponModel(ShowKind kind, const std::string& weaponID) override;
    void PlayCameraMove(const std::string& state) override;
    void ShowUpperUI(bool isShow) override;
    void ShowCharacter() override;
    void ShowCharacterBaseInfo() override;
    bool CheckMenuTutorial(bool isShowTutorial) override;

protected:
    void Awake() override;
};
