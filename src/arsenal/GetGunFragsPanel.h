#pragma once

#include "arsenal/GetFragsPanel.h"
#include "arsenal/GunScreen.h"

// The gun frags boxes, opened from the gun screen.
class GetGunFragsPanel : public GetFragsPanel<GunScreen> {
    ENGINE_CLASS_METHODS(GetGunFragsPanel, GetFragsPanel<GunScreen>, ENGINE_METHOD(Show),
                         ENGINE_METHOD(Close))

    static GetGunFragsPanel* Find() {
        engine::World* w = engine::World::Current();
        return w ? w->FindObjectOfType<GetGunFragsPanel>() : nullptr;
    }
};
