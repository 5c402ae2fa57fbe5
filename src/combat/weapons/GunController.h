#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/BulletShot.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "progression/GunDataController.h"

class BulletController;
class BulletPool;
class CharacterControllerInMatch;
class WeaponHolder;

// The gun a fighter holds, the component of the gun's template (named by the gun id): set-up from the gun
// record, the spawn points it fires from, the shot sound, the muzzle flash and one pooled bullet a shot from
// spawn point 0 along the fighter's facing. The variants change the bullets of a shot.
class GunController : public engine::Component {
    ENGINE_CLASS(GunController, engine::Component)
public:
    std::string gunID;
    std::shared_ptr<GunDataController::GunData> gunData;
    std::shared_ptr<GunDataController::GunData> gunDataPowerUp;
    // The direct children of "BulletSpawns", in order.
    std::vector<engine::Ref<engine::GameObject>> bulletSpawns;
    engine::Ref<engine::GameObject> body;
    bool isInMenu = false;
    engine::Ref<engine::GameObject> character;
    engine::Ref<CharacterControllerInMatch> characterController;
    // The fighter that holds it, match fighter or not; none without `character`.
    WeaponHolder* Holder() const;
    engine::AudioClipPtr shootSound;
    std::vector<engine::Vector3> bulletSpawnPositions;
    // The gun's bullets and muzzle flashes, on the gun object.
    engine::Ref<BulletPool> pool;

    virtual void OnAwake();
    virtual void OnStart() {}
    virtual void Set(std::shared_ptr<GunDataController::GunData> gunData, engine::GameObject* character);
    // One shot from the shooter's spawn positions (the gun's own when empty) with the shot's two rolls.
    virtual void Shoot(const std::vector<engine::Vector3>& positions, float randomNumberForCritical,
                       float randomNumberForDodge);
    virtual void EndShoot() {}
    virtual void CreatBullet(float randomNumberForCritical, float randomNumberForDodge);
    void GetSpawnBullet();
    // The power-up record's final damage while the holder's power-up lasts, else the gun record's.
    float ShotDamage() const;
    // What each bullet of a shot carries: the holder's id, team and magnet, the gun's values now, the rolls.
    BulletShot MakeShot(float randomNumberForCritical, float randomNumberForDodge) const;
    // One bullet of the shot from that spawn point, turned by the rotation; none without a holder, a spawn
    // point of that index or a free bullet (logged).
    BulletController* FireFrom(size_t spawnIndex, engine::Quaternion rotation, const BulletShot& shot);
    // The holder's rotation, the gun's own without one.
    engine::Quaternion ShooterRotation() const;

protected:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }

private:
    engine::Quaternion RotationOf(const WeaponHolder* h) const;

    WeaponHolder* holder_ = nullptr;
};
