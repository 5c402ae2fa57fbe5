#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace engine {
class World;
}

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
};
