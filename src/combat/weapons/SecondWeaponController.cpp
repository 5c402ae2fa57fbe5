#include "combat/weapons/SecondWeaponController.h"

#include <algorithm>
#include <cctype>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/Extension.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Rigidbody.h"

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void SecondWeaponController::Set(std::shared_ptr<SecondWeaponDataController::SecondWeaponData> data,
                                 engine::GameObject* character) {
    secondWeaponData = std::move(data);
    if (!secondWeaponData) return;
    secondWeaponID = secondWeaponData->ID;
    secondWeaponDataPowerUp = SecondWeaponDataController::Instance()->GetDataPowerUp(secondWeaponData, -1);
    characterController = character ? character->GetComponent<CharacterControllerInMatch>() : nullptr;
    if (characterController) {
        bulletData.PlayerShotID = characterController->data->ID;
        bulletData.PlayerTeam = characterController->data->Team;
    }
    bulletData.Critical = secondWeaponData->Critical.Final;
    bulletData.Accuracy = secondWeaponData->Accuracy.Final;
    bulletData.PlayHitAnimationWhenHit = true;
    if (characterController) {
        engine::GameObject* collider = Extension::GetChildByName(character, "SecondWeaponCollider", true);
        characterController->secondWeaponCollider = collider;
        if (collider) collider->SetActive(false);
    }
    const int n = world().random().Range(1, kAttackSounds + 1);
    const std::string kind =
        Lower(secondWeaponID).find("sword") != std::string::npos ? "snd_swordAttack_" : "snd_axeAttack_";
    attackSound =
        engine::AudioClip::Load(world(), "Audio/Sounds/SecondWeaponAttack/" + kind + std::to_string(n));
    RemoveAllRigidbody();
}

void SecondWeaponController::Attack(float randomNumberForCritical, float randomNumberForDodge) {
    if (characterController) characterController->PlaySound(attackSound, 1);
    const bool poweredUp = characterController && characterController->status.UsingPowerUp;
    const auto& record = poweredUp && secondWeaponDataPowerUp ? secondWeaponDataPowerUp : secondWeaponData;
    bulletData.Damage = record ? record->Damage.Final : 0;
    bulletData.RandomNumberForDodge = randomNumberForDodge;
    bulletData.RandomNumberForCritical = randomNumberForCritical;
}

void SecondWeaponController::EnableCollider() {
    if (characterController && characterController->secondWeaponCollider)
        characterController->secondWeaponCollider->SetActive(true);
}

void SecondWeaponController::DisableCollider() {
    if (characterController && characterController->secondWeaponCollider)
        characterController->secondWeaponCollider->SetActive(false);
}

void SecondWeaponController::RemoveAllRigidbody() {
    // A zombie match keeps them; it comes with the zombie mode.
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        world().Destroy(body);
}
