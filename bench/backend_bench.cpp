#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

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
        return answer.Result()->at("SessionTicket");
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

// 64 devices saving 2 KB records at once for half a second: the fewest and the most saves one device made.
// The service lock serves in arrival order, so the two stay close.
void BM_SixtyFourDevicesSaving(benchmark::State& state) {
    constexpr int kDevices = 64;
    Bench bench(0);
    std::vector<std::string> tickets;
    for (int i = 0; i < kDevices; ++i) tickets.push_back(bench.Login("saver-" + std::to_string(i)));
    const json body = {{"Data", {{"Guns_2.0", std::string(2000, 'x')}}}};
    std::vector<int> saves(kDevices, 0);
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::vector<std::thread> devices;
        for (int i = 0; i < kDevices; ++i) {
            devices.emplace_back([&, i] {
                while (!stop) {
                    bench.service->Call({"UpdateUserData", tickets[static_cast<std::size_t>(i)], body});
                    ++saves[static_cast<std::size_t>(i)];
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        stop = true;
        for (auto& device : devices) device.join();
    }
    state.counters["fewest"] = *std::min_element(saves.begin(), saves.end());
    state.counters["most"] = *std::max_element(saves.begin(), saves.end());
}
BENCHMARK(BM_SixtyFourDevicesSaving)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {

// One player saves as much as one request may carry (the key limit, 80 KB each: 8 MB) over and over; another
// player's small reads meanwhile. Counters: the other player's longest and median wait (ms), over 1, 10 and
// 100 saves. The goal: no wait of more than 20 ms.
void BM_LargestSaveAgainstAnotherPlayer(benchmark::State& state) {
    Bench bench(1);
    const std::string saver = bench.Login("saver");
    json data = json::object();
    const backend::Settings limits;
    for (std::size_t i = 0; i < limits.maxKeysPerRequest; ++i)
        data["k" + std::to_string(i)] = std::string(80000, 'x');
    const std::string body = json{{"Data", data}}.dump();
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::thread saves([&] {
            for (int64_t i = 0; i < state.range(0); ++i) bench.service->Call({"UpdateUserData", saver, body});
            done = true;
        });
        std::vector<double> waits;
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            bench.service->Call({"GetUserData", bench.ticket, "{}"});
            waits.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        saves.join();
        std::sort(waits.begin(), waits.end());
        state.counters["longest_wait_ms"] = waits.empty() ? 0 : waits.back();
        state.counters["median_wait_ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
    }
}
BENCHMARK(BM_LargestSaveAgainstAnotherPlayer)
    ->RangeMultiplier(10)
    ->Range(1, 100)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
