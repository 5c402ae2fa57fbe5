// A ranking page as the ranking screen asks for it: 50 places of the kills leaderboard and each place's
// public details, through the game's client and the in-process service, on boards of 1,000, 10,000 and
// 100,000 players. The page's cost should follow the page, not the board.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "platform/backend/Service.h"
#include "platform/engine/World.h"
#include "progression/RankingDataController.h"

namespace {

using nlohmann::json;

constexpr const char* kTitleData = ARENA_SOURCE_DATA_DIR "/title-data";
// The page the screen asks for: the third one.
constexpr int kPageStart = 100;

// A board of `players` with their kills and public details, and one device logged in on it.
struct Board {
    std::unique_ptr<backend::Service> service;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WorldScope> scope;

    explicit Board(int players) {
        backend::Settings settings;
        settings.databasePath = ":memory:";
        settings.titleDataFolder = kTitleData;
        service = backend::Service::Open(settings).service;
        if (!service) throw std::runtime_error("the service did not open");
        for (int i = 0; i < players; ++i) {
            const json login = {{"CustomId", "player-" + std::to_string(i)}, {"CreateAccount", true}};
            const std::string ticket =
                service->Call({"LoginWithCustomID", "", login}).Result()->at("SessionTicket");
            service->Call(
                {"UpdatePlayerStatistics", ticket,
                 json{{"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", 1 + i % 997}}}}}});
            service->Call({"UpdateUserPublisherData", ticket,
                           json{{"Data",
                                 {{"DisplayName", "Player " + std::to_string(i)},
                                  {"CountryCode", "FR"},
                                  {"Level", "7"},
                                  {"AchievementRank", "2"},
                                  {"Kills", std::to_string(1 + i % 997)}}}}});
        }
        world = std::make_unique<engine::World>();
        scope = std::make_unique<engine::WorldScope>(*world);
        UseBackend(*world, *service);
        bool done = false;
        BackendManager::Instance()->Login([&] { done = true; }, nullptr, BackendManager::LoginType::CustomID);
        StepUntil(done);
    }
    ~Board() {
        scope.reset();
        world.reset();
    }

    void StepUntil(const bool& done) {
        for (int i = 0; i < 1000 && !done; ++i) world->Step(1.0f / 30.0f);
        if (!done) throw std::runtime_error("the backend did not answer");
    }

    size_t Page() {
        bool done = false;
        size_t rows = 0;
        RankingDataController::Instance()->GetListPlayerRankingByPositions(
            RankingDataController::RankingType::TotalKills,
            {kPageStart, kPageStart + RankingDataController::kPageSize},
            [&](const std::vector<RankingDataController::PublisherData>& page) {
                rows = page.size();
                done = true;
            });
        StepUntil(done);
        return rows;
    }
};

// Each board is built once: Google Benchmark calls a case several times.
Board& BoardOf(int players) {
    static std::map<int, std::unique_ptr<Board>> boards;
    auto& board = boards[players];
    if (!board) board = std::make_unique<Board>(players);
    return *board;
}

void BM_RankingPage(benchmark::State& state) {
    Board& board = BoardOf(static_cast<int>(state.range(0)));
    engine::WorldScope scope(*board.world);
    size_t rows = 0;
    for (auto _ : state) rows = board.Page();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RankingPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
