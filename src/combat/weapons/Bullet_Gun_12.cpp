/*
 * Sets off a blast with the bullet's own record before the usual decision on whether the bullet
 * stops.
 */
#include "combat/weapons/Bullet_Gun_12.h"

#include "combat/weapons/BulletTargets.h"
#include "combat/weapons/Bullet_Explosition_Gun_12.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Bullet_Gun_12::DestroyWhenHit(engine::GameObject* obj) {
    if (BulletTargets::IsSolid(obj)) {
        if (engine::GameObject* blast = world().Instantiate(pf_explosion)) {
            blast->transform()->set_position(transform()->position());
            blast->transform()->set_rotation(engine::Quaternion::identity());
            if (auto* explosion = blast->GetComponent<Bullet_Explosition_Gun_12>())
                explosion->Explosion(bulletData);
        }
    }
    // This comes last because it may send the bullet back to its pool, and the blast needs its
    // position and record.
    BulletController::DestroyWhenHit(obj);
}
