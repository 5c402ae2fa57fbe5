#pragma once

#include <string>

#include "combat/weapons/BulletController.h"

// The exploding bullet: whatever would stop a bullet sets off an explosion where it is, the shooter,
// teammates and shielded fighters included, though those the bullet still passes.
class Bullet_Gun_12 : public BulletController {
    ENGINE_CLASS(Bullet_Gun_12, BulletController)

public:
    // The explosion's template (its component is Bullet_Explosition_Gun_12).
    std::string pf_explosion = "Bullet_Explosition_Gun_12";

    void DestroyWhenHit(engine::GameObject* obj) override;
};
