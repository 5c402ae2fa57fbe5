#pragma once

#include <optional>
#include <string>

#include "core/backend/GameContrants.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

class CharacterControllerInMatch;

// One weapon of the in-match picker: owned ones equip the own fighter when tapped, the others are shown
// locked and take no taps.
class WeaponItemInWeaponSelection : public engine::Component {
    ENGINE_CLASS_METHODS(WeaponItemInWeaponSelection, engine::Component, ENGINE_METHOD(EquipWeapon))

public:
    using WeaponTypes = GameContrants::WeaponTypes;

    static constexpr float kLockedIconAlpha = 0.5f;

    std::string weaponID;
    WeaponTypes weaponType = WeaponTypes::Gun;
    engine::Ref<ui::Image> bg;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> lockedIcon;
    engine::Color equipingColor = engine::Color::white();
    engine::Color normalColor = engine::Color::white();
    engine::Color lockedColor = engine::Color::white();
    bool isEquiping = false;
    bool isLocked = false;

    // "gun" in the id (any case) makes a gun, else "sword" or "axe" a second weapon; none for anything else.
    static std::optional<WeaponTypes> WeaponTypeOfID(const std::string& id);

    void Set(const std::string& id, bool equiping, bool locked);
    void SetEquip(bool isEquip);
    // The cell's tap: writes the choice into the three records and re-arms the own fighter.
    void EquipWeapon();
    // The own fighter of the battle being played; none when it has not appeared.
    CharacterControllerInMatch* characterController() const;

private:
    void WriteEquippedID() const;
    void UnmarkOtherCells();
};

// The in-match weapon picker of a battle scene: a gun tab and a second-weapon tab listing the player's whole
// arsenal. The screens find it in the scene and open it; the battle goes on while it is open.
class WeaponSelectionDialog : public engine::Component {
    ENGINE_CLASS_METHODS(WeaponSelectionDialog, engine::Component, ENGINE_METHOD(ShowGunButtonOnClick),
                         ENGINE_METHOD(ShowSecondWeaponOnClick), ENGINE_METHOD(Close))

public:
    using WeaponTypes = GameContrants::WeaponTypes;

    static constexpr float kOpenTabAlpha = 1;
    static constexpr float kOtherTabAlpha = 0.3f;
    // Closing in the training waits this long, in real time, before the training goes on.
    static constexpr float kTrainingStepDelaySeconds = 1;

    engine::Ref<engine::GameObject> listGunRoot;
    engine::Ref<ui::GridLayoutGroup> listGunGridGroup;
    engine::Ref<engine::GameObject> listSecondWeaponRoot;
    engine::Ref<ui::GridLayoutGroup> listSecondWeaponGridGroup;
    engine::TemplatePtr pf_weaponItem;
    engine::Ref<ui::Image> bgGunButton;
    engine::Ref<ui::Image> bgSecondWeaponButton;
    std::string equipedGunID;
    std::string equipedSecondWeaponID;

    // The scene's picker; none when the scene has none.
    static WeaponSelectionDialog* Find();

    void Set();
    void Show(WeaponTypes weaponType);
    void ShowGunButtonOnClick();
    void ShowSecondWeaponOnClick();
    void Close();
    void SetGun();
    void SetSecondWeapon();
    void ShowGun();
    void ShowSecondWeapon();
    void GetWeaponID();

private:
    void ShowPage(bool gun);
    void EndWeaponSelectionInTraining();
};

// Registers the templates "WeaponSelectionDialog" and its cell "WeaponItemInWeaponSelection" in the
// process-wide resources. Safe to call more than once.
void RegisterWeaponSelectionDialogResources();
