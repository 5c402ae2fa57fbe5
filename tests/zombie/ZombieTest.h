#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/Battle.h"
#include "combat/weapons/BulletTargets.h"
#include "core/backend/AssetBundleManager.h"
#include "match/controller/MatchTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progression/ProgressionTest.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieDataController.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieMatchDataController.h"
#include "zombie/ZombieResources.h"
#include "zombie/ZombieTemplates.h"
#include "zombie/ZombieUIMatchController.h"

namespace zombietest {

using Fighter = CharacterControllerInMatch;
using Level = ZombieMatchDataController::BaseData::LevelData;
using Detail = Level::DetailData;
using Wave = Detail::ZombieWave;
using Batch = Wave::Sequence;
using Mode = ZombieMatchDataController::DifficultMode;
using Status = Battle::Status;

// Half a frame and more of slack around the times of the timelines.
constexpr float kSlack = 0.05f;
// A zombie rises out of the ground for its "Spawn" clip and takes no hit before (the shared template's).
constexpr float kRise = 1.5f;

// A batch of `amount` zombies of `id` at level 1, `time` seconds into its wave.
inline Batch MakeBatch(const std::string& id, int amount, float time = 0) {
    Batch b;
    b.ZombieID = id;
    b.Amount = amount;
    b.Time = time;
    return b;
}

inline Wave MakeWave(std::vector<Batch> batches) {
    Wave w;
    w.ListSequence = std::move(batches);
    return w;
}

// A logged-in device made ready for zombie matches: the PvP match world (fighters, gun, tables, record), the
// zombie mode's templates and level scenes, a level table of one City level whose three difficulties play
// `waves`, and the zombie kinds "Zombie_01" (100 health, armour 100) and "Zombie_02" as templates of the
// bundle "Zombie".
class ZombieMatchTest : public progressiontest::ProgressionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Login());
        matchtest::PrepareMatchWorld(world(), told, "Player_01");
        ZombieResources::Register(world().resources(), true);
        AssetBundleManager::Instance()->useLocalAssets = true;
        for (const char* id : {"Zombie_01", "Zombie_02"}) {
            world().resources().RegisterTemplate(id, [id](engine::World& w) {
                return ZombieTemplates::Build(w, nlohmann::ordered_json{{"zombieID", id}});
            });
            auto kind = std::make_shared<ZombieDataController::ZombieData>();
            kind->ID = id;
            kind->MaxHealth = kind->CurrentHealth = 100;
            kind->Armor = 100;
            kind->Dodge = 2;
            kind->GoldDrop = {0};
            ZombieDataController::Instance()->baseData.ListZombieData.push_back(kind);
        }
        SetWaves({MakeWave({MakeBatch("Zombie_01", 3)})});
        ZombieMatchController::levelID = "Zombie_Level_City";
        ZombieMatchController::difficultMode = Mode::Easy;
        ZombieMatchController::maxPlayer = 1;
        EnergyDataController::Instance()->dataOnServer.CurrentEnegies = 40;
    }

    // Every difficulty of the level plays these waves.
    void SetWaves(const std::vector<Wave>& waves, int limitTime = 300) {
        auto table = std::make_shared<ZombieMatchDataController::BaseData>();
        auto level = std::make_shared<Level>();
        level->LevelID = "Zombie_Level_City";
        level->LevelName = "The Dead City";
        level->MapID = "Map_Zombie_City";
        for (int i = 0; i < 3; ++i) {
            Detail d;
            d.LimitTime = limitTime;
            d.ListZombieWave = waves;
            level->ListDetailData.push_back(d);
        }
        table->ListLevelData = {level};
        ZombieMatchDataController::Instance()->baseData = table;
    }

    // Loads the level and runs until the ready countdown is over.
    ZombieMatchController* StartMatch() {
        world().LoadScene("Map_Zombie_City");
        Step(2);
        ZombieMatchController* match = ZombieMatchController::Find();
        EXPECT_TRUE(match);
        EXPECT_TRUE(RunUntil([] { return Battle::Started(); }, 30 * 10));
        return match;
    }

    // A shot of `damage` by the fighter with that id, without critical or dodge, once the zombie has risen
    // out of the ground (it takes no hits before).
    void Shoot(ZombieController* zombie, const std::string& shooter, float damage) {
        RunUntil([zombie] { return !zombie->status.isSpawning; }, 60);
        BulletDataController::BulletData hit;
        hit.PlayerShotID = shooter;
        hit.Damage = damage;
        hit.Accuracy = 100;
        hit.RandomNumberForCritical = 50;
        hit.RandomNumberForDodge = 50;
        zombie->gameObject()->SendMessage(BulletDataController::kHitMessage, hit);
    }

    // Kills every living zombie with shots of the player's fighter.
    void KillAll(ZombieMatchController* match) {
        const std::vector<engine::Ref<ZombieController>> living = match->listZombieAlive;
        for (const auto& z : living)
            if (z) Shoot(z.get(), match->characterController->data->ID, 100000);
    }

    matchtest::Told told;
};

}  // namespace zombietest
