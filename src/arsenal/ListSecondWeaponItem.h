#pragma once

#include "arsenal/SecondWeaponScreen.h"
#include "arsenal/WeaponPanelController.h"

// A cell of the second-weapon list.
class ListSecondWeaponItem : public ListWeaponItem<SecondWeaponScreen> {
    ENGINE_CLASS_METHODS(ListSecondWeaponItem, ListWeaponItem<SecondWeaponScreen>, ENGINE_METHOD(OnClick))
};
