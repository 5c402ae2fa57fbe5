// The wave machine of the zombie match: the zombie templates, the batch sizes by the number of fighters,
// each wave's alert, batches and completion test, and the zombies a summoner raises at a point.
#include <cmath>

#include "core/backend/AssetBundleManager.h"
#include "core/framework/Extension.h"
#include "platform/bundles/Asset.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieDataController.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieUIMatchController.h"

// Rebuilds the id-to-template map that both InitZombie overloads spawn from. An id whose bundle
// entry is missing or is not a template stays out of the map, so one bad id costs its own batches
// and not the match.
void ZombieMatchController::GetZombieTemplates() {
    listZombieTemplate.clear();
    for (const std::string& id :
         ZombieMatchDataController::Instance()->GetZombieIDAtLevel(*levelID, *difficultMode)) {
        bundles::AssetPtr asset = AssetBundleManager::Instance()->GetAssetBundle(kZombieBundle, id);
        if (!asset || !asset->isTemplate() || !asset->templ) {
            engine::Debug::LogError("ZombieMatchController: the bundle \"" + std::string(kZombieBundle) +
                                    "\" has no template for the zombie id \"" + id +
                                    "\"; its batches spawn nothing");
            continue;
        }
        listZombieTemplate[id] = asset->templ;
    }
}

// Scales the batches of the selected difficulty for the number of fighters. The new amounts are
// written into levelData itself, so a second call would scale amounts that are already scaled.
void ZombieMatchController::AdjustZombieAmountByPlayers() {
    const int fighters = static_cast<int>(listPlayer.size());
    const float f = ZombieDataController::Instance()->baseData.PercentAmountByPlayerAmount *
                    static_cast<float>(fighters - 1);
    const auto index = static_cast<size_t>(*difficultMode);
    if (!levelData || index >= levelData->ListDetailData.size()) return;
    for (ZombieWave& wave : levelData->ListDetailData[index].ListZombieWave)
        for (ZombieWave::Sequence& batch : wave.ListSequence) {
            if (batch.Amount < 2) continue;
            // The product is cut to a whole number and then divided as integers, so fractions of a
            // zombie are dropped. With 25 percent and two fighters f is 25, and a batch of 6 gives
            // 150 / 100 = 1, making 7. One fighter gives f = 0 and changes nothing.
            batch.Amount += static_cast<int>(std::trunc(f * static_cast<float>(batch.Amount))) / 100;
        }
}

// Starts the wave at currentWaveIndex: the alert comes first, then after the delay each batch gets
// its own timer and the repeating completion test begins. CheckNextWave invokes this again for the
// next wave.
void ZombieMatchController::StartInitZombie() {
    if (Over()) return;
    const int waves = static_cast<int>(Waves().size());
    if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) screen->ShowWaveAlert(-1);
    Extension::WaitAndDo(
        kWaveAlertToSpawning,
        [this, waves] {
            if (Over()) return;
            if (currentWaveIndex >= waves) {
                engine::Debug::LogWarning("ZombieMatchController: the difficulty has no wave " +
                                          std::to_string(currentWaveIndex + 1) + "; nothing spawns");
            }
            engine::Debug::Log("Difficult Mode: " + std::to_string(static_cast<int>(*difficultMode)));
            float firstTime = 0;
            if (currentWaveIndex < waves) {
                const ZombieWave& wave = Waves()[static_cast<size_t>(currentWaveIndex)];
                for (size_t i = 0; i < wave.ListSequence.size(); ++i) {
                    float time = wave.ListSequence[i].Time;
                    if (time < 0) {
                        engine::Debug::LogWarning("ZombieMatchController: a batch of wave " +
                                                  std::to_string(currentWaveIndex + 1) +
                                                  " has a negative \"Time\"; it counts as 0");
                        time = 0;
                    }
                    if (i == 0) firstTime = time;
                    // The timer keeps the wave's index by value, because currentWaveIndex may have
                    // moved on before a late batch is due. Both indices are tested again when it
                    // fires.
                    const int waveIndex = currentWaveIndex;
                    Extension::WaitAndDo(
                        time,
                        [this, waveIndex, i] {
                            const std::vector<ZombieWave>& all = Waves();
                            if (static_cast<size_t>(waveIndex) >= all.size()) return;
                            const auto& batches = all[static_cast<size_t>(waveIndex)].ListSequence;
                            if (i >= batches.size()) return;
                            InitZombie(batches[i].ZombieID, batches[i].ZombieLevel, batches[i].Amount);
                        },
                        this);
                }
            }
            // The test starts even when no wave was found. CheckNextWave then sees an empty list
            // and ends the match as cleared, so it does not hang. The first test waits for the
            // first listed batch, since an empty list before it would count as a finished wave.
            isCheckNextWave = true;
            InvokeRepeating("CheckNextWave", firstTime + kFirstCheckAfterFirstBatch, kCheckPeriod);
        },
        this);
}

void ZombieMatchController::InitZombie(const std::string& zombieID, int level, int amount) {
    if (Over()) return;
    if (amount < 0) {
        engine::Debug::LogWarning("ZombieMatchController: a batch of \"" + zombieID +
                                  "\" has a negative \"Amount\"; it counts as 0");
        return;
    }
    // Each zombie draws its own spawn point. One failure ends the batch, because its causes, a
    // finished match or an unusable template, would stop the rest as well.
    for (int i = 0; i < amount; ++i)
        if (!InitZombie(zombieID, level, RandomSpawnPoint())) return;
}

// Spawns one zombie at a given point and returns null when it can't. The zombie joins
// listZombieAlive, so the wave does not count as finished while it remains there.
ZombieController* ZombieMatchController::InitZombie(const std::string& zombieID, int level,
                                                    engine::Vector3 position) {
    if (Over()) return nullptr;
    auto found = listZombieTemplate.find(zombieID);
    if (found == listZombieTemplate.end()) {
        engine::Debug::LogWarning("ZombieMatchController: no template for the zombie id \"" + zombieID +
                                  "\"; it is skipped");
        return nullptr;
    }
    engine::GameObject* go = world().Instantiate(found->second);
    ZombieController* zombie = go ? go->GetComponent<ZombieController>() : nullptr;
    if (!zombie) {
        engine::Debug::LogError("ZombieMatchController: the template of the zombie id \"" + zombieID +
                                "\" makes no zombie; the id is skipped from now on");
        if (go) world().Destroy(go);
        // Dropping the template means later requests for this id stop at the lookup above and do
        // not build and destroy another useless object.
        listZombieTemplate.erase(found);
        return nullptr;
    }
    go->transform()->set_position(position);
    zombie->SetDataByLevel(level);
    listZombieAlive.push_back(zombie);
    return zombie;
}

// Ends a wave once no spawned zombie is left. References that have gone empty are removed first,
// as they would otherwise keep the list from ever emptying.
void ZombieMatchController::CheckNextWave() {
    if (Over() || !isCheckNextWave) return;
    std::erase_if(listZombieAlive, [](const engine::Ref<ZombieController>& z) { return !z; });
    if (!listZombieAlive.empty()) return;
    CancelInvoke("CheckNextWave");
    // The size is cast before 1 is taken off, so no waves gives -1 and not a huge unsigned number.
    // With three waves, indices 0 and 1 advance and index 2 ends the match.
    if (currentWaveIndex < static_cast<int>(Waves().size()) - 1) {
        currentWaveIndex += 1;
        isCheckNextWave = false;
        Invoke("StartInitZombie", kNextWaveDelay);
        return;
    }
    isClearedAllZombies = true;
    Invoke("MatchOver", kMatchOverAfterLastWave);
}
