/*
 * Measures save and read requests against real server processes, and the same save made in process
 * for comparison. ServersOf starts the processes of a setup on first use and keeps them, or an
 * error text that makes the benchmarks skip. Connect logs a device in and stores its ticket in the
 * headers that its later requests send. The concurrent benchmark runs one thread per device,
 * gathers latencies without locks and merges them after the join. The last two benchmarks save
 * bodies of the same shape and sizes, so their difference shows the cost of HTTP.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/Service.h"
#include "support/ChildProcess.h"

// Saves and reads through arena-backend on loopback, by concurrent devices (one connection each), against
// one server on SQLite, one on PostgreSQL and two on one PostgreSQL; and what HTTP adds to an in-process
// call. PostgreSQL comes from ARENA_BENCH_POSTGRES_URL (make bench starts a throw-away cluster).
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The values serve as benchmark arguments and as indices into kSetupNames, so the two must keep
// the same order.
enum Setup { kSqlite = 0, kPostgres = 1, kTwoPostgres = 2 };
constexpr const char* kSetupNames[] = {"sqlite", "postgresql", "two-postgresql"};
// Requests one device sends per round: a save and a read in turn.
constexpr int kRequestsPerRound = 20;

// getenv gives null for an unset variable, which must not reach std::string; it becomes an empty
// text that ServersOf turns into an error.
std::string PostgresUrl() {
    const char* url = std::getenv("ARENA_BENCH_POSTGRES_URL");
    return url ? url : "";
}

// The servers of one setup, started once and kept for every run of it.
struct Servers {
    std::vector<std::unique_ptr<testsupport::ChildProcess>> processes;
    // Empty when the setup is usable; otherwise the reason the benchmarks pass to SkipWithError.
    std::string error;
};

// The entry is added before anything starts, so a failure is remembered too and later calls return
// the same error without a new attempt. References into a std::map stay valid as other setups are
// added.
Servers& ServersOf(Setup setup) {
    static std::map<Setup, Servers> all;
    auto [it, added] = all.try_emplace(setup);
    Servers& servers = it->second;
    if (!added) return servers;
    std::string db;
    if (setup == kSqlite) {
        // The process id keeps the database of one bench run apart from that of another running at
        // the same time.
        const auto folder =
            std::filesystem::temp_directory_path() / ("arena-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        db = "sqlite:" + (folder / "backend.sqlite3").string();
    } else {
        db = PostgresUrl();
        if (db.empty()) {
            servers.error = "no PostgreSQL: set ARENA_BENCH_POSTGRES_URL (make bench starts one)";
            return servers;
        }
    }
    const int count = setup == kTwoPostgres ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        // Port 0 lets the system choose a free port, read back through port(), so two servers can
        // run side by side. Both get the same db text and so share one database. The 300 threads
        // exceed the largest device count, 256.
        servers.processes.push_back(std::make_unique<testsupport::ChildProcess>(
            ARENA_BACKEND_EXE,
            std::vector<std::string>{"--port", "0", "--db", db, "--title-data", ARENA_TITLE_DATA_DIR,
                                     "--threads", "300", "--rate", "0", "--address-rate", "0"}));
        if (servers.processes.back()->port() == 0) servers.error = "arena-backend did not start";
    }
    return servers;
}

struct Device {
    std::unique_ptr<httplib::Client> http;
    httplib::Headers headers;
};

// Keep-alive lets a device reuse one connection, so connection setup stays out of the later
// latencies; no-delay stops small requests from being held back to be joined with others.
Device Connect(int port, const std::string& customId) {
    Device device{std::make_unique<httplib::Client>("127.0.0.1", port), {}};
    device.http->set_keep_alive(true);
    device.http->set_tcp_nodelay(true);
    const json body = {{"CustomId", customId}, {"CreateAccount", true}};
    auto answer = device.http->Post("/LoginWithCustomID", body.dump(), "application/json");
    if (answer && answer->status == 200)
        device.headers = {
            {"X-Session-Ticket", json::parse(answer->body)["SessionTicket"].get<std::string>()}};
    return device;
}

// Takes the value at the rank rounded down, without a full sort: for 320 values, 0.99 * 319 =
// 315.81 gives index 315. nth_element reorders the caller's vector, which does no harm to a second
// call. An empty vector gives 0.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_ServerSavesAndReads(benchmark::State& state) {
    const auto setup = static_cast<Setup>(state.range(0));
    const int devices = static_cast<int>(state.range(1));
    Servers& servers = ServersOf(setup);
    if (!servers.error.empty()) {
        state.SkipWithError(servers.error.c_str());
        return;
    }
    state.SetLabel(kSetupNames[setup]);
    std::vector<Device> clients;
    for (int i = 0; i < devices; ++i) {
        // Devices are dealt out in turn: with two servers, even indices go to the first and odd
        // ones to the second, so 256 devices make 128 each.
        const auto& process = servers.processes[static_cast<std::size_t>(i) % servers.processes.size()];
        // Ids such as "sqlite-16-3" keep the accounts of different setups and device counts apart,
        // which matters for the two PostgreSQL setups on one database.
        clients.push_back(Connect(process->port(), std::string(kSetupNames[setup]) + "-" +
                                                       std::to_string(devices) + "-" + std::to_string(i)));
    }
    const std::string save = json{{"Data", {{"Character", std::string(2048, 'x')}}}}.dump();
    std::vector<double> latencies;
    std::int64_t requests = 0;
    for (auto _ : state) {
        // Sized before the threads start, so each thread appends to a vector of its own and no
        // lock disturbs the timings.
        std::vector<std::vector<double>> perDevice(static_cast<std::size_t>(devices));
        std::vector<std::thread> threads;
        for (int d = 0; d < devices; ++d) {
            // d is captured by value because the loop changes it while threads run; the rest is
            // captured by reference, which holds because the threads are joined within the
            // iteration.
            threads.emplace_back([&, d] {
                Device& device = clients[static_cast<std::size_t>(d)];
                auto& mine = perDevice[static_cast<std::size_t>(d)];
                for (int r = 0; r < kRequestsPerRound; ++r) {
                    const auto start = Clock::now();
                    if (r % 2 == 0)
                        device.http->Post("/UpdateUserData", device.headers, save, "application/json");
                    else
                        device.http->Post("/GetUserData", device.headers, "{}", "application/json");
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                }
            });
        }
        for (auto& t : threads) t.join();
        for (auto& mine : perDevice) latencies.insert(latencies.end(), mine.begin(), mine.end());
        // One round of 64 devices adds 64 * 20 = 1280 requests, half saves and half reads.
        requests += static_cast<std::int64_t>(devices) * kRequestsPerRound;
    }
    state.SetItemsProcessed(requests);
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}
// Three setups by four device counts make twelve cases. Real time is used because the main thread
// mostly waits in join, so its CPU time would say little.
BENCHMARK(BM_ServerSavesAndReads)
    ->ArgsProduct({{kSqlite, kPostgres, kTwoPostgres}, {1, 16, 64, 256}})
    ->ArgNames({"setup", "devices"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One save of 2 KB or 64 KB, through HTTP to a server on SQLite and in process on SQLite.
void BM_SaveOverHttp(benchmark::State& state) {
    // Shares the SQLite server with BM_ServerSavesAndReads, or starts it if this benchmark runs
    // first.
    Servers& servers = ServersOf(kSqlite);
    if (!servers.error.empty()) {
        state.SkipWithError(servers.error.c_str());
        return;
    }
    Device device = Connect(servers.processes[0]->port(), "http-" + std::to_string(state.range(0)));
    const std::string save =
        json{{"Data", {{"Character", std::string(static_cast<std::size_t>(state.range(0)), 'x')}}}}.dump();
    for (auto _ : state) device.http->Post("/UpdateUserData", device.headers, save, "application/json");
    // Counts only the stored value, 2048 or 65536 bytes, and not the JSON around it;
    // BM_SaveInProcess counts the same way, so the two rates compare.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveOverHttp)->Arg(2 << 10)->Arg(64 << 10)->UseRealTime();

// The counterpart of BM_SaveOverHttp: the same body goes straight to Service::Call, with the
// ticket passed as an argument instead of a header.
void BM_SaveInProcess(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("arena-bench-in-" + std::to_string(getpid()));
    backend::Settings settings;
    settings.databasePath = (folder / "backend.sqlite3").string();
    auto service = backend::Service::Open(settings).service;
    const auto login = service->Call({"LoginWithCustomID", "", R"({"CustomId":"in","CreateAccount":true})"});
    const std::string ticket = login.Result()->at("SessionTicket").get<std::string>();
    const std::string save =
        json{{"Data", {{"Character", std::string(static_cast<std::size_t>(state.range(0)), 'x')}}}}.dump();
    for (auto _ : state) benchmark::DoNotOptimize(service->Call({"UpdateUserData", ticket, save}));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    // The service is destroyed before its folder is removed, so the database is no longer in use
    // when its files go.
    service.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveInProcess)->Arg(2 << 10)->Arg(64 << 10)->UseRealTime();

}  // namespace
