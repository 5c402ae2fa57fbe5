/*
 * Lists the languages and settles on closing whether a pick stays. OnShowDialog notes the language
 * of the opening before Set builds the rows, and both closing methods work against that note. The
 * rows switch the language themselves, so the current one is read from LocalizationManager each
 * time.
 */
#include "shell/menu/LanguageSelectionDialog.h"

#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/GridLayoutGroup.h"
#include "shell/menu/LanguageItem.h"

using localization::LocalizationManager;

void LanguageSelectionDialog::OnShowDialog() {
    languageBeforeChanged = LocalizationManager::Current().CurrentLanguage();
    Set();
}

void LanguageSelectionDialog::Set() {
    // The old rows go first, or a second opening would list each language twice.
    Extension::RemoveAllChild(listLanguageRoot.get());
    LocalizationManager& languages = LocalizationManager::Current();
    currentLanguageName = languages.CurrentLanguage();
    currentLanguageCode = languages.CurrentLanguageCode();
    if (!listLanguageRoot) return;
    for (const std::string& name : languages.GetAllLanguages()) {
        engine::GameObject* row = Extension::AddChild(listLanguageRoot.get(), pf_languageItem, -1);
        if (LanguageItem* item = row ? row->GetComponent<LanguageItem>() : nullptr)
            item->Set(name, languages.GetLanguageCode(name));
    }
    // The rows stand in their places at once, before the list's own layout pass.
    if (auto* grid = listLanguageRoot->GetComponent<ui::GridLayoutGroup>()) grid->Layout();
}

void LanguageSelectionDialog::OKButtonOnClick() {
    // Only the end result counts: a pick that was changed back closes the dialog without a reload.
    if (LocalizationManager::Current().CurrentLanguage() == languageBeforeChanged) {
        Close();
        return;
    }
    LoadScene::Load("Menu", "", "", "", nullptr, kReloadBonusSeconds, false);
}

void LanguageSelectionDialog::CloseThis() {
    LocalizationManager& languages = LocalizationManager::Current();
    // A remembered name that is not among the languages is not applied; the dialog then closes
    // with the current one.
    if (languages.HasLanguage(languageBeforeChanged)) languages.SetLanguage(languageBeforeChanged);
    Close();
}
