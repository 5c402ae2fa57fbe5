#pragma once

#include "arsenal/ArsenalMenu.h"
#include "arsenal/WeaponPanelController.h"
#include "core/ui/DialogController.h"

// A weapon bought on a weapon screen, with its Equip button; the weapon is the first parameter.
template <class Kind>
class BuyWeaponCompleteDialog : public DialogController {
public:
    void EquipButtonOnClick() {
        if (!parameters || parameters->empty()) return;
        Kind::Equip(parameters->front());
        if (auto* screen = WeaponPanelController<Kind>::Find()) screen->SetDetailInfo();
        if (ArsenalMenu* menu = ArsenalMenu::Current()) menu->ShowCharacter();
        Close();
    }
};
