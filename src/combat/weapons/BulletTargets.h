#pragma once

#include <functional>
#include <string>

#include "platform/engine/WorldLocal.h"

namespace engine {
class GameObject;
}
class CharacterControllerInMatch;

// What bullets and items do to the fighters and zombies they meet, and how they tell them apart.
//
// A fighter's own operations (GetHit, SlowMovement, LockedTarget, UnlockedTarget) are called directly. The
// zombie's come with the zombie mode: it sets its handlers here for its world, and a call without a handler
// does nothing.
struct BulletTargets {
    using GetHit = std::function<void(engine::GameObject* victim, float damage,
                                      const std::string& hitByPlayerID, bool playGetHitAnimation)>;
    using SlowMovement = std::function<void(engine::GameObject* victim, float percentKept, float seconds)>;
    using UnlockedTarget = std::function<void(engine::GameObject* victim, const std::string& alertName)>;

    GetHit zombieGetHit;
    SlowMovement zombieSlowMovement;
    UnlockedTarget zombieUnlockedTarget;

    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kZombieTag = "Zombie";
    static constexpr const char* kEnvironment = "Environment";

    // The handlers of the current world.
    static BulletTargets& Get();

    // The fighter of an object tagged "Player"; none for anything else.
    static CharacterControllerInMatch* FighterOf(engine::GameObject* obj);
    static bool IsZombie(const engine::GameObject* obj);
    // The shooter itself or a fighter of the shooter's team.
    static bool IsFriend(const CharacterControllerInMatch& fighter, const std::string& shooterID, int team);
    // The layer or the tag "Environment".
    static bool IsEnvironment(const engine::GameObject* obj);
    // What stops a bullet: the environment, a fighter, a zombie.
    static bool IsSolid(const engine::GameObject* obj);

    // Each victim's own operation by its kind (a fighter or a zombie); anything else is skipped.
    static void HitVictim(engine::GameObject* victim, float damage, const std::string& hitByPlayerID,
                          bool playGetHitAnimation);
    static void SlowVictim(engine::GameObject* victim, float percentKept, float seconds);
    static void UnlockVictim(engine::GameObject* victim, const std::string& alertName);
    // A rocket's lock marker on a fighter (its LockedTarget); a zombie gets the message "LockedTarget".
    static void LockVictim(engine::GameObject* victim, const std::string& alertName);

private:
    static engine::WorldLocal<BulletTargets> current_;
};
