// Frames of a real offline match on a map scene, as the game plays it headless: the shipped title data
// through the in-process backend, the map scene with its match controller, path graph and items, and bots
// with their own brains (roaming searches, aim, real bullets from the shipped guns), at 10 and at 50
// fighters. `real_time_x` is game seconds played per second of the benchmark.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/FighterTemplates.h"
#include "combat/items/CombatTemplates.h"
#include "combat/weapons/BulletController.h"
#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "match/controller/MapScenes.h"
#include "match/controller/MatchController.h"
#include "platform/backend/Service.h"
#include "platform/engine/World.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/LocalService.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/EnergyDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "shell/startup/Framework.h"

namespace {

constexpr const char* kTitleData = ARENA_SOURCE_DATA_DIR "/title-data";
constexpr float kFrame = 1.0f / 30;
// Long enough that no benchmark run reaches the match over.
constexpr int kMatchSeconds = 100000;

struct Match {
    std::unique_ptr<backend::Service> service;
    std::shared_ptr<realtime::LocalService> rooms = realtime::LocalService::Make();
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WorldScope> scope;

    explicit Match(int fighters) {
        InstallFramework();
        backend::Settings settings;
        settings.databasePath = ":memory:";
        settings.titleDataFolder = kTitleData;
        service = backend::Service::Open(settings).service;
        if (!service) throw std::runtime_error("the service did not open");
        world = std::make_unique<engine::World>();
        scope = std::make_unique<engine::WorldScope>(*world);
        engine::Resources& res = world->resources();
        MapScenes::Register(res, true);
        FighterTemplates::Register(res);
        CombatTemplates::Register(res);
        UseBackend(*world, *service);

        bool done = false;
        BackendManager::Instance()->Login([&] { done = true; }, nullptr, BackendManager::LoginType::CustomID);
        StepUntil(done);
        Load([](auto done, auto fail) {
            BackendManager::Instance()->GetAllData(done, [fail](const std::string&) { fail(); });
        });
        Load([](auto done, auto fail) { CharacterDataController::Instance()->GetAndSetData(done, fail); });
        Load(
            [](auto done, auto fail) { CharacterSkinDataController::Instance()->GetAndSetData(done, fail); });
        Load([](auto done, auto fail) { GunDataController::Instance()->GetAndSetData(done, fail); });
        Load([](auto done, auto fail) { SecondWeaponDataController::Instance()->GetAndSetData(done, fail); });
        Load([](auto done, auto fail) { ItemDataController::Instance()->GetAndSetData(done, fail); });
        Load([](auto done, auto fail) { MatchDataController::Instance()->GetAndSetData(done, fail); });
        Load([](auto done, auto fail) { EnergyDataController::Instance()->GetAndSetData(done, fail); });

        auto& table = MatchDataController::Instance()->baseData;
        table.MaxTime = kMatchSeconds;
        table.MaxPlayers = fighters;
        table.InitAIAmount = {fighters - 1, fighters - 1};
        EnergyDataController::Instance()->dataOnServer.CurrentEnegies = 1000;

        // The offline fallback of quick match: a room on this device only, which is its master.
        realtime::Client& client = realtime::Client::Install(*world, [s = rooms] { return s->Connect(); });
        client.set_offlineMode(true);
        realtime::RoomOptions room;
        room.maxPlayers = fighters;
        room.properties = {{"RoomName", "2042"},
                           {"CurrentPlayers", std::to_string(fighters)},
                           {"MaxPlayers", std::to_string(fighters)}};
        if (!client.CreateRoom("2042", room)) throw std::runtime_error("the offline room was not made");
        MatchController::currentMapID = "Map_City";
        MatchController::currentGameMode = MatchController::GameMode::FreeKilling;
        MatchController::useAI = true;
        MatchController::isCreateAIFromStartMatch = true;
        world->LoadScene("Map_City");
        bool started = false;
        for (int i = 0; i < 3000 && !started; ++i) {
            world->Step(kFrame);
            started = *MatchController::status == MatchController::Status::Started &&
                      static_cast<int>(MatchController::Instance()->ListPlayer.size()) >= fighters;
        }
        if (!started) throw std::runtime_error("the match did not start with every fighter");
        // A few seconds of play, so that pools and paths are in use.
        for (int i = 0; i < 300; ++i) world->Step(kFrame);
    }
    ~Match() {
        scope.reset();
        world.reset();
    }

    void StepUntil(const bool& done) {
        for (int i = 0; i < 300 && !done; ++i) world->Step(kFrame);
        if (!done) throw std::runtime_error("the backend did not answer");
    }
    void Load(const std::function<void(std::function<void()>, std::function<void()>)>& step) {
        bool done = false;
        bool failed = false;
        step([&] { done = true; }, [&] { failed = true; });
        for (int i = 0; i < 300 && !done && !failed; ++i) world->Step(kFrame);
        if (!done) throw std::runtime_error("a title or player record did not load");
    }
};

void FrameOfAnOfflineMatch(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    Match match(fighters);
    for (auto _ : state) match.world->Step(kFrame);
    state.counters["real_time_x"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    int flying = 0;
    for (BulletController* b : match.world->FindObjectsOfType<BulletController>()) flying += b->isSet ? 1 : 0;
    state.counters["fighters"] = static_cast<double>(MatchController::Instance()->ListPlayer.size());
    state.counters["bullets_in_flight"] = flying;
}
BENCHMARK(FrameOfAnOfflineMatch)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
