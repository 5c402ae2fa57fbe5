#pragma once

#include "combat/items/ItemInMatchController.h"

// The bomb: thrown along its arc, it explodes at the end and hurts the enemies in its blast.
class ItemBombController : public ItemInMatchController {
    ENGINE_CLASS(ItemBombController, ItemInMatchController)

public:
    // The blast is the bomb's capsule swept this far along its forward.
    static constexpr float kBlastSweep = 10;
    static constexpr const char* kHitMessage = "HitByBomb";

    void OnAwake() override;
    void Explosion();
};
