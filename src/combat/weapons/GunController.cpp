#include "combat/weapons/GunController.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/Extension.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

void GunController::OnAwake() {
    GetSpawnBullet();
}

void GunController::GetSpawnBullet() {
    body = Extension::GetChildByName(gameObject(), "Body", true);
    bulletSpawns.clear();
    engine::GameObject* spawns = Extension::GetChildByName(gameObject(), "BulletSpawns", true);
    if (!spawns) return;
    engine::Transform* root = spawns->transform();
    for (int i = 0; i < root->childCount(); ++i) bulletSpawns.emplace_back(root->GetChild(i)->gameObject());
}

void GunController::Set(std::shared_ptr<GunDataController::GunData> data, engine::GameObject* holder) {
    gunData = std::move(data);
    if (!gunData) return;
    gunID = gunData->ID;
    gunDataPowerUp = GunDataController::Instance()->GetDataPowerUp(gunData, -1);
    character = holder;
    characterController = holder ? holder->GetComponent<CharacterControllerInMatch>() : nullptr;
    shootSound = engine::AudioClip::Load(world(), "Audio/Sounds/GunShoot/snd_" + gunID);
    GetSpawnBullet();
}

void GunController::Shoot(const std::vector<engine::Vector3>& positions, float randomNumberForCritical,
                          float randomNumberForDodge) {
    bulletSpawnPositions = positions;
    if (bulletSpawnPositions.empty())
        for (const auto& spawn : bulletSpawns)
            if (spawn) bulletSpawnPositions.push_back(spawn->transform()->position());
    if (characterController) characterController->PlaySound(shootSound, 1);
    CreatBullet(randomNumberForCritical, randomNumberForDodge);
}

void GunController::CreatBullet(float, float) {}

float GunController::ShotDamage() const {
    const bool poweredUp = characterController && characterController->status.UsingPowerUp;
    const auto& record = poweredUp && gunDataPowerUp ? gunDataPowerUp : gunData;
    return record ? record->Damage.Final : 0;
}
