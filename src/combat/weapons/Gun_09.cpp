/*
 * Fires two bullets from one shot record, so both carry the same rolls.
 */
#include "combat/weapons/Gun_09.h"

void Gun_09::CreatBullet(float randomNumberForCritical, float randomNumberForDodge) {
    const BulletShot shot = MakeShot(randomNumberForCritical, randomNumberForDodge);
    for (size_t spawn : {1u, 2u}) FireFrom(spawn, ShooterRotation(), shot);
}
