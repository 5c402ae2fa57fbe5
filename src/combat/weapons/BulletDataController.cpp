/*
 * Delivers hit records as messages and works out the attack's rolls and the damage that follows
 * from them.
 */
#include "combat/weapons/BulletDataController.h"

#include "platform/engine/GameObject.h"

void BulletDataController::SendHit(engine::GameObject* target, BulletData& record) {
    if (target) target->SendMessage(kHitMessage, record);
}

void BulletDataController::RollNumbers(BulletData& record, engine::Random& random) {
    record.RandomNumberForCritical = random.Range(0.0f, 100.0f);
    record.RandomNumberForDodge = random.Range(0.0f, 100.0f);
}

float BulletDataController::DamageAfterRolls(const BulletData& record, float receiverDodge) {
    float damage = record.Damage;
    // Damage 40 that is both critical and dodged goes to 80, then back to 40.
    if (IsCritical(record)) damage *= 2;
    if (IsDodged(record, receiverDodge)) damage /= 2;
    return damage;
}
