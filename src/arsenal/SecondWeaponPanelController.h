/*
 * Puts second-weapon names on the handlers of the shared weapon screen. The wrappers forward to
 * the base class, where the list, the selection and the breakthrough state live, so a change of
 * behaviour belongs in WeaponPanelController. Grid focusing is the one action given its own body
 * outside the base.
 */
#pragma once

#include <string>

#include "arsenal/SecondWeaponScreen.h"
#include "arsenal/WeaponPanelController.h"

// The second-weapon screen of the menu.
class SecondWeaponPanelController : public WeaponPanelController<SecondWeaponScreen> {
    ENGINE_CLASS_METHODS(SecondWeaponPanelController, WeaponPanelController<SecondWeaponScreen>,
                         ENGINE_METHOD(NextSecondWeapon), ENGINE_METHOD(PrevSecondWeapon),
                         ENGINE_METHOD(BuySecondWeaponButtonOnClick),
                         ENGINE_METHOD(EquipSecondWeaponButtonOnClick),
                         ENGINE_METHOD(BreakthroughSecondWeapon),
                         ENGINE_METHOD(ScrollViewFocusOnSecondWeapon))

    static SecondWeaponPanelController* Find() {
        // Null without a current world or without such a screen in it, so a caller has to test the
        // result, as the upgrade result dialog does.
        engine::World* w = engine::World::Current();
        return w ? w->FindObjectOfType<SecondWeaponPanelController>() : nullptr;
    }

    void SetListSecondWeapons() { SetList(); }
    void SetSelectedSecondWeapon(const std::string& id) { SetSelected(id); }
    void SetSecondWeaponDetailInfo() { SetDetailInfo(); }
    void NextSecondWeapon() { Next(); }
    void PrevSecondWeapon() { Prev(); }
    void BuySecondWeaponButtonOnClick() { BuyButtonOnClick(); }
    void EquipSecondWeaponButtonOnClick() { EquipButtonOnClick(); }
    void BreakthroughSecondWeapon() { Breakthrough(); }
    // Bound where a template wants it: the grid moves under the selected cell.
    void ScrollViewFocusOnSecondWeapon();
};
