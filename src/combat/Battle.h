#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Master.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldLocal.h"
#include "progression/RewardDataController.h"
#include "progression/TutorialDataController.h"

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
    // What the screens call the kind of battle being played ("FreeKilling", "Zombie"); "" for none.
    virtual std::string ModeName() const {
        return "";
    }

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

    // What stands on the ground for the own fighter to reach or fell, besides the fighters.
    struct FieldObject {
        enum class Kind { Place, Target, Foe };
        Kind kind = Kind::Place;  // a place to reach, a target that stands still, a foe that moves
        engine::GameObject* object = nullptr;
        std::string name;  // the object's, or its kind's
        float health = 0, maxHealth = 0;
        bool down = false;  // felled, not gone yet
    };
    // Those shown now, in the battle's order.
    virtual std::vector<FieldObject> FieldObjects() const {
        return {};
    }
    // Where the play happens when it is a small part of the ground: every place and target the battle
    // shows, now or later. Empty where the whole ground is played.
    virtual std::vector<engine::Vector3> PlayPoints() const {
        return {};
    }

    // What the battle asks of the own fighter now.
    struct Objective {
        // The tutorial that teaches it; none where the battle's own words say it.
        TutorialDataController::TutorialID lesson = TutorialDataController::TutorialID::None;
        std::string words;
        // The place or target it sends the fighter to while that stands, and how to call it: a word
        // ("location", "target", "the item") with its place in a row (2 of 3; 0 outside a row), else its
        // name.
        engine::GameObject* place = nullptr;
        std::string placeName;
        int index = 0, count = 0;
        // It sends the fighter somewhere: once `place` is none, that is done.
        bool hasPlace = false;
        // The item it asks to use ("Item_Bomb"); "" for none.
        std::string item;
    };
    // None where the battle asks nothing in particular.
    virtual std::optional<Objective> CurrentObjective() const {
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

    // The end.
    // A battle played on a level of a level table (the zombie levels): what its results, card bonus,
    // in-match settings and replay show and use.
    struct PlayedLevel {
        std::string levelID;
        std::string levelName;
        std::string mapID;
        std::string difficultyName;
        int teamSize = 1;
        // What playing it again costs.
        int energy = 0;
        RewardDataController::BonusRewardsInMatchOver cards;
    };
    // None for a battle on a map of its own (PvP, training).
    virtual std::optional<PlayedLevel> Level() const {
        return std::nullopt;
    }
    // The battle's own verdict once it is over; none where the results judge by the kills.
    virtual std::optional<bool> Victory() const {
        return std::nullopt;
    }
    // The fighter's 1-based place in the battle's own ranking; 0 for none or where there is no such ranking.
    virtual int PlaceOf(const std::string& characterID) {
        (void)characterID;
        return 0;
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
