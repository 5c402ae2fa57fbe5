#pragma once

#include "core/ui/DialogController.h"
#include "live/TreasureChestOpening.h"
#include "platform/engine/Resources.h"

// The treasure chest as a dialog, which only a scene's control opens.
class OpenTreasureChestDialog : public DialogController {
    ENGINE_CLASS_METHODS(OpenTreasureChestDialog, DialogController, ENGINE_METHOD(SetTimeRemaining),
                         ENGINE_METHOD(Open))

    TreasureChestOpening chest;

    void OnAwake() override;
    void SetTimeRemaining();
    void Open();

    static void Register(engine::Resources& into);
};
