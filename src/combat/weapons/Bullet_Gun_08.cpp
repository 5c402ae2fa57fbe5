/*
 * Slows an enemy on contact and then lets the base bullet deal the ordinary hit.
 */
#include "combat/weapons/Bullet_Gun_08.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/BulletTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Bullet_Gun_08::HitCollider(engine::GameObject* obj) {
    CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj);
    // Returning before the base call means a friend gets no hit record at all, unlike with the
    // plain bullet.
    if (fighter && BulletTargets::IsFriend(*fighter, bulletData.PlayerShotID, bulletData.PlayerTeam)) return;
    float percentKept = 0, seconds = 0;
    if ((fighter || BulletTargets::IsZombie(obj)) && SlowingValues(percentKept, seconds))
        BulletTargets::SlowVictim(obj, percentKept, seconds);
    BulletController::HitCollider(obj);
}

bool Bullet_Gun_08::SlowingValues(float& percentKept, float& seconds) const {
    const std::vector<float>& p = shot.OtherParameters;
    // Written as !(x > 0) so that NaN is refused as well as zero and negatives.
    if (p.size() < 2 || !(p[0] > 0) || !(p[1] > 0)) {
        world().console().Warning(
            "Bullet_Gun_08: the gun's OtherParameters need a speed percent and seconds "
            "above 0; the hit slows nothing");
        return false;
    }
    percentKept = p[0];
    seconds = p[1];
    return true;
}
