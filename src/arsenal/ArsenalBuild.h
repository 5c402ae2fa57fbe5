#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ButtonController;

namespace engine {
class Animator;
class Component;
class World;
}  // namespace engine

// The pieces the arsenal templates are built of.
class ArsenalBuild {
public:
    // A button run by ButtonController (so a touch block stops it), bound by method name, its label under
    // "Text".
    static ButtonController* Button(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 pos, engine::Vector2 size, const std::string& label,
                                    engine::Component* target, const std::string& method);
    static engine::GameObject* ButtonObject(engine::World& w, const std::string& name,
                                            engine::GameObject* parent, engine::Vector2 pos,
                                            engine::Vector2 size, const std::string& label,
                                            engine::Component* target, const std::string& method);
    static ui::Image* Image(engine::World& w, const std::string& name, engine::GameObject* parent,
                            engine::Vector2 size, engine::Vector2 pos, const std::string& sprite = "");
    // A red dot beside a button's label.
    static engine::GameObject* Dot(engine::World& w, engine::GameObject* button);
    // A stretched panel with its body "Main" (inactive) and an animator whose `showState` makes the body
    // active and whose `hideState` makes it inactive at its end.
    static engine::GameObject* Panel(engine::World& w, const std::string& name, engine::GameObject* parent,
                                     const std::string& showState, const std::string& hideState,
                                     engine::GameObject*& main);
    // A horizontal row of cells laid out from the left.
    static engine::GameObject* Row(engine::World& w, const std::string& name, engine::GameObject* parent,
                                   engine::Vector2 size, engine::Vector2 pos, engine::Vector2 cell,
                                   float spacing);
    // A grid of cells, `columns` wide.
    static engine::GameObject* Grid(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 size, engine::Vector2 pos, engine::Vector2 cell,
                                    int columns);

    static constexpr float kPanelSeconds = 0.3f;
};
