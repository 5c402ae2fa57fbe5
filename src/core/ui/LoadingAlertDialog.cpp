/*
 * Fills the busy alert by looking up its parts by name at each call; a part that is not found is
 * skipped.
 */
#include "core/ui/LoadingAlertDialog.h"

#include "core/framework/Extension.h"
#include "platform/ui/Text.h"

void LoadingAlertDialog::Set(const std::string& alert, bool isShowCancelButton) {
    if (engine::GameObject* t = Extension::GetChildByName(gameObject(), "Text", true))
        if (auto* text = t->GetComponent<ui::Text>()) text->set_text(alert);
    if (engine::GameObject* b = Extension::GetChildByName(gameObject(), "CancelButton", true))
        b->SetActive(isShowCancelButton);
}
