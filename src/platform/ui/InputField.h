#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace ui {

class Graphic;
class Text;

// A text a player types. A click focuses it; typing changes the text (onValueChanged each time); leaving
// it ends the edit (onEndEdit with the final text). Its text widget shows the text, its placeholder shows
// while the text is empty. The character limit (0: none) counts UTF-16 code units, as the phone's keyboard.
class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_CLASS(InputField, Selectable)

    const std::string& text() const { return text_; }
    // Cut to the limit; runs onValueChanged when it changes.
    void set_text(std::string t);
    void SetTextWithoutNotify(std::string t);
    int characterLimit = 0;

    engine::Ref<Text> textComponent;
    engine::Ref<Graphic> placeholder;
    engine::Event<const std::string&> onValueChanged;
    engine::Event<const std::string&> onEndEdit;

    bool isFocused() const { return isFocused_; }
    void ActivateInputField();
    // Ends the edit when focused: onEndEdit with the text.
    void DeactivateInputField();
    // The whole edit a player makes: focus, type the text in place of the old one, leave.
    void Type(const std::string& newText);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(std::string t, bool notify);
    void UpdateLabel();
    std::string text_;
    bool isFocused_ = false;
};

}  // namespace ui
