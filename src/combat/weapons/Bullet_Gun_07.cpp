/*
 * Lets a bullet pass through fighters and zombies, lowering the damage in its live record after
 * each enemy and keeping the first record to reckon from and to restore.
 */
#include "combat/weapons/Bullet_Gun_07.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"

void Bullet_Gun_07::SetAndStart(const BulletShot& values, BulletPool* gun) {
    BulletController::SetAndStart(values, gun);
    enemiesThrough = 0;
    // Copied only after the base call has filled the record.
    firstBulletData = Extension::CloneObject(bulletData);
}

void Bullet_Gun_07::HitCollider(engine::GameObject* obj) {
    BulletController::HitCollider(obj);
    if (!isSet) return;  // hidden at the match's end
    if (!obj->CompareTag(BulletTargets::kPlayerTag) && !BulletTargets::IsZombie(obj)) return;
    CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj);
    if (fighter && fighter->data->Team == bulletData.PlayerTeam) return;
    ++enemiesThrough;
    float first = firstBulletData.Damage;
    // The victim has already been hit, so this sets the next one's damage: from 100 it goes to 70,
    // 40, 10, then 5 instead of -20.
    float damage =
        first + (percentDecreaseDamageAfterThroughEnemy * static_cast<float>(enemiesThrough) / -100) * first;
    bulletData.Damage = damage < kLeastDamage ? kLeastDamage : damage;
}

void Bullet_Gun_07::DestroyWhenHit(engine::GameObject* obj) {
    if (BulletTargets::IsEnvironment(obj)) HideBullet();
}

void Bullet_Gun_07::HideBullet() {
    BulletController::HideBullet();
    enemiesThrough = 0;
    bulletData = Extension::CloneObject(firstBulletData);
}
