#pragma once

#include "arsenal/GunScreen.h"
#include "arsenal/WeaponPanelController.h"

// A cell of the gun list.
class ListGunItem : public ListWeaponItem<GunScreen> {
    ENGINE_CLASS_METHODS(ListGunItem, ListWeaponItem<GunScreen>, ENGINE_METHOD(OnClick))
};
