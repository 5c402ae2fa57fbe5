#pragma once

#include "combat/weapons/BulletDataController.h"
#include "platform/engine/Component.h"

// The exploding bullet's blast: the bullet's record goes to every collider within its radius.
class Bullet_Explosition_Gun_12 : public engine::Component {
    ENGINE_CLASS(Bullet_Explosition_Gun_12, engine::Component)

public:
    static constexpr float kRadius = 2.34f;
    static constexpr float kLifeSeconds = 1;

    void Explosion(BulletDataController::BulletData& bulletData);
};
