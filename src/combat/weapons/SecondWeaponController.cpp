/*
 * Turns a swing into a short window in which the wielder's collider is active and its contacts
 * send the weapon's hit record. Set comes first: it binds the holder, fills the fixed part of
 * bulletData and ties the collider's relay to HitCollider. Attack then writes the swing's damage
 * and rolls into bulletData and schedules the collider on and off. Contacts read that shared
 * record, so they carry the values of the latest swing.
 */
#include "combat/weapons/SecondWeaponController.h"

#include <algorithm>
#include <cctype>

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/BulletTargets.h"
#include "combat/weapons/WeaponHolder.h"
#include "core/framework/DetectCollision.h"
#include "core/framework/Extension.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Rigidbody.h"

void SecondWeaponController::Set(std::shared_ptr<SecondWeaponDataController::SecondWeaponData> data,
                                 engine::GameObject* wielder) {
    secondWeaponData = std::move(data);
    // A null record ends the set-up here; id, holder, relay and sound keep what they had.
    if (!secondWeaponData) return;
    secondWeaponID = secondWeaponData->ID;
    secondWeaponDataPowerUp = SecondWeaponDataController::Instance()->GetDataPowerUp(secondWeaponData, -1);
    characterController = wielder ? wielder->GetComponent<CharacterControllerInMatch>() : nullptr;
    character = wielder;
    holder_ = wielder ? wielder->GetComponent<WeaponHolder>() : nullptr;
    WeaponHolder* h = Holder();
    if (h) {
        bulletData.PlayerShotID = h->HolderRecord().ID;
        bulletData.PlayerTeam = h->HolderRecord().Team;
    }
    bulletData.Critical = secondWeaponData->Critical.Final;
    bulletData.Accuracy = secondWeaponData->Accuracy.Final;
    bulletData.PlayHitAnimationWhenHit = true;
    if (h) {
        engine::GameObject* collider = Extension::GetChildByName(wielder, "SecondWeaponCollider", true);
        // Stored in the holder, where EnableCollider and DisableCollider look it up at each swing.
        h->HolderSecondWeaponCollider() = collider;
        // Off until the first swing, so that merely walking into someone deals no blow.
        if (collider) collider->SetActive(false);
        // The relay outlives this weapon; the next weapon's set-up replaces its onHit.
        if (auto* relay = collider ? collider->GetComponent<DetectCollision>() : nullptr)
            relay->onHit = engine::WhileAlive(
                this, [](SecondWeaponController* self, engine::GameObject* obj) { self->HitCollider(obj); });
    }
    // The upper bound is exclusive, hence the + 1: n is 1, 2 or 3.
    const int n = world().random().Range(1, kAttackSounds + 1);
    // The id is matched in lower case, and one without "sword" gets the axe sounds. A sword with n
    // = 2 loads "snd_swordAttack_2".
    const std::string kind = Extension::ToLower(secondWeaponID).find("sword") != std::string::npos
                                 ? "snd_swordAttack_"
                                 : "snd_axeAttack_";
    attackSound =
        engine::AudioClip::Load(world(), "Audio/Sounds/SecondWeaponAttack/" + kind + std::to_string(n));
    RemoveAllRigidbody();
}

void SecondWeaponController::Attack(float randomNumberForCritical, float randomNumberForDodge) {
    WeaponHolder* h = Holder();
    if (h) h->PlaySound(attackSound, 1);
    const bool poweredUp = h && h->HolderPoweredUp();
    // The power-up record is used while the power-up lasts and only if there is one. Just the
    // damage switches; critical and accuracy stay as Set wrote them.
    const auto& record = poweredUp && secondWeaponDataPowerUp ? secondWeaponDataPowerUp : secondWeaponData;
    bulletData.Damage = record ? record->Damage.Final : 0;
    bulletData.RandomNumberForDodge = randomNumberForDodge;
    bulletData.RandomNumberForCritical = randomNumberForCritical;
    // The collider goes on 0.15 seconds into the swing and off at 0.5, a striking window of 0.35
    // seconds.
    Extension::WaitAndDo(
        kEnableColliderSeconds, [this] { EnableCollider(); }, this);
    Extension::WaitAndDo(
        kDisableColliderSeconds, [this] { DisableCollider(); }, this);
    Invoke("DisableCollider", kDisableColliderSeconds);
}

void SecondWeaponController::HitCollider(engine::GameObject* obj) {
    if (!obj) return;
    // Once the battle is over a contact deals nothing and closes the window early.
    if (Battle::Over()) {
        DisableCollider();
        return;
    }
    // Objects that belong to no fighter skip the friend test and are sent the hit.
    if (CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj))
        if (BulletTargets::IsFriend(*fighter, bulletData.PlayerShotID, bulletData.PlayerTeam)) return;
    BulletDataController::SendHit(obj, bulletData);
}

WeaponHolder* SecondWeaponController::Holder() const {
    // holder_ is a plain pointer that cannot tell whether the fighter still exists, so character
    // is tested before it is handed out.
    return character ? holder_ : nullptr;
}

void SecondWeaponController::EnableCollider() {
    if (WeaponHolder* h = Holder(); h && h->HolderSecondWeaponCollider())
        h->HolderSecondWeaponCollider()->SetActive(true);
}

void SecondWeaponController::DisableCollider() {
    if (WeaponHolder* h = Holder(); h && h->HolderSecondWeaponCollider())
        h->HolderSecondWeaponCollider()->SetActive(false);
}

void SecondWeaponController::RemoveAllRigidbody() {
    // Without a current battle the test fails and the bodies are removed; the true below takes in
    // inactive children as well.
    if (const Battle* battle = Battle::Current(world()); battle && battle->WeaponsKeepRigidbodies()) return;
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        world().Destroy(body);
}
