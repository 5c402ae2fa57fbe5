/*
 * Runs a continuous beam in place of pooled bullets. Shoot shows the beam and starts the repeating
 * SendDamage. While isShooting holds, Update retraces the beam and leaves what it touches in
 * target, which the next damage tick reads, so tracing runs per frame and damage per tick.
 * EndShoot hides the beam and stops the ticks; Update calls it too when the local player lets go
 * of the attack.
 */
#include "combat/weapons/Gun_11.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/JoystickController.h"
#include "combat/weapons/BulletTargets.h"
#include "combat/weapons/WeaponHolder.h"
#include "core/framework/Extension.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SetActiveIfAny.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

void Gun_11::OnAwake() {
    GunController::OnAwake();
    engine::GameObject* self = gameObject();
    bullet = Extension::GetChildByName(self, "Beam", true);
    maxEndPoint = Extension::GetChildByName(self, "MaxEndPoint", true);
    endPoint = Extension::GetChildByName(self, "EndPoint", true);
    muzzleSplashStart = Extension::GetChildByName(self, "MuzzleSplashStart", true);
    muzzleSplashEnd = Extension::GetChildByName(self, "MuzzleSplashEnd", true);
    bulletCollider = bullet ? bullet->GetComponent<engine::Collider>() : nullptr;
    // Hits come from the Linecast in TraceBeam, so the beam's own collider is switched off.
    if (bulletCollider) bulletCollider->set_enabled(false);
    ShowBeam(false);
    // The reach is measured once from the template's layout: points 10 units apart give a
    // maxDistance of 10. With either point missing it stays 0.
    if (maxEndPoint && muzzleSplashStart)
        maxDistance =
            (maxEndPoint->transform()->position() - muzzleSplashStart->transform()->position()).magnitude();
    else
        engine::Debug::LogWarning(
            "Gun_11: the template lacks MaxEndPoint or MuzzleSplashStart; the beam reaches "
            "nothing");
}

void Gun_11::OnStart() {
    GunController::OnStart();
    WeaponHolder* holder = Holder();
    // In a menu, or without a holder or gun record, bulletData keeps its defaults.
    if (isInMenu || !holder || !gunData) return;
    bulletData.BulletID = kBulletID;
    bulletData.Damage = gunData->Damage.Final;
    bulletData.Accuracy = gunData->Accuracy.Final;
    bulletData.Critical = gunData->Critical.Final;
    bulletData.MoveSpeed = 0;
    bulletData.PlayerShotID = holder->HolderRecord().ID;
    bulletData.PlayerTeam = holder->HolderRecord().Team;
    if (auto* source = bullet ? bullet->GetComponent<engine::AudioSource>() : nullptr)
        source->set_volume(kBeamVolume);
}

void Gun_11::ShowBeam(bool on) {
    engine::SetActiveIfAny(bullet, on);
    engine::SetActiveIfAny(muzzleSplashStart, on);
    engine::SetActiveIfAny(muzzleSplashEnd, on);
}

void Gun_11::Shoot(const std::vector<engine::Vector3>& positions, float randomNumberForCritical,
                   float randomNumberForDodge) {
    // Calls during a running beam are ignored, so the first call's rolls hold for the whole beam
    // and the tick timer is not restarted.
    if (isShooting) return;
    bulletSpawnPositions = positions;
    if (bulletSpawnPositions.empty())
        for (const auto& spawn : bulletSpawns)
            if (spawn) bulletSpawnPositions.push_back(spawn->transform()->position());
    isShooting = true;
    ShowBeam(true);
    bulletData.RandomNumberForCritical = randomNumberForCritical;
    bulletData.RandomNumberForDodge = randomNumberForDodge;
    StartSendDamage();
}

void Gun_11::EndShoot() {
    ShowBeam(false);
    isShooting = false;
    StopSendDamage();
}

void Gun_11::StartSendDamage() {
    // Drops a timer still running, so that two never tick side by side.
    CancelInvoke("SendDamage");
    const auto& p = gunData ? gunData->OtherParameters : nullptr;
    // Written as a negated comparison so that a NaN period is refused along with 0 and negatives.
    if (!p || p->empty() || !((*p)[0] > 0)) {
        engine::Debug::LogWarning(
            "Gun_11: the gun " + gunID +
            " has no tick period above 0 in OtherParameters[0]; the beam deals no damage");
        return;
    }
    // The delay of 0 puts the first tick at the start: a period of 0.2 ticks at 0, 0.2, 0.4
    // seconds and so on.
    InvokeRepeating("SendDamage", 0, (*p)[0]);
}

void Gun_11::StopSendDamage() {
    CancelInvoke("SendDamage");
}

void Gun_11::SendDamage() {
    engine::GameObject* hit = target.get();
    // A tick without a target deals nothing, but the timer keeps running for the next one.
    if (!hit || !gunData) return;
    // Read again at each tick, so a change of the gun record reaches a beam already running.
    bulletData.Damage = gunData->Damage.Final;
    BulletDataController::SendHit(hit, bulletData);
}

void Gun_11::Update() {
    if (!isShooting) return;
    WeaponHolder* holder = Holder();
    // The attack button ends the local player's beam only; another fighter's beam lasts until
    // EndShoot is called on it.
    if (holder && holder->HolderIsMine() && !*JoystickController::isPressingAttack) {
        EndShoot();
        return;
    }
    TraceBeam();
}

void Gun_11::TraceBeam() {
    engine::RaycastHit hit;
    const bool touched = !bulletSpawns.empty() && bulletSpawns[0] && maxEndPoint &&
                         engine::Physics::Of(world()).Linecast(bulletSpawns[0]->transform()->position(),
                                                               maxEndPoint->transform()->position(), hit);
    CharacterControllerInMatch* fighter = touched ? BulletTargets::FighterOf(hit.gameObject) : nullptr;
    WeaponHolder* holder = Holder();
    const bool teammate = fighter && holder && fighter->data->Team == holder->HolderRecord().Team;
    // The Linecast reports the first touch, so a teammate shields whoever stands behind, although
    // the beam is then drawn to its full length. With a reach of 10, a touch at 10 counts and one
    // at 10.5 does not.
    isHit = touched && hit.distance <= maxDistance && BulletTargets::IsSolid(hit.gameObject) && !teammate;
    if (isHit) {
        if (endPoint) endPoint->transform()->set_position(hit.point);
        target = hit.gameObject;
    } else {
        if (endPoint && maxEndPoint)
            endPoint->transform()->set_position(maxEndPoint->transform()->position());
        // Cleared so that the next tick does not hit what the beam has left.
        target = nullptr;
    }
    if (muzzleSplashEnd && endPoint)
        muzzleSplashEnd->transform()->set_position(endPoint->transform()->position());
}
