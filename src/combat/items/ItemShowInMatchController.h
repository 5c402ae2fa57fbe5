#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Collision2D.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine
class CharacterControllerInMatch;

// An item pickup lying in the arena (the resource "<item id>_Show"): the first fighter that walks into it
// gains one of the item, or power-up energy for an energy item, and the pickup goes.
class ItemShowInMatchController : public engine::Component {
    ENGINE_CLASS_METHODS(ItemShowInMatchController, engine::Component, ENGINE_METHOD(OnTriggerEnter),
                         ENGINE_METHOD(OnCollisionEnter), ENGINE_METHOD(OnTriggerEnter2D),
                         ENGINE_METHOD(OnCollisionEnter2D))

public:
    static constexpr const char* kTemplateSuffix = "_Show";
    static constexpr const char* kEnergyWord = "energy";

    std::string itemID;

    // The pickup of that item at the position, with its sound and effect; none when the item has no pickup
    // template (logged).
    static ItemShowInMatchController* SpawnItem(const std::string& itemID, engine::Vector3 position);

    void HitCollider(engine::GameObject* obj);

    void OnTriggerEnter(engine::Collider* other);
    void OnCollisionEnter(engine::Collision& collision);
    void OnTriggerEnter2D(engine::Collider2D* other);
    void OnCollisionEnter2D(engine::Collision2D& collision);

private:
    void GiveItem(CharacterControllerInMatch& fighter);
    void GiveEnergy(CharacterControllerInMatch& fighter);
    bool taken_ = false;
};
