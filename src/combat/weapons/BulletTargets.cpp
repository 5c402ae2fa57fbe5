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
    return obj->GetComponent<CharacterControllerInMatch>();
}

bool BulletTargets::IsZombie(const engine::GameObject* obj) {
    return obj && obj->CompareTag(kZombieTag);
}

bool BulletTargets::IsFriend(const CharacterControllerInMatch& fighter, const std::string& shooterID,
                             int team) {
    return fighter.data.ID == shooterID || fighter.data.Team == team;
}

bool BulletTargets::IsEnvironment(const engine::GameObject* obj) {
    if (!obj) return false;
    int environmentLayer = engine::Layers::NameToLayer(kEnvironment);
    return (environmentLayer >= 0 && obj->layer() == environmentLayer) || obj->CompareTag(kEnvironment);
}

bool BulletTargets::IsSolid(const engine::GameObject* obj) {
    return IsEnvironment(obj) || (obj && (obj->CompareTag(kPlayerTag) || obj->CompareTag(kZombieTag)));
}

void BulletTargets::HitVictim(engine::GameObject* victim, float damage, const std::string& hitByPlayerID,
                              bool playGetHitAnimation) {
    BulletTargets& t = Get();
    const GetHit& call = FighterOf(victim) ? t.fighterGetHit : IsZombie(victim) ? t.zombieGetHit : GetHit{};
    if (call) call(victim, damage, hitByPlayerID, playGetHitAnimation);
}

void BulletTargets::SlowVictim(engine::GameObject* victim, float percentKept, float seconds) {
    BulletTargets& t = Get();
    const SlowMovement& call = FighterOf(victim)  ? t.fighterSlowMovement
                               : IsZombie(victim) ? t.zombieSlowMovement
                                                  : SlowMovement{};
    if (call) call(victim, percentKept, seconds);
}

void BulletTargets::UnlockVictim(engine::GameObject* victim, const std::string& alertName) {
    BulletTargets& t = Get();
    const UnlockedTarget& call = FighterOf(victim)  ? t.fighterUnlockedTarget
                                 : IsZombie(victim) ? t.zombieUnlockedTarget
                                                    : UnlockedTarget{};
    if (call) call(victim, alertName);
}

void BulletTargets::LockVictim(engine::GameObject* victim, const std::string& alertName) {
    if (FighterOf(victim)) {
        if (const UnlockedTarget& call = Get().fighterLockedTarget) call(victim, alertName);
    } else if (victim) {
        std::string alert = alertName;
        victim->SendMessage("LockedTarget", engine::MessageArg(alert));
    }
}
