#pragma once

#include "core/ui/DialogController.h"

// The plain busy overlay of the currency calls. Its own start and per-frame hooks are empty, so the base's
// OnStart and OnUpdate steps never run for it.
class ProgressingAlertDialog : public DialogController {
    ENGINE_CLASS(ProgressingAlertDialog, DialogController)

protected:
    void Start() override {}
    void Update() override {}
};
