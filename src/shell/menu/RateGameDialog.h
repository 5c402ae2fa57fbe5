#pragma once

#include "core/ui/DialogController.h"

// The rating prompt, offered every few played matches until the player rates.
class RateGameDialog : public DialogController {
    ENGINE_CLASS_METHODS(RateGameDialog, DialogController, ENGINE_METHOD(RateButtonOnClick))

    void RateButtonOnClick();
};
