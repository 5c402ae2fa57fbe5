#pragma once

#include "arsenal/SecondWeaponScreen.h"
#include "arsenal/WeaponPanelController.h"

// A stat row of the second-weapon screen.
class SecondWeaponValueItem : public WeaponValueItem<SecondWeaponScreen> {
    ENGINE_CLASS_METHODS(SecondWeaponValueItem, WeaponValueItem<SecondWeaponScreen>, ENGINE_METHOD(Upgrade))
};
