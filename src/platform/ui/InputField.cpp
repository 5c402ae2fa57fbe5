/*
 * Keeps the typed text and its focus state, and passes changes on to the label, the placeholder
 * and the events. Both setters go through Set, which cuts, compares, stores, refreshes the widgets
 * and only then notifies, so handlers find the label up to date.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace ui {

namespace {
// Byte length of the longest prefix of `s` that fits in `limit` UTF-16 code units.
size_t PrefixWithin(const std::string& s, int limit) {
    int units = 0;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the UTF-8 sequence; a byte that fits no pattern counts
        // as one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        int u = len == 4 ? 2 : 1;
        // Stops before a character that would not fit whole, so none is split: with limit 3, "a",
        // a four-byte character and "b" use 1 + 2 units and keep 5 bytes.
        if (units + u > limit || i + len > s.size()) break;
        units += u;
        i += len;
    }
    return i;
}
}  // namespace

void InputField::set_text(std::string t) {
    Set(std::move(t), true);
}

void InputField::SetTextWithoutNotify(std::string t) {
    Set(std::move(t), false);
}

void InputField::Set(std::string t, bool notify) {
    if (characterLimit > 0) t.resize(PrefixWithin(t, characterLimit));
    if (t == text_) {
        // The same text raises no event, but the widgets may have been assigned since.
        UpdateLabel();
        return;
    }
    text_ = std::move(t);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) label->set_text(text_);
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) isFocused_ = true;
}

void InputField::DeactivateInputField() {
    if (!isFocused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not raise it
    // twice.
    isFocused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& newText) {
    ActivateInputField();
    // A field that is not interactable and not already focused keeps its old text.
    if (!isFocused_) return;
    set_text(newText);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0) return;
    ActivateInputField();
}

void InputField::Start() {
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace ui
