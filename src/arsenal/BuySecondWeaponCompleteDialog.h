/*
 * Binds the shared purchase dialog to SecondWeaponScreen, so that the Equip handler it lists
 * equips through that screen's kind.
 */
#pragma once

#include "arsenal/BuyWeaponCompleteDialog.h"
#include "arsenal/SecondWeaponScreen.h"

// "BuySecondWeaponCompleteDialog": a second-weapon bought.
class BuySecondWeaponCompleteDialog : public BuyWeaponCompleteDialog<SecondWeaponScreen> {
    ENGINE_CLASS_METHODS(BuySecondWeaponCompleteDialog, BuyWeaponCompleteDialog<SecondWeaponScreen>,
                         ENGINE_METHOD(EquipButtonOnClick))
};
