/*
 * Declares a dialog that remembers the player's agreement under one saved key and tells its opener
 * of it through a callback.
 */
#pragma once

#include <functional>
#include <string>

#include "core/ui/DialogController.h"
#include "platform/engine/WorldLocal.h"

// The privacy consent asked once before the first login.
class PrivacyPolicyDialog : public DialogController {
    ENGINE_CLASS_METHODS(PrivacyPolicyDialog, DialogController, ENGINE_METHOD(AgreeButton),
                         ENGINE_METHOD(ReadPrivacyPolicyDialog))

    static inline const std::string AGREEDPRIVACYPOLICY = "AgreedPrivacyPolicy";
    // The privacy-policy page.
    static engine::WorldLocal<std::string> privacyPolicyAddress;

    // The opener sets this after the dialog is shown. It may stay empty, as AgreeButton tests it
    // before the call.
    std::function<void()> onAgreeCompleted;

    static bool CheckAgreePrivacyPolicy();
    void AgreeButton();
    void ReadPrivacyPolicyDialog();
};
