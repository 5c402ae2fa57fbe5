/*
 * Sets the default dark grey colour and works out the readable text on each call.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RichText.h"

namespace ui {

Text::Text() {
    color_ = {50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
}

std::string Text::plainText() const {
    return supportRichText ? RichText::ToPlain(text_) : text_;
}

}  // namespace ui
