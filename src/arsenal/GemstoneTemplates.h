#pragma once

#include "platform/engine/GameObject.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

// The templates of the gemstone screen, its chest panel and the chest card.
class GemstoneTemplates {
public:
    static constexpr int kMainSlots = 2;
    static constexpr int kExtraAttackSlots = 3;
    static constexpr int kExtraBaseSlots = 3;

    static void Register(engine::Resources& resources);
    static engine::GameObject* BuildGemstoneDialog(engine::World& w, engine::GameObject* parent);
    static engine::GameObject* BuildGetGemstonePanel(engine::World& w, engine::GameObject* parent);
};
