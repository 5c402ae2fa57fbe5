#pragma once

#include "live/TreasureChestOpening.h"

namespace engine {
class World;
}

// The chest, its effect, its open button and the touch block, under `parent`; the button runs the
// owner's "Open".
class TreasureChestTemplate {
public:
    static void Build(engine::World& w, engine::GameObject* parent, engine::Component* owner,
                      TreasureChestOpening& chest);
};
