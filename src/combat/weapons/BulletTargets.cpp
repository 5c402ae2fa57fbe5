/*
 * Sorts what a bullet or item meets by tag, layer and component, then passes an effect on to the
 * victim by its kind. Fighters are called directly, while most zombie effects go through handlers
 * kept per world, which Get returns. Each of the victim calls asks FighterOf first and tries its
 * other branch only when that finds none.
 */
#include "combat/weapons/BulletTargets.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"

engine::WorldLocal<BulletTargets> BulletTargets::current_;

BulletTargets& BulletTargets::Get() {
    return *current_;
}

CharacterControllerInMatch* BulletTargets::FighterOf(engine::GameObject* obj) {
    if (!obj || !obj->CompareTag(kPlayerTag)) return nullptr;
    // The tag alone is not enough: an object tagged as a player but without the component yields
    // null here, yet IsSolid still counts it.
    return obj->GetComponent<CharacterControllerInMatch>();
}

bool BulletTargets::IsZombie(const engine::GameObject* obj) {
    return obj && obj->CompareTag(kZombieTag);
}

bool BulletTargets::IsFriend(const CharacterControllerInMatch& fighter, const std::string& shooterID,
                             int team) {
    // Either match is enough, so the shooter is its own friend whatever team the shot carries.
    return fighter.data->ID == shooterID || fighter.data->Team == team;
}

bool BulletTargets::IsEnvironment(const engine::GameObject* obj) {
    if (!obj) return false;
    int environmentLayer = engine::Layers::NameToLayer(kEnvironment);
    // A negative index means there is no layer of that name, and then only the tag decides.
    return (environmentLayer >= 0 && obj->layer() == environmentLayer) || obj->CompareTag(kEnvironment);
}

bool BulletTargets::IsSolid(const engine::GameObject* obj) {
    return IsEnvironment(obj) || (obj && (obj->CompareTag(kPlayerTag) || obj->CompareTag(kZombieTag)));
}

void BulletTargets::HitVictim(engine::GameObject* victim, float damage, const std::string& hitByPlayerID,
                              bool playGetHitAnimation) {
    // The zombie handler is tested before the call because an empty std::function throws when
    // called.
    if (CharacterControllerInMatch* fighter = FighterOf(victim))
        fighter->GetHit(damage, hitByPlayerID, playGetHitAnimation);
    else if (IsZombie(victim) && Get().zombieGetHit)
        Get().zombieGetHit(victim, damage, hitByPlayerID, playGetHitAnimation);
}

void BulletTargets::SlowVictim(engine::GameObject* victim, float percentKept, float seconds) {
    if (CharacterControllerInMatch* fighter = FighterOf(victim))
        fighter->SlowMovement(percentKept, seconds);
    else if (IsZombie(victim) && Get().zombieSlowMovement)
        Get().zombieSlowMovement(victim, percentKept, seconds);
}

void BulletTargets::UnlockVictim(engine::GameObject* victim, const std::string& alertName) {
    if (CharacterControllerInMatch* fighter = FighterOf(victim))
        fighter->UnlockedTarget(alertName);
    else if (IsZombie(victim) && Get().zombieUnlockedTarget)
        Get().zombieUnlockedTarget(victim, alertName);
}

void BulletTargets::LockVictim(engine::GameObject* victim, const std::string& alertName) {
    if (CharacterControllerInMatch* fighter = FighterOf(victim)) {
        fighter->LockedTarget(alertName);
    } else if (victim) {
        // Whatever is not a fighter gets the message, with no check of the zombie tag; it carries
        // a local copy because the caller's name is const.
        std::string alert = alertName;
        victim->SendMessage("LockedTarget", engine::MessageArg(alert));
    }
}
