#pragma once

#include <string>

#include "core/ui/DialogController.h"

// The busy alert: a text under "Text" and an optional "CancelButton", which the template binds to Close.
class LoadingAlertDialog : public DialogController {
    ENGINE_CLASS(LoadingAlertDialog, DialogController)

    void Set(const std::string& alert = "", bool isShowCancelButton = false);
};
