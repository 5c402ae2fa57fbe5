// The fighter's items and passing effects: holding and throwing an item, the rocket's lock, the heal, the
// shield, the magnet, the target marker and the slowing.
#include <cstdio>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/FighterParts.h"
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

// Holding and throwing.

void CharacterControllerInMatch::HoldItem(const std::string& itemID) {
    FighterParts::HoldItem(*this, itemID, this);
}

void CharacterControllerInMatch::ThrowItem(engine::Vector3 position) {
    FighterParts::ThrowItem(*this, position);
}

void CharacterControllerInMatch::ItemOutHand() {
    doThrowItem(throwItemToPosition);
}

void CharacterControllerInMatch::doThrowItem(engine::Vector3 position) {
    FighterParts::doThrowItem(*this, position);
}

void CharacterControllerInMatch::FinishThrow() {
    FighterParts::FinishThrow(*this);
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
    FighterParts::GetHeal(*this, healPercent);
}

void CharacterControllerInMatch::GetShield(float seconds) {
    FighterParts::GetShield(*this, seconds);
}

void CharacterControllerInMatch::UseMagnet(float seconds) {
    FighterParts::UseMagnet(*this, seconds);
}

void CharacterControllerInMatch::UnUseMagnet() {
    status.UsingMagnet = false;
    ShowAlert("UsingMagnetAlert", false);
}

// The target marker of a rocket.

void CharacterControllerInMatch::LockedTarget(const std::string& alertName) {
    FighterParts::LockedTarget(*this, alertName);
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
