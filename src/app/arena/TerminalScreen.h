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

// What a player would see, as text, laid out for the next action. The screen's canvases are cut into panels:
// every dialog of a canvas is a panel of its own, the rest of a canvas one more. The top-most panel that
// holds something to press is the top dialog and comes first, with the text-only panels above it (a loading
// screen, a tutorial hint); then the battle's heads-up screen, compact (its buttons in a row, its alerts);
// then the match's feed; then everything else, drawn only on request. Each panel is drawn in reading order
// with its texts (rich text reduced to plain), images by sprite name, fill bars, toggles, sliders, input
// fields and buttons. Widgets a finger can press are numbered in that order, so "tap 3" finds the third.
// Inactive objects and hidden graphics draw nothing.
class TerminalScreen {
public:
    // Where a line stands, in the order they come.
    // clang-format off
#define TERMINAL_SCREEN_PARTS(X) \
    X(Overlay)                   \
    X(Dialog)                    \
    X(Hud)                       \
    X(Feed)                      \
    X(Rest)
    // clang-format on
#define TERMINAL_SCREEN_PART_ENUM(name) name,
    enum class Part { TERMINAL_SCREEN_PARTS(TERMINAL_SCREEN_PART_ENUM) };
#undef TERMINAL_SCREEN_PART_ENUM

    struct Widget {
        int number = 0;
        engine::Ref<engine::GameObject> object;
        std::string name;     // the object's name
        std::string label;    // its texts, plain
        std::string caption;  // the label, else the caption the tables give a button without texts
        Part part = Part::Rest;
        bool isInputField = false;
        bool interactable = true;
        engine::Vector2 center;  // screen pixels
        bool onScreen = false;   // it has an area on the screen to press
        // An item button of the battle screen: its item, how many are left and its key (1 to 9, 0 none).
        std::string itemID;
        int quantity = 0;
        int itemKey = 0;
    };

    struct Line {
        Part part = Part::Rest;
        std::string text;
    };

    // The item buttons that have a number key.
    static constexpr int kItemKeys = 9;

    // Draws the world's screen now.
    static TerminalScreen Draw(engine::World& world);
    // A dialog is open.
    static bool DialogShowing(engine::World& world);
    // The phone's back key: the top dialog closes; false when none is open.
    static bool Back(engine::World& world);

    // What is drawn by default: every part but the rest, which a line counts.
    const std::string& text() const {
        return text_;
    }
    // Every line, the rest included.
    std::string fullText() const;
    const std::vector<Line>& lines() const {
        return lines_;
    }
    const std::vector<Widget>& widgets() const {
        return widgets_;
    }
    // By number ("3"), else by object name, else by label; none when nothing matches.
    const Widget* Find(const std::string& key) const;
    // The item button of that key; none without one.
    const Widget* ItemButton(int key) const;
    // The names of the widgets drawn by default, for a message that lists what can be tapped.
    std::string ShownNames() const;

    // "Item_Bomb" -> "Bomb".
    static std::string ItemName(const std::string& itemID);
    // The object a press at the widget's centre reaches instead of it (an overlay, a button on top of it);
    // "" when the widget gets the press.
    static std::string CoveredBy(engine::World& world, const Widget& widget);

private:
    std::string text_;
    std::vector<Line> lines_;
    std::vector<Widget> widgets_;
};

}  // namespace arena
