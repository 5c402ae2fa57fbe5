#include "platform/localization/LocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Text.h"

namespace localization {

void LocalizedText::set_term(std::string term) {
    term_ = std::move(term);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    std::string t = LocalizationManager::Of(world()).GetTranslation(term_);
    if (t.empty()) return;
    if (auto* text = gameObject()->GetComponent<ui::Text>()) text->set_text(std::move(t));
}

void LocalizedText::OnEnable() {
    auto& lm = LocalizationManager::Of(world());
    engine::Ref<LocalizedText> self(this);
    handle_ = lm.onLanguageChanged.Add([self] {
        if (LocalizedText* t = self.get()) t->Refresh();
    });
    Refresh();
}

void LocalizedText::OnDisable() {
    LocalizationManager::Of(world()).onLanguageChanged.Remove(handle_);
    handle_ = 0;
}

}  // namespace localization
