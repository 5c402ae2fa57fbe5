#pragma once

#include "platform/engine/GameObject.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

// The templates of the character screen: the panel, its stat row and its skin cell.
class CharacterTemplates {
public:
    static void Register(engine::Resources& resources);
    static engine::GameObject* BuildCharacterPanel(engine::World& w, engine::GameObject* parent);
};
