/*
 * Flies one bullet from the moment its pool starts it until something stops it or its time runs
 * out. Physics steps push it forward, a slower repeating call finds a target and turns towards it,
 * and contacts pass its hit record on. isSet gates movement, homing and contacts: SetAndStart
 * raises it and HideBullet drops it, after which the object goes back to the pool for another
 * shot.
 */
#include "combat/weapons/BulletController.h"

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/BulletPool.h"
#include "combat/weapons/BulletTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

using engine::GameObject;
using engine::Vector3;

namespace {

bool MatchIsOver() {
    return Battle::Over();
}

}  // namespace

void BulletController::Awake() {
    rb = gameObject()->GetComponent<engine::Rigidbody>();
    // The repeating call is set up once per object, not per shot, so its beat does not line up
    // with the moment of firing.
    InvokeRepeating("OnUpdate", kUpdatePeriod, kUpdatePeriod);
}

void BulletController::SetAndStart(const BulletShot& values, BulletPool* gun) {
    shot = values;
    usingMagnet = values.usingMagnet;
    gunController = gun;
    // MoveSpeed is not part of the shot, so the record keeps the speed it already has.
    bulletData.PlayerShotID = values.PlayerShotID;
    bulletData.PlayerTeam = values.PlayerTeam;
    bulletData.Damage = values.Damage;
    bulletData.Accuracy = values.Accuracy;
    bulletData.Critical = values.Critical;
    bulletData.RandomNumberForCritical = values.RandomNumberForCritical;
    bulletData.RandomNumberForDodge = values.RandomNumberForDodge;
    // Only one hide timer may be pending, or an older one would cut this shot short.
    CancelInvoke("HideBullet");
    Invoke("HideBullet", timeToDestroy);
    isSet = true;
}

void BulletController::FixedUpdate() {
    if (!isSet) return;
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    float step = world().time().deltaTime * bulletData.MoveSpeed;
    body->MovePosition(body->position() + transform()->forward() * step);
}

void BulletController::OnUpdate() {
    if (MatchIsOver()) {
        world().Destroy(gameObject());
        return;
    }
    if (!isSet || reachTheTarget) return;
    if (GameObject* target = playerTarget.get()) {
        Vector3 at = target->transform()->position();
        // Aiming at the bullet's own height turns it only sideways, and the distance below ignores
        // height too.
        Vector3 aim{at.x, transform()->position().y, at.z};
        transform()->LookAt(aim);
        // From the next call on, homing and the search stop and only FixedUpdate carries the
        // bullet on, straight ahead.
        if ((aim - transform()->position()).magnitude() < kReachTheTarget) reachTheTarget = true;
    }
    // One frame's travel on top of the physics steps' movement.
    transform()->set_position(transform()->position() +
                              transform()->forward() * (world().time().deltaTime * bulletData.MoveSpeed));
    CheckNearestEnemy();
}

void BulletController::CheckNearestEnemy() {
    // A target once found is not traded for a nearer one; ReturnBullet clears it before the next
    // shot.
    if (!usingMagnet || playerTarget) return;
    Vector3 here = transform()->position();
    float nearest = 100000;
    GameObject* best = nullptr;
    for (engine::Collider* c : engine::Physics::Of(world()).OverlapSphere(here, kMagnetRadius)) {
        GameObject* obj = c->gameObject();
        CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj);
        bool enemy = fighter
                         ? !BulletTargets::IsFriend(*fighter, bulletData.PlayerShotID, bulletData.PlayerTeam)
                         : BulletTargets::IsZombie(obj);
        if (!enemy) continue;
        float d = (obj->transform()->position() - here).magnitude();
        if (d < nearest) {
            nearest = d;
            best = obj;
        }
    }
    playerTarget = best;
}

void BulletController::OnTriggerEnter(engine::Collider* other) {
    Contact(other ? other->gameObject() : nullptr);
}

void BulletController::OnCollisionEnter(engine::Collision& collision) {
    Contact(collision.gameObject);
}

void BulletController::Contact(GameObject* obj) {
    if (!isSet || !obj) return;
    HitCollider(obj);
}

void BulletController::HitCollider(GameObject* obj) {
    if (MatchIsOver()) {
        HideBullet();
        return;
    }
    // The record goes out before the bullet can be hidden, and also to friends and shielded
    // fighters, whom the bullet then passes; what they do with it is up to the receiver.
    BulletDataController::SendHit(obj, bulletData);
    DestroyWhenHit(obj);
}

void BulletController::DestroyWhenHit(GameObject* obj) {
    if (!BulletTargets::IsSolid(obj)) return;
    if (CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj)) {
        if (BulletTargets::IsFriend(*fighter, bulletData.PlayerShotID, bulletData.PlayerTeam) ||
            fighter->status.UsingShield)
            return;
    }
    HideBullet();
}

void BulletController::HideBullet() {
    isSet = false;
    CancelInvoke("HideBullet");
    if (BulletPool* gun = gunController.get()) {
        gun->ReturnBullet(this);
    } else {
        world().Destroy(gameObject());
    }
}
