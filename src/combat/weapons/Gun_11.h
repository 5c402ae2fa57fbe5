#pragma once

#include "combat/weapons/BulletDataController.h"
#include "combat/weapons/GunController.h"
#include "platform/engine/Methods.h"

namespace engine {
class Collider;
}

// The beam gun: while the attack lasts a beam runs from spawn point 0 to what it meets first, within its
// reach; what it meets takes the gun's damage once a tick. A teammate blocks the beam and takes nothing.
// No bullets, no shot sound, no muzzle flash from the pool.
class Gun_11 : public GunController {
    ENGINE_CLASS_METHODS(Gun_11, GunController, ENGINE_METHOD(SendDamage))
public:
    static constexpr const char* kBulletID = "Bullet_11";
    static constexpr float kBeamVolume = 3;

    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::Collider> bulletCollider;
    bool isShooting = false;
    engine::Ref<engine::GameObject> maxEndPoint;
    engine::Ref<engine::GameObject> endPoint;
    engine::Ref<engine::GameObject> muzzleSplashStart;
    engine::Ref<engine::GameObject> muzzleSplashEnd;
    float maxDistance = 0;
    engine::Ref<engine::GameObject> target;
    bool isHit = false;
    BulletDataController::BulletData bulletData;

    void OnAwake() override;
    void OnStart() override;
    void Shoot(const std::vector<engine::Vector3>& positions, float randomNumberForCritical,
               float randomNumberForDodge) override;
    void EndShoot() override;
    // SendDamage now and every tick of the gun record's OtherParameters[0] seconds; a missing or non-positive
    // tick is logged and the beam deals nothing.
    void StartSendDamage();
    void StopSendDamage();
    void SendDamage();

protected:
    void Update() override;

private:
    void ShowBeam(bool on);
    // Where the beam ends this frame and what it touches there.
    void TraceBeam();
};
