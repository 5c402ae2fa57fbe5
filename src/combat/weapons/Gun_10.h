#pragma once

#include "combat/weapons/GunController.h"

// The three-bullet gun: spawn point 0 along the fighter's facing, 1 turned offerY degrees to the left about
// the vertical axis, 2 as far to the right.
class Gun_10 : public GunController {
    ENGINE_CLASS(Gun_10, GunController)
public:
    static constexpr float kOfferY = 22;
    float offerY = kOfferY;

    void CreatBullet(float randomNumberForCritical, float randomNumberForDodge) override;
};
