#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class World;
}

namespace arena {

// What a player would see, as text: every active root canvas, top-most first; under each, its dialogs and
// panels top-most first, each drawn in reading order with its texts (rich text reduced to plain), images
// by sprite name, fill bars, toggles, sliders, input fields and buttons. Widgets a finger can press are
// numbered in drawing order, so "tap 3" finds the third. Inactive objects and hidden graphics draw nothing.
class TerminalScreen {
public:
    struct Widget {
        int number = 0;
        engine::Ref<engine::GameObject> object;
        std::string name;   // the object's name
        std::string label;  // its texts, plain
        bool isInputField = false;
        engine::Vector2 center;  // screen pixels
        bool onScreen = false;   // it has an area on the screen to press
    };

    // Draws the world's screen now.
    static TerminalScreen Draw(engine::World& world);

    const std::string& text() const { return text_; }
    const std::vector<Widget>& widgets() const { return widgets_; }
    // By number ("3"), else by object name, else by label; none when nothing matches.
    const Widget* Find(const std::string& key) const;

private:
    std::string text_;
    std::vector<Widget> widgets_;
};

}  // namespace arena
