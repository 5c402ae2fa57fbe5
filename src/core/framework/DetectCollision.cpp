/*
 * Turns the 3D and 2D collision and trigger callbacks into one path, HitCollider, which receives
 * the other object. It tells the configured listeners first, then the single receiver object, then
 * onHit, and only after that decides whether to destroy its own object.
 */
#include "core/framework/DetectCollision.h"

#include <algorithm>

#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"

using engine::GameObject;

void DetectCollision::HitCollider(GameObject* obj) {
    for (const ConfiguredEvent::Listener& listener : onCollision.listeners) {
        engine::Component* target = listener.target.get();
        if (!target) {
            world().console().Error("DetectCollision: a listener on " + name() +
                                    " has no component as its target");
            // A wrongly set listener is reported and skipped; the ones after it still get the hit.
            continue;
        }
        GameObject* hit = obj;
        target->gameObject()->SendMessage(listener.methodName, engine::MessageArg(hit));
    }
    if (GameObject* receiver = GameObjectReceiveColliderEvent.get()) {
        // The receiver gets both sides of the hit: this object at index 0, the other at index 1.
        std::array<GameObject*, 2> pair{gameObject(), obj};
        receiver->SendMessage(methodName, engine::MessageArg(pair));
    }
    if (onHit) onHit(obj);
    if (isDestroyWhenHitCollider) {
        // An empty list means that any hit destroys this object, even one with a null obj. With a
        // list of just "Ground", a hit on a "Ground" object destroys it and a hit on any other
        // layer does not.
        if (destroyWhenHitThisLayerName.empty()) {
            world().Destroy(gameObject());
        } else if (obj) {
            std::string layer = engine::Layers::LayerToName(obj->layer());
            if (std::find(destroyWhenHitThisLayerName.begin(), destroyWhenHitThisLayerName.end(), layer) !=
                destroyWhenHitThisLayerName.end())
                world().Destroy(gameObject());
        }
    }
}

void DetectCollision::OnCollisionEnter(engine::Collision& collision) {
    HitCollider(collision.gameObject);
}

void DetectCollision::OnTriggerEnter(engine::Collider* other) {
    HitCollider(other ? other->gameObject() : nullptr);
}

void DetectCollision::OnCollisionEnter2D(engine::Collision2D& collision) {
    HitCollider(collision.gameObject);
}

void DetectCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    HitCollider(other ? other->gameObject() : nullptr);
}
