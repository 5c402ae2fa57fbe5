/*
 * Puts a term's translation into the text widget of the same object and repeats it when the
 * language changes. OnEnable subscribes and refreshes, and OnDisable unsubscribes; the setters
 * refresh only while active, since the next enable does it anyway.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Text.h"

namespace localization {

void LocalizedText::set_term(std::string term) {
    term_ = std::move(term);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::set_literal(std::string text) {
    term_ = text;
    literal_ = true;
    // Refresh compares the widget's text with shown_, so the widget has to hold this very text
    // already for a translation to replace it.
    shown_ = std::move(text);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    auto* text = gameObject()->GetComponent<ui::Text>();
    if (!text) return;
    if (literal_ && text->text() != shown_) return;  // written since: not ours any more
    std::string t = LocalizationManager::Of(world()).GetTranslation(term_);
    if (t.empty()) {
        if (!literal_) return;
        t = term_;
    }
    // Remembered so that the next refresh recognises this text as its own and may replace it.
    if (literal_) shown_ = t;
    text->set_text(std::move(t));
}

void LocalizedText::OnEnable() {
    auto& lm = LocalizationManager::Of(world());
    // The handler holds a Ref and tests it, so a call after the component is gone does nothing.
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
