#include "core/ui/ConfirmAlertDialog.h"

#include "core/framework/Extension.h"
#include "platform/localization/LocalizationManager.h"

namespace {

// A button's text is its own term: "Yes" shows in the player's language, a text without a term as it is.
std::string ButtonText(const std::string& text) {
    std::string shown = localization::LocalizationManager::GetTermTranslation(text);
    return shown.empty() ? text : shown;
}

}  // namespace

void ConfirmAlertDialog::Set(const std::string& title, const std::string& content, bool showYesButton,
                             bool showNoButton, std::function<void()> onClickYes,
                             std::function<void()> onClickNo, const std::string& yesButtonText,
                             const std::string& noButtonText) {
    if (ui::Text* t = assignObjects.title.get()) t->set_text(Extension::ToUpper(title));
    if (ui::Text* t = assignObjects.content.get()) t->set_text(content);
    if (ui::Text* t = assignObjects.yesButtonText.get()) t->set_text(ButtonText(yesButtonText));
    if (ui::Text* t = assignObjects.noButtonText.get()) t->set_text(ButtonText(noButtonText));
    onClickYesButton = std::move(onClickYes);
    onClickNoButton = std::move(onClickNo);
    if (engine::GameObject* b = assignObjects.yesButton.get()) b->SetActive(showYesButton);
    if (engine::GameObject* b = assignObjects.noButton.get()) b->SetActive(showNoButton);
}

// The callbacks run from copies: one that opens this alert again replaces the stored one while it runs.
void ConfirmAlertDialog::YesButtonOnClick() {
    if (std::function<void()> callback = onClickYesButton) callback();
    Close();
}

void ConfirmAlertDialog::NoButtonOnClick() {
    if (std::function<void()> callback = onClickNoButton) callback();
    Close();
}
