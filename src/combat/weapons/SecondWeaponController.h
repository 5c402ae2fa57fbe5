#pragma once

#include <memory>
#include <string>

#include "combat/weapons/BulletDataController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "progression/SecondWeaponDataController.h"

class CharacterControllerInMatch;
class WeaponHolder;

// A fighter's sword or axe, the component of the weapon's template (named by its id): set-up from the weapon
// record (the hit record's wielder, team, accuracy and critical), the swing sound, each swing's damage and
// rolls. The blow is the wielder's "SecondWeaponCollider", switched on for the striking part of each swing;
// its contact relay hands what it touches to HitCollider.
class SecondWeaponController : public engine::Component {
    ENGINE_CLASS_METHODS(SecondWeaponController, engine::Component, ENGINE_METHOD(DisableCollider))
public:
    std::string secondWeaponID;
    std::shared_ptr<SecondWeaponDataController::SecondWeaponData> secondWeaponData;
    std::shared_ptr<SecondWeaponDataController::SecondWeaponData> secondWeaponDataPowerUp;
    engine::Ref<CharacterControllerInMatch> characterController;
    engine::Ref<engine::GameObject> character;
    // The fighter that wields it, match fighter or not; none without `character`.
    WeaponHolder* Holder() const;
    engine::AudioClipPtr attackSound;
    BulletDataController::BulletData bulletData;

    // The swing sounds of each kind, numbered from 1.
    static constexpr int kAttackSounds = 3;
    // The striking part of a swing, from its start.
    static constexpr float kEnableColliderSeconds = 0.15f;
    static constexpr float kDisableColliderSeconds = 0.5f;

    virtual void Set(std::shared_ptr<SecondWeaponDataController::SecondWeaponData> data,
                     engine::GameObject* character);
    // One swing with its two rolls.
    virtual void Attack(float randomNumberForCritical, float randomNumberForDodge);
    virtual void EndAttack() {}
    virtual void EnableCollider();
    virtual void DisableCollider();
    // A contact of the wielder's collider: the hit record to anything but the wielder and its team.
    void HitCollider(engine::GameObject* obj);
    // Outside a zombie match the weapon carries no rigid bodies.
    void RemoveAllRigidbody();

protected:
    void Awake() override { RemoveAllRigidbody(); }

private:
    WeaponHolder* holder_ = nullptr;
};

class SwordController : public SecondWeaponController {
    ENGINE_CLASS(SwordController, SecondWeaponController)
};

class AxeController : public SecondWeaponController {
    ENGINE_CLASS(AxeController, SecondWeaponController)
};
