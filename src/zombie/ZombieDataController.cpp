/*
 * Reads the zombie records from title data into baseData and hands out one by ID, as listed or
 * grown to a level. The lookups search whatever baseData holds at the call, so the load has to
 * complete before they can see the server's records.
 */
#include "zombie/ZombieDataController.h"

#include <utility>

#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "progression/DataControllerSupport.h"

void ZombieDataController::Awake() {
    engine::Debug::Log(Extension::SerializeObject(baseData));
}

void ZombieDataController::GetAndSetData(Action onComplete, Action onFail) {
    GetBaseDataOnServer(std::move(onComplete), std::move(onFail));
}

void ZombieDataController::GetBaseDataOnServer(Action onComplete, Action onFail) {
    DataControllerSupport::ReadTitleData(this, KEYBASEDATAONSERVER, &ZombieDataController::baseData,
                                         std::move(onComplete), std::move(onFail));
}

std::shared_ptr<ZombieDataController::ZombieData> ZombieDataController::GetZombieDataByID(
    const std::string& zombieID, bool cloneToNewObject) {
    if (zombieID.empty()) return nullptr;
    return DataControllerSupport::FindFirst(
        baseData.ListZombieData, [&](const ZombieData& zombie) { return zombie.ID == zombieID; },
        cloneToNewObject);
}

std::shared_ptr<ZombieDataController::ZombieData> ZombieDataController::GetZombieDataWithLevel(
    const std::string& zombieID, int level) {
    // Asks for a clone because the growth below writes into the record; on the shared one it would
    // pile up with each call.
    std::shared_ptr<ZombieData> zombie = GetZombieDataByID(zombieID, true);
    // An unknown ID gives null; level 1 or lower keeps the base values, CurrentHealth included.
    if (!zombie || level <= 1) return zombie;
    const IncreaseValueEachLevel& growth = baseData.IncreaseValueEachLevel;
    // Level 3 counts two steps: a growth of 10 turns a MaxHealth of 200 into 240.
    const float n = static_cast<float>(level - 1);
    // Linear in the level, in single precision and in this order.
    auto grow = [n](float value, float percent) { return value + ((percent * n) * value) / 100.0f; };
    zombie->MaxHealth = grow(zombie->MaxHealth, growth.MaxHealth);
    zombie->Damage = grow(zombie->Damage, growth.Damage);
    zombie->AttackSpeed = grow(zombie->AttackSpeed, growth.AttackSpeed);
    zombie->MoveSpeed = grow(zombie->MoveSpeed, growth.MoveSpeed);
    zombie->Armor = grow(zombie->Armor, growth.Armor);
    zombie->Dodge = grow(zombie->Dodge, growth.Dodge);
    zombie->EXP = grow(zombie->EXP, growth.EXP);
    // Must follow the growth of MaxHealth, or the zombie would start below full health.
    zombie->CurrentHealth = zombie->MaxHealth;
    for (int& gold : zombie->GoldDrop) {
        if (gold == 0) continue;
        // The cast drops the fraction of the increase: 7 gold at growth 10 and level 3 gains 1.4,
        // so becomes 8.
        gold += static_cast<int>(((growth.Gold * n) * static_cast<float>(gold)) / 100.0f);
    }
    return zombie;
}
