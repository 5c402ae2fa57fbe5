#pragma once

#include "arsenal/GunScreen.h"
#include "arsenal/WeaponPanelController.h"

// A stat row of the gun screen.
class GunValueItem : public WeaponValueItem<GunScreen> {
    ENGINE_CLASS_METHODS(GunValueItem, WeaponValueItem<GunScreen>, ENGINE_METHOD(Upgrade))
};
