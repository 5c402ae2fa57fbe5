#pragma once

#include "arsenal/BreakThroughWeaponCompletedDialog.h"
#include "arsenal/GunScreen.h"

// "BreakThroughGunCompletedDialog": the result of a gun breakthrough.
class BreakThroughGunCompletedDialog : public BreakThroughWeaponCompletedDialog<GunScreen> {
    ENGINE_CLASS(BreakThroughGunCompletedDialog, BreakThroughWeaponCompletedDialog<GunScreen>)
};
