#include "zombie/ZombieController.h"

#include <algorithm>

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/GoldDropController.h"
#include "combat/weapons/BulletTargets.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/minimap/MapMarker.h"
#include "progression/RewardDataController.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieUIMatchController.h"

namespace {
ZombieController* ZombieOf(engine::GameObject* victim) {
    return victim ? victim->GetComponent<ZombieController>() : nullptr;
}

bool Acts(const ZombieController& z) {
    return !z.status.dead && !z.status.isSpawning && Battle::Started();
}
}  // namespace

void ZombieController::ListenToWeapons() {
    BulletTargets& targets = BulletTargets::Get();
    targets.zombieGetHit = [](engine::GameObject* victim, float damage, const std::string& by, bool animate) {
        if (ZombieController* z = ZombieOf(victim)) z->GetHit(damage, by, animate);
    };
    targets.zombieSlowMovement = [](engine::GameObject* victim, float percentKept, float seconds) {
        if (ZombieController* z = ZombieOf(victim)) z->SlowMovement(percentKept, seconds);
    };
    targets.zombieUnlockedTarget = [](engine::GameObject* victim, const std::string& alertName) {
        if (ZombieController* z = ZombieOf(victim)) z->UnlockedTarget(alertName);
    };
}

void ZombieController::Awake() {
    gameObject()->set_tag(kTag);
    gameObject()->set_layer(kLayer);
    data = ZombieDataController::Instance()->GetZombieDataWithLevel(zombieID, 1);
    if (!data) {
        engine::Debug::LogWarning("Zombie: the design table has no zombie \"" + zombieID +
                                  "\"; it plays with the default values");
        data = std::make_shared<ZombieDataController::ZombieData>();
        data->ID = zombieID;
    }
}

void ZombieController::OnDestroy() {
    LeaveTheLiving();
}

void ZombieController::SetDataByLevel(int newLevel) {
    level = newLevel;
    std::shared_ptr<ZombieDataController::ZombieData> grown =
        ZombieDataController::Instance()->GetZombieDataWithLevel(zombieID, newLevel);
    if (grown) data = grown;
    if (adjustHealthByPlayerAmount) {
        const float percent = ZombieDataController::Instance()->baseData.PercentHealthAdjustByPlayerAmount;
        data->MaxHealth = data->MaxHealth + percent *
                                                static_cast<float>(*ZombieMatchController::maxPlayer - 1) /
                                                100 * data->MaxHealth;
    }
    data->CurrentHealth = data->MaxHealth;
}

void ZombieController::HitByPlayerBullet(BulletDataController::BulletData& bulletData) {
    if (!Acts(*this)) return;
    float damage = bulletData.Damage;
    if (bulletData.RandomNumberForCritical <= bulletData.Critical) damage *= 2;
    if (bulletData.RandomNumberForDodge <= 100 - bulletData.Accuracy + data->Dodge) damage *= 0.5f;
    GetHit(damage, bulletData.PlayerShotID, true);
}

void ZombieController::GetHit(float damage, const std::string& hitByPlayerID, bool playGetHitAnimation) {
    (void)playGetHitAnimation;
    if (!Acts(*this)) return;
    lastHitByPlayerID = hitByPlayerID;
    ZombieMatchController* match = ZombieMatchController::Find();
    CharacterControllerInMatch* hitter = match ? match->GetPlayerByID(hitByPlayerID) : nullptr;
    damage = damage + (data->Armor / -10 / 50) * damage;
    if (hitter && hitter->data && hitter->data->Stats) hitter->data->Stats->Score += static_cast<int>(damage);
    if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) screen->SetListPlayer();
    ChangeHealth(-damage);
}

void ZombieController::ChangeHealth(float healthChanged) {
    data->CurrentHealth += healthChanged;
    if (data->CurrentHealth <= 0) Dead();
}

void ZombieController::Dead() {
    if (status.dead || status.isSpawning || !Battle::Started()) return;
    status.dead = true;
    if (auto* marker = gameObject()->GetComponent<minimap::MapMarker>()) marker->set_enabled(false);
    for (engine::Collider* collider : gameObject()->GetComponents<engine::Collider>())
        collider->set_enabled(false);
    ZombieMatchController* match = ZombieMatchController::Find();
    CharacterControllerInMatch* killer = match ? match->GetPlayerByID(lastHitByPlayerID) : nullptr;
    if (killer && killer->isMine) {
        DropGold(transform()->position());
        RewardDataController* rewards = RewardDataController::Instance();
        rewards->EarnEXP(rewards->GetEXPKilledZombie(data->EXP, level));
    }
    LeaveTheLiving();
    world().Destroy(gameObject(), kLieSeconds + kSinkSeconds);
}

void ZombieController::LeaveTheLiving() {
    ZombieMatchController* match = ZombieMatchController::Find();
    if (!match) return;
    std::erase_if(match->listZombieAlive,
                  [this](const engine::Ref<ZombieController>& z) { return !z || z.get() == this; });
}

void ZombieController::DropGold(engine::Vector3 position) {
    if (data->GoldDrop.empty()) return;
    const int value = data->GoldDrop[static_cast<size_t>(
        world().random().Range(0, static_cast<int>(data->GoldDrop.size())))];
    GoldDropController::DropGold(position + engine::Vector3{0, kGoldDropHeight, 0}, value);
}

void ZombieController::SlowMovement(float percentSlow, float time) {
    (void)time;
    offerMoveSpeed = percentSlow / 100;
    status.isSlowingMovement = true;
}

void ZombieController::LockedTarget(const std::string& alertName) {
    (void)alertName;
}

void ZombieController::UnlockedTarget(const std::string& alertName) {
    (void)alertName;
}
