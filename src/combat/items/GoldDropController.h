#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"

// A gold coin ("GoldDrop") dropped where the local player's fighter killed: only that fighter collects it,
// for 1 gold of the running match's reward. Its contact relay lists CollisionEnter.
class GoldDropController : public engine::Component {
    ENGINE_CLASS_METHODS(GoldDropController, engine::Component, ENGINE_METHOD(CollisionEnter))

public:
    static constexpr const char* kTemplate = "GoldDrop";
    // Each further coin of one drop turns this much more about the vertical axis.
    static constexpr float kDegreesPerCoin = 70;

    // goldValue coins at the position.
    static void DropGold(engine::Vector3 position, int goldValue);

    void CollisionEnter(engine::GameObject* obj);

private:
    bool collected_ = false;
};
