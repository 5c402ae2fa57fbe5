// The bot brain's item rules: health, shield, magnet, power-up, bomb and rocket, tried in that order. Each
// rule lowers its count in the bot's record itself; the fighter's item operations spend nothing.
#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/BulletController.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace {
// The bot's first entry of that item when it holds one. The id as a view: lengths are compared first.
ItemDataController::ItemData* Held(const CharacterControllerInMatch& bot, std::string_view itemID) {
    if (!bot.data->ItemsHaving) return nullptr;
    // Only the first entry with the id decides: if its quantity is 0, a later entry with the same
    // id is not looked at.
    for (const auto& item : *bot.data->ItemsHaving)
        if (item && item->ID == itemID) return item->Quantity > 0 ? item.get() : nullptr;
    return nullptr;
}
}  // namespace

// Healing or shielding ends the pass. The magnet never does, so it can go together with a bomb or
// a rocket in one pass.
void CharacterAIController::CheckUsingItems() {
    if (!CanAct()) return;
    if (UseHealth() || UseShield()) return;
    UseMagnet();
    if (UsePowerUp() || UseBomb()) return;
    UseRocket();
}

void CharacterAIController::SetIsUsingItemToFalse() {
    isUsingItem = false;
}

void CharacterAIController::LockItemUse(float minSeconds, float maxSeconds) {
    // The caller sets isUsingItem; this only schedules its release. Bomb and rocket share the
    // flag, so a thrown bomb holds back rockets too. The cancel keeps an older timer from
    // releasing a newer lock.
    CancelInvoke("SetIsUsingItemToFalse");
    Invoke("SetIsUsingItemToFalse", world().random().Range(minSeconds, maxSeconds));
}

bool CharacterAIController::UseHealth() {
    const auto& me = *characterController->data;
    ItemDataController::ItemData* item = Held(*characterController, kHealth);
    // Half counts as low: with a maximum of 100 the bot heals at 50 but not at 51.
    if (!item || me.CurrentHealth > me.MaxHealth / 2) return false;
    characterController->GetHeal(-1);
    --item->Quantity;
    return true;
}

bool CharacterAIController::BulletOfOthersNear() const {
    const std::string& me = characterController->data->ID;
    for (engine::Collider* c :
         engine::Physics::Of(world()).OverlapSphere(transform()->position(), kShieldBulletRadius)) {
        const BulletController* bullet =
            c && c->gameObject() ? c->gameObject()->GetComponent<BulletController>() : nullptr;
        // Compares the shooter's id, not the team, so a teammate's bullet raises the shield as
        // well.
        if (bullet && bullet->bulletData.PlayerShotID != me) return true;
    }
    return false;
}

bool CharacterAIController::UseShield() {
    ItemDataController::ItemData* item = Held(*characterController, kShield);
    if (!item || !BulletOfOthersNear()) return false;
    characterController->GetShield(-1);
    --item->Quantity;
    return true;
}

void CharacterAIController::UseMagnet() {
    ItemDataController::ItemData* item = Held(*characterController, kMagnet);
    // A magnet already running blocks the next, so a second one is not spent meanwhile.
    if (!item || !target || !isStartAttack || characterController->status.UsingMagnet) return;
    characterController->UseMagnet(-1);
    --item->Quantity;
}

bool CharacterAIController::UsePowerUp() {
    const auto& me = *characterController->data;
    if (me.CurrentEnergy < me.MaxEnergyToPowerUp || !target) return false;
    // Stops the pass only when a power-up is already running at full energy. Starting one answers
    // false, so the bomb and rocket rules still get their turn.
    if (characterController->status.UsingPowerUp) return true;
    characterController->PowerUp();
    return false;
}

bool CharacterAIController::UseBomb() {
    ItemDataController::ItemData* item = Held(*characterController, kBomb);
    if (!item || isUsingItem) return false;
    // Reached with the lock off, for instance after ThrowBombAtTarget found no target and left the
    // bomb in hand.
    if (characterController->status.HoldingItem) {
        if (!target) {
            isUsingItem = false;
        } else {
            characterController->ThrowItem(target->transform()->position());
            --item->Quantity;
            LockItemUse(kBombLockMin, kBombLockMax);
        }
        return true;
    }
    if (!target || !isStartAttack) return false;
    // Set before the wait, so that a check falling within the hold starts neither a second bomb
    // nor a rocket.
    isUsingItem = true;
    characterController->HoldItem(kBomb);
    Extension::WaitAndDo(
        world().random().Range(kBombHoldMin, kBombHoldMax), [this] { ThrowBombAtTarget(); }, this);
    return true;
}

void CharacterAIController::ThrowBombAtTarget() {
    // The target may be gone after the hold. Nothing is thrown or spent then, and the released
    // lock lets a later check try again.
    if (!target) {
        isUsingItem = false;
        return;
    }
    characterController->ThrowItem(target->transform()->position());
    // Looked up again rather than kept from UseBomb, since the record may have changed during the
    // hold.
    if (ItemDataController::ItemData* item = Held(*characterController, kBomb)) --item->Quantity;
    LockItemUse(kBombLockMin, kBombLockMax);
}

void CharacterAIController::UseRocket() {
    ItemDataController::ItemData* item = Held(*characterController, kRocket);
    if (!item || isUsingItem || !target || !isStartAttack) return;
    BulletTargets::LockVictim(target.get(), kRocketLockAlert);
    isUsingItem = true;
    --item->Quantity;
    if (CharacterControllerInMatch* victim = TargetFighter())
        characterController->FireRocket(victim->data->ID);
    // Checks come 1.2 s apart: a lock of 1.1 s is over by the next one, while 1.5 s makes the bot
    // wait for the one after.
    LockItemUse(kRocketLockMin, kRocketLockMax);
}
