#pragma once

#include "arsenal/FragsBoxController.h"
#include "arsenal/GunScreen.h"

// One gun frags box card (template "GunFragsBox").
class GunFragsBoxController : public FragsBoxController<GunScreen> {
    ENGINE_CLASS_METHODS(GunFragsBoxController, FragsBoxController<GunScreen>, ENGINE_METHOD(OpenByCurrency),
                         ENGINE_METHOD(OpenFree))
};
