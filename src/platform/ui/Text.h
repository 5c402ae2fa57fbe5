#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace ui {

// A text widget. The text is kept exactly as written, rich-text colour tags included; plainText() is what
// a player reads.
class Text : public Graphic {
    ENGINE_CLASS(Text, Graphic)

    Text();

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    // The text without markup when rich text is on.
    std::string plainText() const;

    int fontSize = 14;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;

private:
    std::string text_;
};

}  // namespace ui
