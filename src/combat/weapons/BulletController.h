#pragma once

#include <string>

#include "combat/weapons/BulletDataController.h"
#include "combat/weapons/BulletShot.h"
#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Rigidbody.h"

class BulletPool;
namespace engine {
class Collider;
}

// A pooled bullet: it flies straight along its forward at its record's speed each physics step, may home on
// an enemy while its shooter's magnet was on, and hands its hit record to what it touches.
class BulletController : public engine::Component {
    ENGINE_CLASS_METHODS(BulletController, engine::Component, ENGINE_METHOD(OnUpdate),
                         ENGINE_METHOD(HideBullet), ENGINE_METHOD(OnTriggerEnter),
                         ENGINE_METHOD(OnCollisionEnter))

public:
    // Life of a shot.
    static constexpr float kTimeToDestroy = 0.7f;
    // Homing and the magnet search run this often, not every frame.
    static constexpr float kUpdatePeriod = 0.2f;
    static constexpr float kMagnetRadius = 4;
    static constexpr float kReachTheTarget = 0.2f;

    BulletDataController::BulletData bulletData;
    // The gun's pool the bullet returns to; none once the gun is gone.
    engine::Ref<BulletPool> gunController;
    // The shot's values as the gun had them when it fired.
    BulletShot shot;
    bool usingMagnet = false;
    engine::Ref<engine::GameObject> playerTarget;
    float timeToDestroy = kTimeToDestroy;
    bool reachTheTarget = false;
    engine::Ref<engine::Rigidbody> rb;
    bool isSet = false;

    virtual void OnUpdate();
    virtual void SetAndStart(const BulletShot& shot, BulletPool* gun);
    virtual void HideBullet();
    virtual void CheckNearestEnemy();
    virtual void HitCollider(engine::GameObject* obj);
    virtual void DestroyWhenHit(engine::GameObject* obj);

    void OnTriggerEnter(engine::Collider* other);
    void OnCollisionEnter(engine::Collision& collision);

protected:
    void Awake() override;
    void FixedUpdate() override;
    // A contact of this step, unless the bullet is no longer in flight: a bullet hidden by one hit takes no
    // more contacts of that step.
    void Contact(engine::GameObject* obj);
};
