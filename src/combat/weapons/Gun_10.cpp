/*
 * Fires a fan of three bullets from one shot record, so a single pair of rolls covers them.
 */
#include "combat/weapons/Gun_10.h"

#include "platform/engine/Transform.h"

void Gun_10::CreatBullet(float randomNumberForCritical, float randomNumberForDodge) {
    const BulletShot shot = MakeShot(randomNumberForCritical, randomNumberForDodge);
    const engine::Quaternion facing = ShooterRotation();
    const engine::Vector3 euler = facing.eulerAngles();
    FireFrom(0, facing, shot);
    // With a facing of 90 degrees the side bullets leave at 68 and 112.
    FireFrom(1, engine::Quaternion::Euler({euler.x, euler.y - offerY, euler.z}), shot);
    FireFrom(2, engine::Quaternion::Euler({euler.x, euler.y + offerY, euler.z}), shot);
}
