#pragma once

#include <memory>
#include <string>

#include "combat/weapons/BulletDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"
#include "zombie/ZombieDataController.h"

// A zombie of the zombie match: its design record at its level, its health, the hits it takes from the
// fighters' weapons (which score for the hitter) and its death, which takes it off the match's living
// zombies. The kinds derive from it.
class ZombieController : public engine::Component {
    ENGINE_CLASS_METHODS(ZombieController, engine::Component, ENGINE_METHOD(HitByPlayerBullet),
                         ENGINE_METHOD(LockedTarget))

public:
    struct Status {
        bool isCanAttack = true;
        bool isAttacking = false;
        bool reachedTarget = false;
        bool gettingHit = false;
        bool dead = false;
        bool isSpawning = false;
        bool isSlowingMovement = false;
        bool isJumping = false;
    };

    static constexpr const char* kTag = "Zombie";
    static constexpr const char* kLayerName = "Zombie";
    static constexpr int kLayer = 10;
    // A dead zombie lies this long, then sinks for the second span and is gone.
    static constexpr float kLieSeconds = 3;
    static constexpr float kSinkSeconds = 2;
    static constexpr float kGoldDropHeight = 4;

    // Set on the template.
    std::string zombieID = "Zombie_01";
    bool lockWhenGetHit = true;
    bool adjustHealthByPlayerAmount = false;

    std::shared_ptr<ZombieDataController::ZombieData> data;
    int level = 0;
    Status status;
    std::string lastHitByPlayerID;
    float offerMoveSpeed = 1;

    // The design record grown to `level`, and its health by the number of fighters when the template asks.
    virtual void SetDataByLevel(int level);
    // A weapon's hit: the armour takes its share, the rest scores for the hitter and is lost from the health.
    virtual void GetHit(float damage, const std::string& hitByPlayerID, bool playGetHitAnimation);
    // A bullet's or swing's record: its critical and dodge rolls, then GetHit.
    virtual void HitByPlayerBullet(BulletDataController::BulletData& bulletData);
    virtual void ChangeHealth(float healthChanged);
    virtual void Dead();
    virtual void DropGold(engine::Vector3 position);
    virtual void SlowMovement(float percentSlow, float time);
    virtual void LockedTarget(const std::string& alertName);
    virtual void UnlockedTarget(const std::string& alertName);

    // The fighters' weapons reach the zombies of the current world through these handlers.
    static void ListenToWeapons();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LeaveTheLiving();
};
