#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/Service.h"

namespace {

using nlohmann::json;

struct Bench {
    std::unique_ptr<backend::Service> service;
    std::string ticket;

    explicit Bench(int players, const std::string& path = ":memory:") {
        backend::Settings settings;
        settings.databasePath = path;
        service = backend::Service::Open(settings).service;
        for (int i = 0; i < players; ++i) {
            const auto login = Login("device-" + std::to_string(i));
            const json statistics = {{"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", i % 500}}}}};
            service->Call({"UpdatePlayerStatistics", login, statistics});
        }
        ticket = Login("device-" + std::to_string(players / 2));
    }

    std::string Login(const std::string& customId) {
        const json body = {{"CustomId", customId}, {"CreateAccount", true}};
        const auto answer = service->Call({"LoginWithCustomID", "", body});
        return json::parse(answer.result)["SessionTicket"];
    }
};

void BM_UpdateUserData(benchmark::State& state) {
    Bench bench(1);
    const std::string body = json{{"Data", {{"Guns_2.0", std::string(2000, 'x')}}}}.dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.service->Call({"UpdateUserData", bench.ticket, body}));
}
BENCHMARK(BM_UpdateUserData);

void BM_GetUserData(benchmark::State& state) {
    Bench bench(1);
    json data;
    for (int i = 0; i < 20; ++i) data["Key" + std::to_string(i)] = std::string(2000, 'x');
    bench.service->Call({"UpdateUserData", bench.ticket, json{{"Data", data}}.dump()});
    for (auto _ : state) benchmark::DoNotOptimize(bench.service->Call({"GetUserData", bench.ticket, "{}"}));
}
BENCHMARK(BM_GetUserData);

void BM_GetLeaderboardPage(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    const std::string body = R"({"StatisticName":"TotalKills","StartPosition":100,"MaxResultsCount":50})";
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.service->Call({"GetLeaderboard", bench.ticket, body}));
}
BENCHMARK(BM_GetLeaderboardPage)->Arg(1000)->Arg(10000);

// The board of each size is built once: Google Benchmark calls a case several times.
Bench& BoardOf(int players) {
    static std::map<int, std::unique_ptr<Bench>> boards;
    auto& bench = boards[players];
    if (!bench) bench = std::make_unique<Bench>(players);
    return *bench;
}

// A place and its window around a player of the board: one entry, as the rankings ask, and ten.
void BM_LeaderboardAroundPlayer(benchmark::State& state) {
    Bench& bench = BoardOf(static_cast<int>(state.range(0)));
    const json body = {{"StatisticName", "TotalKills"}, {"MaxResultsCount", state.range(1)}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.service->Call({"GetLeaderboardAroundPlayer", bench.ticket, body}));
    }
}
BENCHMARK(BM_LeaderboardAroundPlayer)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({1000, 10})
    ->Args({100000, 10})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
