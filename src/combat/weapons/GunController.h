#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "progression/GunDataController.h"

class CharacterControllerInMatch;

// The gun a fighter holds, the component of the gun's template (named by the gun id). This much is what the
// fighter mounts and calls: set-up from the gun record, the spawn points it fires from, the shot sound and
// the shot's damage; the bullets are the gun's own business.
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
    engine::AudioClipPtr shootSound;
    std::vector<engine::Vector3> bulletSpawnPositions;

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

protected:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
};
