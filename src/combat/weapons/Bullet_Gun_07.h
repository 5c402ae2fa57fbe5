#pragma once

#include "combat/weapons/BulletController.h"

// The piercing bullet: it passes every fighter and zombie, each victim taking less of the shot's damage,
// and stops only at the environment.
class Bullet_Gun_07 : public BulletController {
    ENGINE_CLASS(Bullet_Gun_07, BulletController)

public:
    // No victim takes less than this.
    static constexpr float kLeastDamage = 5;

    int enemiesThrough = 0;
    float percentDecreaseDamageAfterThroughEnemy = 30;
    BulletDataController::BulletData firstBulletData;

    void SetAndStart(const BulletShot& shot, BulletPool* gun) override;
    void HideBullet() override;
    void HitCollider(engine::GameObject* obj) override;
    void DestroyWhenHit(engine::GameObject* obj) override;
};
