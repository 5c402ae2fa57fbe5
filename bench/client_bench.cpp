// What the backend client costs over the store beneath it: a player-data save of one key (2 KB, 64 KB and
// 1 MB records) and the login's read of everything (GetAllData with every file of data/title-data and that
// record), each through the game's client and the in-process service, and as the bare SQLite work of the
// same bytes on the same database file. The *Ratio runs time both in turn and report client_us, sqlite_us
// and their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "platform/backend/Service.h"
#include "platform/backend/TitleDataFolder.h"
#include "platform/engine/World.h"

namespace {

constexpr const char* kTitleData = ARENA_SOURCE_DATA_DIR "/title-data";

// A fresh folder for the database file, removed at the end.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("arena-client-bench-" + std::to_string(::getpid()));
    Folder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string Database() const { return (path / "backend.sqlite3").string(); }
};

// One device logged in on a service over a database file, seeded with the shipped title data.
struct Device {
    std::unique_ptr<backend::Service> service;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WorldScope> scope;

    explicit Device(const std::string& database) {
        backend::Settings settings;
        settings.databasePath = database;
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

    void Save(const std::string& record) {
        bool done = false;
        BackendManager::Instance()->SetPlayerData(
            "Guns_2.0", record, [&] { done = true; }, nullptr);
        StepUntil(done);
    }
    void LoadAll() {
        bool done = false;
        BackendManager::Instance()->GetAllData([&] { done = true; }, nullptr);
        StepUntil(done);
    }
};

// The same work straight on SQLite, on a table of its own in the same file: one upsert in a transaction,
// and one read of every stored text.
struct RawStore {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* readTitle = nullptr;
    sqlite3_stmt* readPlayer = nullptr;

    explicit RawStore(const std::string& database) {
        sqlite3_open(database.c_str(), &db);
        Exec("PRAGMA journal_mode = WAL");
        Exec("PRAGMA synchronous = NORMAL");
        Exec(
            "CREATE TABLE IF NOT EXISTS raw_player_data(account TEXT, key TEXT, value TEXT, updated INTEGER, "
            "PRIMARY KEY(account, key))");
        Exec("CREATE TABLE IF NOT EXISTS raw_title_data(key TEXT PRIMARY KEY, value TEXT)");
        sqlite3_prepare_v2(
            db,
            "INSERT INTO raw_player_data VALUES('player', ?1, ?2, 0) ON CONFLICT(account, key) "
            "DO UPDATE SET value = excluded.value, updated = excluded.updated",
            -1, &upsert, nullptr);
        sqlite3_prepare_v2(db, "SELECT key, value FROM raw_title_data ORDER BY key", -1, &readTitle, nullptr);
        sqlite3_prepare_v2(db, "SELECT key, value FROM raw_player_data WHERE account = 'player'", -1,
                           &readPlayer, nullptr);
        for (const auto& file : backend::TitleDataFolder::Read(kTitleData).files) {
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO raw_title_data VALUES(?1, ?2)", -1, &insert,
                               nullptr);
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

    void Save(const std::string& record) {
        Exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(upsert, 1, "Guns_2.0", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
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

// A player record of `bytes` bytes, as the game writes them: JSON text with quotes to escape.
std::string Record(std::int64_t bytes) {
    std::string record = "{\"ListGuns\":[";
    while (static_cast<std::int64_t>(record.size()) + 40 < bytes)
        record += "{\"GunID\":\"Gun_01\",\"Level\":3},";
    record += "{}]}";
    record.resize(static_cast<std::size_t>(bytes), ' ');
    return record;
}

template <class Work>
double Microseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Both sides in turn on the same file, so that the ratio is taken under the same conditions.
template <class ClientWork, class RawWork>
void Ratio(benchmark::State& state, ClientWork clientWork, RawWork rawWork) {
    Folder folder;
    Device device(folder.Database());
    RawStore store(folder.Database());
    const std::string record = Record(state.range(0));
    device.Save(record);
    store.Save(record);
    double client = 0;
    double raw = 0;
    for (auto _ : state) {
        client += Microseconds([&] { clientWork(device, record); });
        raw += Microseconds([&] { rawWork(store, record); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["client_us"] = client / n;
    state.counters["sqlite_us"] = raw / n;
    state.counters["ratio"] = raw > 0 ? client / raw : 0;
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_PlayerDataSaveRatio(benchmark::State& state) {
    Ratio(
        state, [](Device& d, const std::string& r) { d.Save(r); },
        [](RawStore& s, const std::string& r) { s.Save(r); });
}
BENCHMARK(BM_PlayerDataSaveRatio)->Arg(2 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_GetAllDataRatio(benchmark::State& state) {
    Ratio(
        state, [](Device& d, const std::string&) { d.LoadAll(); },
        [](RawStore& s, const std::string&) { s.LoadAll(); });
}
BENCHMARK(BM_GetAllDataRatio)->Arg(2 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
