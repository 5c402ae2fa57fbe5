// What the backend client costs over the store beneath it: a player-data save (one key, a 2 KB record) and
// the login's read of everything (GetAllData with every file of data/title-data), each through the game's
// client and the service, and as the bare SQLite work of the same bytes. The *Ratio runs time both in turn
// and report client_us, sqlite_us and their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "platform/backend/Client.h"
#include "platform/backend/Service.h"
#include "platform/backend/TitleDataFolder.h"
#include "platform/engine/World.h"

namespace {

constexpr const char* kTitleData = ARENA_SOURCE_DATA_DIR "/title-data";
const std::string kRecord(2048, 'x');

// One device logged in on an in-memory service seeded with the shipped title data.
struct Device {
    std::unique_ptr<backend::Service> service;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WorldScope> scope;

    Device() {
        backend::Settings settings;
        settings.titleDataFolder = kTitleData;
        service = backend::Service::Open(settings).service;
        if (!service) throw std::runtime_error("the service did not open");
        world = std::make_unique<engine::World>();
        scope = std::make_unique<engine::WorldScope>(*world);
        UseBackend(*world, *service);
        bool done = false;
        BackendManager::Instance()->Login([&] { done = true; }, nullptr, BackendManager::LoginType::CustomID);
        StepUntil(done);
    }
    ~Device() {
        scope.reset();
        world.reset();
    }

    void StepUntil(const bool& done) {
        for (int i = 0; i < 100 && !done; ++i) world->Step(1.0f / 30.0f);
        if (!done) throw std::runtime_error("the backend did not answer");
    }

    void Save() {
        bool done = false;
        BackendManager::Instance()->SetPlayerData(
            "Guns_2.0", kRecord, [&] { done = true; }, nullptr);
        StepUntil(done);
    }
    void LoadAll() {
        bool done = false;
        BackendManager::Instance()->GetAllData([&] { done = true; }, nullptr);
        StepUntil(done);
    }
};

// The same work straight on SQLite: one upsert in a transaction, and one read of every stored text.
struct RawStore {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* readTitle = nullptr;
    sqlite3_stmt* readPlayer = nullptr;

    RawStore() {
        sqlite3_open(":memory:", &db);
        Exec(
            "CREATE TABLE player_data(account TEXT, key TEXT, value TEXT, updated INTEGER, "
            "PRIMARY KEY(account, key))");
        Exec("CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT)");
        sqlite3_prepare_v2(db,
                           "INSERT INTO player_data VALUES('player', ?1, ?2, 0) ON CONFLICT(account, key) DO "
                           "UPDATE SET value = excluded.value, updated = excluded.updated",
                           -1, &upsert, nullptr);
        sqlite3_prepare_v2(db, "SELECT key, value FROM title_data ORDER BY key", -1, &readTitle, nullptr);
        sqlite3_prepare_v2(db, "SELECT key, value FROM player_data WHERE account = 'player'", -1, &readPlayer,
                           nullptr);
        for (const auto& file : backend::TitleDataFolder::Read(kTitleData).files) {
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO title_data VALUES(?1, ?2)", -1, &insert, nullptr);
            sqlite3_bind_text(insert, 1, file.key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, file.text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_finalize(insert);
        }
    }
    ~RawStore() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(readTitle);
        sqlite3_finalize(readPlayer);
        sqlite3_close(db);
    }
    void Exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    void Save() {
        Exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(upsert, 1, "Guns_2.0", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, kRecord.data(), static_cast<int>(kRecord.size()), SQLITE_STATIC);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        Exec("COMMIT");
    }
    void LoadAll() {
        std::map<std::string, std::string> texts;
        Exec("BEGIN");
        for (sqlite3_stmt* read : {readTitle, readPlayer}) {
            while (sqlite3_step(read) == SQLITE_ROW) {
                texts[reinterpret_cast<const char*>(sqlite3_column_text(read, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
            }
            sqlite3_reset(read);
        }
        Exec("COMMIT");
        benchmark::DoNotOptimize(texts);
    }
};

void BM_PlayerDataSaveThroughClient(benchmark::State& state) {
    Device device;
    for (auto _ : state) device.Save();
}
BENCHMARK(BM_PlayerDataSaveThroughClient);

void BM_PlayerDataSaveRawSqlite(benchmark::State& state) {
    RawStore store;
    for (auto _ : state) store.Save();
}
BENCHMARK(BM_PlayerDataSaveRawSqlite);

void BM_GetAllDataThroughClient(benchmark::State& state) {
    Device device;
    device.Save();
    for (auto _ : state) device.LoadAll();
}
BENCHMARK(BM_GetAllDataThroughClient);

void BM_GetAllDataRawSqlite(benchmark::State& state) {
    RawStore store;
    store.Save();
    for (auto _ : state) store.LoadAll();
}
BENCHMARK(BM_GetAllDataRawSqlite);

template <class Work>
double Microseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Both sides in turn, so that the ratio is taken under the same conditions.
template <class ClientWork, class RawWork>
void Ratio(benchmark::State& state, ClientWork clientWork, RawWork rawWork) {
    Device device;
    RawStore store;
    device.Save();
    store.Save();
    double client = 0;
    double raw = 0;
    for (auto _ : state) {
        client += Microseconds([&] { clientWork(device); });
        raw += Microseconds([&] { rawWork(store); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["client_us"] = client / n;
    state.counters["sqlite_us"] = raw / n;
    state.counters["ratio"] = raw > 0 ? client / raw : 0;
}

void BM_PlayerDataSaveRatio(benchmark::State& state) {
    Ratio(
        state, [](Device& d) { d.Save(); }, [](RawStore& s) { s.Save(); });
}
BENCHMARK(BM_PlayerDataSaveRatio);

void BM_GetAllDataRatio(benchmark::State& state) {
    Ratio(
        state, [](Device& d) { d.LoadAll(); }, [](RawStore& s) { s.LoadAll(); });
}
BENCHMARK(BM_GetAllDataRatio);

}  // namespace
