#pragma once

#include "combat/weapons/BulletController.h"

// The slowing bullet: an enemy fighter or a zombie it touches moves slower for a while, a shielded fighter
// too; its own shooter and teammates it passes without a trace.
class Bullet_Gun_08 : public BulletController {
    ENGINE_CLASS(Bullet_Gun_08, BulletController)

public:
    void HitCollider(engine::GameObject* obj) override;

private:
    // The gun's speed percent kept and seconds; false (logged) when either is missing or not positive.
    bool SlowingValues(float& percentKept, float& seconds) const;
};
