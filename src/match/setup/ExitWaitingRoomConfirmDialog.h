#pragma once

#include "core/ui/DialogController.h"

// Asks whether to leave a waiting room; nothing in the game opens it yet.
class ExitWaitingRoomConfirmDialog : public DialogController {
    ENGINE_CLASS_METHODS(ExitWaitingRoomConfirmDialog, DialogController, ENGINE_METHOD(YesButtonOnClick))

    // Leaves the room once the dialog has closed.
    void YesButtonOnClick();
};
