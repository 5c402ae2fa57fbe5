/*
 * Fires a gun for its holder. Set binds the gun's record, its holder and its bullet pool; Shoot
 * then plays the sound, shows a flash and calls CreatBullet, which copies the current values into
 * a shot and fires it from the first spawn point. Without a holder the gun can still flash, but
 * FireFrom gives no bullet.
 */
#include "combat/weapons/GunController.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/BulletPool.h"
#include "combat/weapons/WeaponHolder.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

void GunController::OnAwake() {
    GetSpawnBullet();
}

void GunController::GetSpawnBullet() {
    body = Extension::GetChildByName(gameObject(), "Body", true);
    // This runs on awake and again in Set, so the list is cleared to avoid double entries; a
    // spawn's index is its place among the children.
    bulletSpawns.clear();
    engine::GameObject* spawns = Extension::GetChildByName(gameObject(), "BulletSpawns", true);
    if (!spawns) return;
    engine::Transform* root = spawns->transform();
    for (int i = 0; i < root->childCount(); ++i) bulletSpawns.emplace_back(root->GetChild(i)->gameObject());
}

void GunController::Set(std::shared_ptr<GunDataController::GunData> data, engine::GameObject* holder) {
    gunData = std::move(data);
    // Null data clears the gun's record but leaves the earlier holder and pool in place.
    if (!gunData) return;
    gunID = gunData->ID;
    gunDataPowerUp = GunDataController::Instance()->GetDataPowerUp(gunData, -1);
    character = holder;
    characterController = holder ? holder->GetComponent<CharacterControllerInMatch>() : nullptr;
    holder_ = holder ? holder->GetComponent<WeaponHolder>() : nullptr;
    pool = gameObject()->GetComponent<BulletPool>();
    // Setting the gun again reuses the pool component, whose own Set then makes the pools for the
    // new id.
    if (!pool) pool = gameObject()->AddComponent<BulletPool>();
    pool->Set(gunID);
    shootSound = engine::AudioClip::Load(world(), "Audio/Sounds/GunShoot/snd_" + gunID);
    GetSpawnBullet();
}

void GunController::Shoot(const std::vector<engine::Vector3>& positions, float randomNumberForCritical,
                          float randomNumberForDodge) {
    bulletSpawnPositions = positions;
    // Positions passed in win; otherwise they are read from the spawn points. Here they place only
    // the flash, while FireFrom asks the spawn points itself.
    if (bulletSpawnPositions.empty())
        for (const auto& spawn : bulletSpawns)
            if (engine::GameObject* at = spawn.get())
                bulletSpawnPositions.push_back(at->transform()->position());
    WeaponHolder* h = Holder();
    if (h) h->PlaySound(shootSound, 1);
    BulletPool* flashes = pool.get();
    if (flashes && !bulletSpawnPositions.empty())
        flashes->ShowMuzzle(bulletSpawnPositions.front(), RotationOf(h));
    CreatBullet(randomNumberForCritical, randomNumberForDodge);
}

void GunController::CreatBullet(float randomNumberForCritical, float randomNumberForDodge) {
    FireFrom(0, ShooterRotation(), MakeShot(randomNumberForCritical, randomNumberForDodge));
}

engine::Quaternion GunController::ShooterRotation() const {
    return RotationOf(Holder());
}

engine::Quaternion GunController::RotationOf(const WeaponHolder* h) const {
    // Without a holder the gun's own rotation serves.
    return (h ? h->HolderTransform() : transform())->rotation();
}

WeaponHolder* GunController::Holder() const {
    // The component is handed out only while the character reference holds, so callers must expect
    // null.
    return character ? holder_ : nullptr;
}

BulletShot GunController::MakeShot(float randomNumberForCritical, float randomNumberForDodge) const {
    BulletShot shot;
    if (WeaponHolder* h = Holder()) {
        shot.PlayerShotID = h->HolderRecord().ID;
        shot.PlayerTeam = h->HolderRecord().Team;
        shot.usingMagnet = h->HolderUsingMagnet();
    }
    shot.Damage = ShotDamage();
    if (gunData) {
        // Accuracy and critical come from the gun's own record even while the holder is powered
        // up; only the damage changes.
        shot.Accuracy = gunData->Accuracy.Final;
        shot.Critical = gunData->Critical.Final;
        if (gunData->OtherParameters) shot.OtherParameters = *gunData->OtherParameters;
    }
    shot.RandomNumberForCritical = randomNumberForCritical;
    shot.RandomNumberForDodge = randomNumberForDodge;
    return shot;
}

BulletController* GunController::FireFrom(size_t spawnIndex, engine::Quaternion rotation,
                                          const BulletShot& shot) {
    BulletPool* bullets = pool.get();
    if (!Holder() || !bullets) return nullptr;
    engine::GameObject* spawn = spawnIndex < bulletSpawns.size() ? bulletSpawns[spawnIndex].get() : nullptr;
    if (!spawn) {
        engine::Debug::LogWarning("GunController: " + gunID + " has no spawn point " +
                                  std::to_string(spawnIndex) + "; that bullet is not fired");
        return nullptr;
    }
    return bullets->Fire(shot, spawn->transform()->position(), rotation);
}

float GunController::ShotDamage() const {
    const WeaponHolder* h = Holder();
    const bool poweredUp = h && h->HolderPoweredUp();
    // A powered-up holder without a power-up record falls back on the plain one, and with neither
    // the damage is 0.
    const auto& record = poweredUp && gunDataPowerUp ? gunDataPowerUp : gunData;
    return record ? record->Damage.Final : 0;
}
