#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Master.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldLocal.h"

class CharacterControllerInMatch;
namespace engine {
class Component;
class World;
}  // namespace engine

// clang-format off
#define BATTLE_STATUSES(X) \
    X(Ready, 0)            \
    X(Started, 1)          \
    X(Over, 2)
// clang-format on

// What the fighters, bots, items and item buttons ask of the battle they are in. Each mode's scene
// controller implements it and enters itself as it wakes; Current answers it while the game plays that
// mode, so the fighters never ask which mode they are in.
class Battle {
public:
    using Mode = Master::GameMode;
#define BATTLE_ENUM_VALUE(name, value) name = value,
    enum class Status { BATTLE_STATUSES(BATTLE_ENUM_VALUE) };
#undef BATTLE_ENUM_VALUE

    // The running battle's status, one for every mode.
    static engine::WorldLocal<Status> status;
    static std::string_view StatusName(Status status);
    static bool Started() {
        return *status == Status::Started;
    }
    static bool Over() {
        return *status == Status::Over;
    }

    // The battle of the mode being played; none outside a battle, once its controller is gone, or while
    // another mode is played.
    static Battle* Current(engine::World& world);
    // The same in the current world; none without one.
    static Battle* Current();

    virtual ~Battle() = default;

    virtual Mode mode() const = 0;

    // The fighters.
    virtual CharacterControllerInMatch* OwnFighter() const = 0;
    virtual std::vector<CharacterControllerInMatch*> Fighters() const = 0;
    // The first fighter with that record id, or none.
    virtual CharacterControllerInMatch* FighterById(const std::string& characterID) const;
    // The others on the fighter's team, and those on other teams.
    std::vector<CharacterControllerInMatch*> TeammatesOf(const CharacterControllerInMatch& fighter) const;
    std::vector<CharacterControllerInMatch*> EnemiesOf(const CharacterControllerInMatch& fighter) const;
    // A fighter's record was set or changed: the roster's order may change.
    virtual void RosterChanged() {}
    // A kill counts (rewards, feed, scoreboard) in battles that keep a score.
    virtual bool KeepsScore() const {
        return true;
    }

    // The places.
    // Where the dead come back; none when the battle has no such points.
    virtual const std::vector<engine::Vector3>* SpawnPoints() const {
        return nullptr;
    }
    // Where bots walk to when they have no enemy in sight.
    virtual const std::vector<engine::Vector3>* RoamPoints() const {
        return SpawnPoints();
    }
    // The height rockets come down from; none where the map's own point serves.
    virtual std::optional<engine::Vector3> OverheadPoint() const {
        return std::nullopt;
    }

    // The rules.
    // Seconds until a dead fighter comes back; none where the dead stay dead.
    virtual std::optional<float> RespawnSeconds() const {
        return std::nullopt;
    }
    // Fighters without a brain of their own (targets) attack as long as they can.
    virtual bool BrainlessFightersAttack() const {
        return false;
    }
    // Melee weapons keep their bodies (what they hit needs them); else the weapon drops them.
    virtual bool WeaponsKeepRigidbodies() const {
        return false;
    }
    // Head elements follow their fighter on the camera's view; else they stay at the screen's centre.
    virtual bool HeadElementsFollowCamera() const {
        return true;
    }

    // What the fighters and items tell the battle.
    // A fighter controlled here killed another: the battle's feed.
    virtual void EnemyKilled(const std::string& killerID, const std::string& victimID) {
        (void)killerID, (void)victimID;
    }
    // A fighter picked up an item on the ground.
    virtual void ItemPicked() {}
    // The own fighter holds a bomb to throw.
    virtual void BombAimed() {}
    // What a fighter controlled here tells the other devices of a battle played over the network.
    // It has entered the battle.
    virtual void AnnounceFighterJoined(const std::string& characterID) {
        (void)characterID;
    }
    // It killed another: the others' feeds.
    virtual void AnnounceEnemyKilled(const std::string& killerID, const std::string& victimID) {
        (void)killerID, (void)victimID;
    }

protected:
    // The implementing component enters itself as the current battle of its mode.
    void Enter(engine::Component& owner);
};
