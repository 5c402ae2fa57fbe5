#pragma once

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// Gems for a rewarded video: a random amount of the advert settings' list.
class GetFreeGemDialog : public DialogController {
    ENGINE_CLASS_METHODS(GetFreeGemDialog, DialogController, ENGINE_METHOD(WatchVideoButtonOnClick),
                         ENGINE_METHOD(ViewTasksButtonOnClick))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> watchVideoGemValue;
    };
    AssignObjects assignObjects;

    // The grant or the alert follows even when the dialog has closed meanwhile.
    void WatchVideoButtonOnClick();
    void ViewTasksButtonOnClick() {}

    static void Register(engine::Resources& into);
};
