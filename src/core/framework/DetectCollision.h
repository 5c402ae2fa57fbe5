#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/framework/ConfiguredEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Collision2D.h"

// The collision relay: every contact or trigger entry of its object's colliders, 3D and 2D, reaches the
// listeners set on it, an optional receiver object, and `onHit`; it may then destroy its own object.
class DetectCollision : public engine::Component {
    ENGINE_CLASS_METHODS(DetectCollision, engine::Component, ENGINE_METHOD(OnCollisionEnter),
                         ENGINE_METHOD(OnTriggerEnter), ENGINE_METHOD(OnCollisionEnter2D),
                         ENGINE_METHOD(OnTriggerEnter2D))

    // Each listener's method gets the hit object (an engine::GameObject*) as its argument.
    ConfiguredEvent onCollision;
    // Gets the message `methodName` with {this object, the hit object} (a std::array<engine::GameObject*,
    // 2>).
    engine::Ref<engine::GameObject> GameObjectReceiveColliderEvent;
    std::string methodName;
    std::function<void(engine::GameObject*)> onHit;
    bool isDestroyWhenHitCollider = false;
    std::vector<std::string> destroyWhenHitThisLayerName;

    void HitCollider(engine::GameObject* obj);

    void OnCollisionEnter(engine::Collision& collision);
    void OnTriggerEnter(engine::Collider* other);
    void OnCollisionEnter2D(engine::Collision2D& collision);
    void OnTriggerEnter2D(engine::Collider2D* other);
};
