/*
 * Gives the engine the two opening handlers of a second-weapon box; how a box opens is left to
 * FragsBoxController, working through SecondWeaponScreen.
 */
#pragma once

#include "arsenal/FragsBoxController.h"
#include "arsenal/SecondWeaponScreen.h"

// One second-weapon frags box card (template "SecondWeaponFragsBox").
class SecondWeaponFragsBoxController : public FragsBoxController<SecondWeaponScreen> {
    ENGINE_CLASS_METHODS(SecondWeaponFragsBoxController, FragsBoxController<SecondWeaponScreen>,
                         ENGINE_METHOD(OpenByCurrency), ENGINE_METHOD(OpenFree))
};
