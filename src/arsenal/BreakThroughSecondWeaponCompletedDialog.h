/*
 * Binds the shared breakthrough result dialog to SecondWeaponScreen, whose data, stat titles and
 * colours it then shows, adding no behaviour of its own.
 */
#pragma once

#include "arsenal/BreakThroughWeaponCompletedDialog.h"
#include "arsenal/SecondWeaponScreen.h"

// "BreakThroughSecondWeaponCompletedDialog": the result of a second-weapon breakthrough.
class BreakThroughSecondWeaponCompletedDialog : public BreakThroughWeaponCompletedDialog<SecondWeaponScreen> {
    ENGINE_CLASS(BreakThroughSecondWeaponCompletedDialog,
                 BreakThroughWeaponCompletedDialog<SecondWeaponScreen>)
};
