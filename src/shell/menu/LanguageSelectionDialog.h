#pragma once

#include <string>

#include "core/ui/DialogController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

// The list of languages: a pick switches at once; OK keeps it and builds the menu again in it, the close
// button goes back to the language of the opening.
class LanguageSelectionDialog : public DialogController {
    ENGINE_CLASS_METHODS(LanguageSelectionDialog, DialogController, ENGINE_METHOD(OKButtonOnClick),
                         ENGINE_METHOD(CloseThis))

    // The extra time of the menu's reload.
    static constexpr float kReloadBonusSeconds = 0.5f;

    engine::Ref<engine::GameObject> listLanguageRoot;
    std::string currentLanguageName;
    std::string currentLanguageCode;
    engine::TemplatePtr pf_languageItem;
    std::string languageBeforeChanged;

    void OnShowDialog() override;
    void Set();
    void OKButtonOnClick();
    void CloseThis();
};
