/*
 * Binds the shared frags panel to the second-weapon screen and registers Show and Close so that
 * they can be called by name.
 */
#pragma once

#include "arsenal/GetFragsPanel.h"
#include "arsenal/SecondWeaponScreen.h"

// The second-weapon frags boxes, opened from the second-weapon screen.
class GetSecondWeaponFragsPanel : public GetFragsPanel<SecondWeaponScreen> {
    ENGINE_CLASS_METHODS(GetSecondWeaponFragsPanel, GetFragsPanel<SecondWeaponScreen>, ENGINE_METHOD(Show),
                         ENGINE_METHOD(Close))

    static GetSecondWeaponFragsPanel* Find() {
        // Hides the base class's Find, so callers get this concrete type; null without a current
        // world.
        engine::World* w = engine::World::Current();
        return w ? w->FindObjectOfType<GetSecondWeaponFragsPanel>() : nullptr;
    }
};
