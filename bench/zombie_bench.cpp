// The zombie match on the City level with a team of five (the player and four bot teammates): a batch of N
// zombies spawned in one frame (each with its 20 pooled blood effects and its screen element), and a frame
// with N living zombies chasing the fighters over the level's mesh, for N = 10, 100 and 1,000. The cost per
// zombie should stay within 1.5x from 100 to 1,000; the objects, heap allocations and heap bytes each
// zombie brings are reported.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "combat/Battle.h"
#include "combat/fighter/FighterTemplates.h"
#include "combat/items/CombatTemplates.h"
#include "core/backend/AssetBundleManager.h"
#include "core/backend/BackendManager.h"
#include "match/controller/MapScenes.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/EnergyDataController.h"
#include "progression/GunDataController.h"
#include "shell/startup/Framework.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieDataController.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieMatchDataController.h"
#include "zombie/ZombieResources.h"
#include "zombie/ZombieTemplates.h"
#include "zombie/ZombieUITemplates.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr const char* kZombie = "Zombie_01";

struct Match {
    std::unique_ptr<engine::World> world;
    ZombieMatchController* match = nullptr;

    Match() {
        InstallFramework();
        world = std::make_unique<engine::World>(engine::WorldSettings{});
        engine::WorldScope scope(*world);
        engine::Resources& res = world->resources();
        MapScenes::Register(res, true);
        FighterTemplates::Register(res);
        // Each zombie's two pools of blood effects and its screen element.
        CombatTemplates::Register(res);
        ZombieUITemplates::Register(res);
        ZombieResources::Register(res, true);
        // The parameters are made once and kept, as a bundle's template keeps its own.
        res.RegisterTemplate(kZombie, [params = nlohmann::ordered_json{{"zombieID", kZombie}}](
                                          engine::World& w) { return ZombieTemplates::Build(w, params); });
        AssetBundleManager::Instance()->useLocalAssets = true;
        auto kind = std::make_shared<ZombieDataController::ZombieData>();
        kind->ID = kZombie;
        ZombieDataController::Instance()->baseData.ListZombieData = {kind};

        // A level whose one wave spawns nothing and whose first completion test never comes, so that the
        // benchmark's zombies are the only ones and the match runs on.
        auto table = std::make_shared<ZombieMatchDataController::BaseData>();
        auto level = std::make_shared<ZombieMatchDataController::BaseData::LevelData>();
        level->LevelID = "Zombie_Level_City";
        level->MapID = "Map_Zombie_City";
        ZombieMatchDataController::BaseData::LevelData::DetailData detail;
        detail.LimitTime = 100000;
        detail.ListZombieWave.resize(1);
        detail.ListZombieWave[0].ListSequence.resize(1);
        detail.ListZombieWave[0].ListSequence[0].ZombieID = kZombie;
        detail.ListZombieWave[0].ListSequence[0].Time = 1e9f;
        level->ListDetailData = {detail};
        table->ListLevelData = {level};
        ZombieMatchDataController::Instance()->baseData = table;
        *ZombieMatchController::levelID = "Zombie_Level_City";
        *ZombieMatchController::maxPlayer = 5;

        auto gun = std::make_shared<GunDataController::GunData>();
        gun->ID = "Gun_01";
        gun->IsUnlocked = true;
        GunDataController::Instance()->listGunData = {gun};
        GunDataController::Instance()->dataOnServer.EquippedGunID = "Gun_01";
        CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID = "CharacterSkin_01";
        backend::PlayerProfileModel profile;
        profile.playerId = "Bench";
        profile.displayName = "Bench";
        BackendManager::Instance()->playerProfile = profile;
        CharacterDataController::Instance()->SetData(true);
        EnergyDataController::Instance()->dataOnServer.CurrentEnegies = 100;

        world->LoadScene("Map_Zombie_City");
        for (int i = 0; i < 30 * 10 && !Battle::Started(); ++i) world->Step(kFrame);
        match = ZombieMatchController::Find();
        // No item drop piles up over the benchmark's frames.
        match->CancelInvoke("SpawnItem");
    }

    void Clear() {
        for (const auto& z : match->listZombieAlive)
            if (z) world->Destroy(z->gameObject());
        match->listZombieAlive.clear();
        world->Step(kFrame);
    }
};

// Every allocation through operator new, counted for the spawn's "allocations per zombie".
std::atomic<size_t> g_allocations{0};

}  // namespace

void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

// The bytes the heap has handed out and not taken back, small blocks and mapped ones.
double HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

Match& TheMatch() {
    static Match m;
    return m;
}

void BatchSpawnedInOneFrame(benchmark::State& state) {
    Match& m = TheMatch();
    engine::WorldScope scope(*m.world);
    const int n = static_cast<int>(state.range(0));
    const size_t before = m.world->objectCount();
    // Read outside the timed part: reading the heap walks its free lists.
    double heapBefore = HeapBytesInUse();
    for (auto _ : state) {
        const size_t allocationsBefore = g_allocations.load(std::memory_order_relaxed);
        m.match->InitZombie(kZombie, 1, n);
        const size_t allocations = g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
        state.PauseTiming();
        state.counters["allocations per zombie"] = static_cast<double>(allocations) / static_cast<double>(n);
        state.counters["objects per zombie"] =
            static_cast<double>(m.world->objectCount() - before) / static_cast<double>(n);
        state.counters["bytes per zombie"] = (HeapBytesInUse() - heapBefore) / static_cast<double>(n);
        m.Clear();
        heapBefore = HeapBytesInUse();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BatchSpawnedInOneFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void FrameWithLivingZombiesAndFiveFighters(benchmark::State& state) {
    Match& m = TheMatch();
    engine::WorldScope scope(*m.world);
    const int n = static_cast<int>(state.range(0));
    m.match->InitZombie(kZombie, 1, n);
    // Risen out of the ground, they chase the fighters.
    for (int i = 0; i < 60; ++i) m.world->Step(kFrame);
    for (auto _ : state) m.world->Step(kFrame);
    state.counters["fighters"] = static_cast<double>(m.match->listPlayer.size());
    state.counters["zombies"] = static_cast<double>(m.match->listZombieAlive.size());
    state.SetItemsProcessed(state.iterations() * n);
    m.Clear();
}
// The same frames at every size (the zombies close in and crowd the fighters as the match runs on, so
// a count of frames picked by the timer would compare different moments of the chase), three times.
constexpr int kMeasuredFrames = 300;
BENCHMARK(FrameWithLivingZombiesAndFiveFighters)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
