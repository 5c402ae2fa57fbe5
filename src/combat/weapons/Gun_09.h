#pragma once

#include "combat/weapons/GunController.h"

// The two-bullet gun: one bullet from spawn point 1 and one from spawn point 2, both along the fighter's
// facing.
class Gun_09 : public GunController {
    ENGINE_CLASS(Gun_09, GunController)
public:
    void CreatBullet(float randomNumberForCritical, float randomNumberForDodge) override;
};
