#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DialogController;

namespace engine {
class Component;
class World;
}  // namespace engine

// The pieces the UI template builders make again and again.
class UiBuild {
public:
    // A child with a RectTransform of that size at that anchored position.
    static engine::GameObject* Node(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 size, engine::Vector2 pos = {});
    // A child with a RectTransform stretched over its parent.
    static engine::GameObject* Stretched(engine::World& w, const std::string& name,
                                         engine::GameObject* parent);
    // A centred text on a Node that takes no presses.
    static ui::Text* Label(engine::World& w, const std::string& name, engine::GameObject* parent,
                           engine::Vector2 size, engine::Vector2 pos, const std::string& text, int fontSize);
    // A root object with a RectTransform and a screen-space overlay canvas.
    static engine::GameObject* OverlayCanvas(engine::World& w, const std::string& name, int sortingOrder);
    // An image of that sprite (none when the name is not a sprite) on the object.
    static ui::Image* Picture(engine::GameObject* go, engine::World& w, const std::string& sprite,
                              engine::Color color = engine::Color::white());
    // An image of that sprite on a new Node.
    static ui::Image* Picture(engine::World& w, const std::string& name, engine::GameObject* parent,
                              engine::Vector2 size, engine::Vector2 pos = {}, const std::string& sprite = "");
    // A button with a label under "Text", bound by method name to `target`.
    static engine::GameObject* MethodButton(engine::World& w, const std::string& name,
                                            engine::GameObject* parent, engine::Vector2 pos,
                                            const std::string& sprite, const std::string& label,
                                            engine::Component* target, const std::string& method,
                                            ui::Text** labelOut = nullptr);

    // The parts every dialog template has: the dialog component and its animator with the four states on
    // the root, a "BlackPanel" over the screen and the content under "Main". The show states make "Main"
    // active again.
    template <class D>
    static D* DialogFrame(engine::World& w, const std::string& name, engine::GameObject*& root,
                          engine::GameObject*& main, engine::Vector2 mainSize) {
        root = DialogFrameRoot(w, name);
        D* dialog = root->AddComponent<D>();
        main = DialogFrameBody(w, root, mainSize);
        return dialog;
    }

private:
    // The root with its animator, which the dialog's creation step takes.
    static engine::GameObject* DialogFrameRoot(engine::World& w, const std::string& name);
    static engine::GameObject* DialogFrameBody(engine::World& w, engine::GameObject* root,
                                               engine::Vector2 mainSize);
};
