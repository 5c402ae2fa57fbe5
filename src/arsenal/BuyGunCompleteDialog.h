/*
 * Binds the shared purchase dialog to GunScreen and lists its inherited Equip handler among the
 * class's methods.
 */
#pragma once

#include "arsenal/BuyWeaponCompleteDialog.h"
#include "arsenal/GunScreen.h"

// "BuyGunCompleteDialog": a gun bought.
class BuyGunCompleteDialog : public BuyWeaponCompleteDialog<GunScreen> {
    ENGINE_CLASS_METHODS(BuyGunCompleteDialog, BuyWeaponCompleteDialog<GunScreen>,
                         ENGINE_METHOD(EquipButtonOnClick))
};
