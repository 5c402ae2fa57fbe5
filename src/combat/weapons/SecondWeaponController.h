#pragma once

#include <memory>
#include <string>

#include "combat/weapons/BulletDataController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "progression/SecondWeaponDataController.h"

class CharacterControllerInMatch;

// A fighter's sword or axe, the component of the weapon's template (named by its id). This much is what the
// fighter mounts and calls: set-up from the weapon record (the hit record's wielder, team, accuracy and
// critical), the wielder's "SecondWeaponCollider", the swing sound, and each swing's damage and rolls.
class SecondWeaponController : public engine::Component {
    ENGINE_CLASS(SecondWeaponController, engine::Component)
public:
    std::string secondWeaponID;
    std::shared_ptr<SecondWeaponDataController::SecondWeaponData> secondWeaponData;
    std::shared_ptr<SecondWeaponDataController::SecondWeaponData> secondWeaponDataPowerUp;
    engine::Ref<CharacterControllerInMatch> characterController;
    engine::AudioClipPtr attackSound;
    BulletDataController::BulletData bulletData;

    // The swing sounds of each kind, numbered from 1.
    static constexpr int kAttackSounds = 3;

    virtual void Set(std::shared_ptr<SecondWeaponDataController::SecondWeaponData> data,
                     engine::GameObject* character);
    // One swing with its two rolls.
    virtual void Attack(float randomNumberForCritical, float randomNumberForDodge);
    virtual void EndAttack() {}
    virtual void EnableCollider();
    virtual void DisableCollider();
    // Outside a zombie match the weapon carries no rigid bodies.
    void RemoveAllRigidbody();

protected:
    void Awake() override { RemoveAllRigidbody(); }
};

class SwordController : public SecondWeaponController {
    ENGINE_CLASS(SwordController, SecondWeaponController)
};

class AxeController : public SecondWeaponController {
    ENGINE_CLASS(AxeController, SecondWeaponController)
};
