// The fighter's items and passing effects: holding and throwing an item, the rocket's lock, the heal, the
// shield, the magnet, the target marker and the slowing.
#include <cstdio>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/ItemInMatchController.h"
#include "combat/items/ItemRocketController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Extension.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "progression/ItemDataController.h"

namespace {
using Actions = CharacterControllerInMatch::Actions;

constexpr const char* kScaleShow = "ScaleShow";

// `Parameters[0]` of the player's entry of the item when the caller passed -1; a missing or non-positive
// value is logged and none.
bool ItemValue(float given, const char* itemID, const char* what, float& value) {
    if (given != -1) {
        value = given;
        return true;
    }
    auto item = ItemDataController::Instance()->GetItemDataByID(itemID, false);
    if (item && item->Parameters && !item->Parameters->empty() && (*item->Parameters)[0] > 0) {
        value = (*item->Parameters)[0];
        return true;
    }
    engine::Debug::LogWarning(std::string(itemID) + " has no Parameters[0] above 0 for its " + what +
                              "; the item does nothing");
    return false;
}

// "(x, y, z)" with one decimal each.
std::string PointText(engine::Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

void PlayScaleShow(engine::GameObject* go) {
    if (!go) return;
    if (auto* animator = go->GetComponentInChildren<engine::Animator>(true))
        if (animator->HasState(kScaleShow)) animator->Play(kScaleShow, 0);
}
}  // namespace

// Holding and throwing.

void CharacterControllerInMatch::HoldItem(const std::string& itemID) {
    if (weaponRoot.Root) weaponRoot.Root->SetActive(false);
    engine::GameObject* held = nullptr;
    if (itemRoot) {
        Extension::ClearAllChilds(itemRoot);
        itemRoot->SetActive(true);
        held = Extension::AddChild(itemRoot, world().LoadTemplate(itemID));
    }
    if (auto* item = held ? held->GetComponent<ItemInMatchController>() : nullptr) {
        item->player = this;
        item->itemID = itemID;
    } else {
        engine::Debug::LogWarning("HoldItem: no item object \"" + itemID + "\" for the hand of \"" +
                                  data->ID + "\"");
    }
    PlayAnimation("Upper-Idle-ThrowItem", 1, true, false, 0, nullptr);
    status.HoldingItem = true;
    status.HoldingItemID = itemID;
    status.SecondWeaponAttacking = false;
    status.GunShooting = false;
    holdingItemGO = held;
}

void CharacterControllerInMatch::ThrowItem(engine::Vector3 position) {
    if (action == Actions::Dead || MatchOver() || status.Respawning) return;
    status.ThrowingItem = true;
    status.HoldingItem = false;
    throwItemToPosition = position;
    PlayAnimation("Upper-Throw-ThrowItem", 1, true, false, 0, nullptr);
    Extension::WaitAndDo(
        kItemOutHandSeconds, [this] { ItemOutHand(); }, this);
    Extension::WaitAndDo(
        kFinishThrowSeconds, [this] { FinishThrow(); }, this);
}

void CharacterControllerInMatch::ItemOutHand() {
    doThrowItem(throwItemToPosition);
}

void CharacterControllerInMatch::doThrowItem(engine::Vector3 position) {
    if (action == Actions::Dead || MatchOver() || status.Respawning) return;
    engine::Debug::Log("Throw Item: " + PointText(position));
    PlaySound("snd_throwItem", 1);
    engine::GameObject* held = holdingItemGO.get();
    if (!held) return;
    held->transform()->SetParent(nullptr);
    if (auto* item = held->GetComponent<ItemInMatchController>()) item->Throw(position);
    holdingItemGO = nullptr;
}

void CharacterControllerInMatch::FinishThrow() {
    status.ThrowingItem = false;
    status.HoldingItem = false;
    if (weaponRoot.Root) weaponRoot.Root->SetActive(true);
    if (itemRoot) itemRoot->SetActive(false);
    Idle(true);
}

// Rockets: the lock now, the rocket two seconds later.

void CharacterControllerInMatch::FireRocket(engine::GameObject* target) {
    ItemRocketController::LockAndFire(target, this);
}

void CharacterControllerInMatch::FireRocket(const std::string& targetPlayerID) {
    ItemRocketController::LockAndFire(targetPlayerID, this);
}

// Heal, shield, magnet.

void CharacterControllerInMatch::GetHeal(float healPercent) {
    float percent = 0;
    if (!ItemValue(healPercent, "Item_Health", "heal percent", percent)) return;
    // The player's own maximum for every fighter healed; the fighter's own maximum caps it.
    const float maxHealth = CharacterDataController::Instance()->currentCharacterDataInMatch->MaxHealth;
    ChangeHealth(percent / 100 * maxHealth + data->CurrentHealth);
    if (effectRoot) EffectController::CreateEffect("Eff_Heal", {}, effectRoot, 1, kHealEffectSeconds);
    PlaySound("snd_heal", 1.5f);
}

void CharacterControllerInMatch::GetShield(float seconds) {
    float time = 0;
    if (!ItemValue(seconds, "Item_Shield", "shield seconds", time)) return;
    status.UsingShield = true;
    if (effectRoot) PlayScaleShow(EffectController::CreateEffect("Eff_Shield", {}, effectRoot, 1, time));
    PlaySound("snd_shield", 1.5f);
    // Real time: a changed time scale neither shortens nor stretches the shield.
    Extension::WaitAndDo(
        time, [this] { status.UsingShield = false; }, this, true);
}

void CharacterControllerInMatch::UseMagnet(float seconds) {
    float time = 0;
    if (!ItemValue(seconds, "Item_Magnet", "magnet seconds", time)) return;
    if (alertRoot) alertRoot->SetActive(true);
    status.UsingMagnet = true;
    ShowAlert("UsingMagnetAlert", true);
    CancelInvoke("UnUseMagnet");
    Invoke("UnUseMagnet", time);
}

void CharacterControllerInMatch::UnUseMagnet() {
    status.UsingMagnet = false;
    ShowAlert("UsingMagnetAlert", false);
}

// The target marker of a rocket.

void CharacterControllerInMatch::LockedTarget(const std::string& alertName) {
    PlaySound("snd_lockedTarget", 1.5f);
    Extension::WaitAndDo(
        kCountdownTargetSeconds, [this] { PlaySound("snd_countdownTarget", 0.6f); }, this);
    if (lockedTarget) {
        lockedTarget->SetActive(true);
        PlayScaleShow(lockedTarget);
    }
    if (alertRoot) alertRoot->SetActive(true);
    if (!alertName.empty()) ShowAlert(alertName, true);
}

void CharacterControllerInMatch::UnlockedTarget(const std::string& alertName) {
    if (lockedTarget) lockedTarget->SetActive(false);
    if (!alertName.empty()) ShowAlert(alertName, false);
}

// Slowing by a hit.

void CharacterControllerInMatch::SlowMovement(float percentSlow, float seconds) {
    offerMoveSpeed = percentSlow / 100;
    if (navMeshAgent) navMeshAgent->speed = data->MoveSpeed * offerMoveSpeed / kAgentSpeedDivisor;
    CancelInvoke("ToNormalMoveSpeed");
    Invoke("ToNormalMoveSpeed", seconds);
    ShowAlert("SlowMovementAlert", true);
    status.IsSlowingMovement = true;
}
