#include "platform/backend/SqliteDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/backend/DatabaseError.h"
#include "platform/backend/SqliteStatement.h"

namespace backend {

namespace {

// How long a statement waits for another process's write to end before it fails.
constexpr int kBusyMilliseconds = 2000;

struct Check {
    bool damaged = false;
    std::string problem;  // "" when the file is sound
};

// What SQLite's quick check finds wrong with the file. Only damage counts as damage: a file another
// process holds locked, or a failing disk, is an error to report, not a reason to move the file.
Check QuickCheck(sqlite3* db) {
    const auto failure = [db](int code) {
        const int primary = code & 0xff;
        return Check{primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB, sqlite3_errmsg(db)};
    };
    sqlite3_stmt* check = nullptr;
    if (const int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        code != SQLITE_OK) {
        return failure(code);
    }
    Check result;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string text = line ? line : "";
        if (text != "ok" && result.problem.empty()) result = Check{true, text};
    }
    if (code != SQLITE_DONE && result.problem.empty()) result = failure(code);
    sqlite3_finalize(check);
    return result;
}

// Moves the database file and its journal files to "<path>.damaged-<n>", a name no earlier copy has; answers
// the new name of the database file, "" when it could not be moved.
std::string KeepAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code failed;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(aside, failed)) break;
    }
    fs::rename(path, aside, failed);
    if (failed) return {};
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (fs::exists(path + journal, ignored)) fs::rename(path + journal, aside + journal, ignored);
    }
    return aside;
}

}  // namespace

std::unique_ptr<Database> SqliteDatabase::Open(const std::string& path, std::string& error,
                                               std::string* keptAs) {
    const bool inMemory = path == ":memory:";
    if (!inMemory) {
        const auto folder = std::filesystem::path(path).parent_path();
        std::error_code failed;
        if (!folder.empty()) std::filesystem::create_directories(folder, failed);
        if (failed) {
            error = "cannot create the folder " + folder.string() + ": " + failed.message();
            return nullptr;
        }
    }
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = "cannot open the database " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close(db);
        return nullptr;
    }
    if (!inMemory) {
        // A damaged file is never used: reads would fail later and writes would go on over the damage.
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        const Check check = QuickCheck(db);
        if (!check.problem.empty() && !check.damaged) {
            error = "cannot read the database " + path + ": " + check.problem;
            sqlite3_close(db);
            return nullptr;
        }
        if (check.damaged) {
            sqlite3_close(db);
            const std::string aside = KeepAside(path);
            if (keptAs) *keptAs = aside;
            error = "the database " + path + " is damaged (" + check.problem + "). " +
                    (aside.empty() ? "It could not be moved aside; move it away yourself, "
                                   : "It was kept as " + aside + "; ") +
                    "restore a good copy to " + path + ", or start again to begin with an empty database.";
            return nullptr;
        }
    }
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(db));
    try {
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        database->Execute("PRAGMA foreign_keys = ON");
        if (!inMemory) {
            // WAL keeps every commit atomic; NORMAL sync may lose the last commits on power loss, never half
            // one.
            database->Execute("PRAGMA journal_mode = WAL");
            database->Execute("PRAGMA synchronous = NORMAL");
        }
    } catch (const DatabaseError& e) {
        error = "cannot set up the database " + path + ": " + e.what();
        return nullptr;
    }
    return database;
}

SqliteDatabase::~SqliteDatabase() {
    statements_.clear();
    sqlite3_close(db_);
}

void SqliteDatabase::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw DatabaseError(text);
    }
}

Statement SqliteDatabase::Prepare(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size() + 1), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK) {
            throw DatabaseError("prepare: " + std::string(sqlite3_errmsg(db_)));
        }
        found = statements_.emplace(sql, std::make_unique<SqliteStatement>(db_, statement)).first;
    }
    return Statement(*found->second);
}

int SqliteDatabase::Changes() const {
    return sqlite3_changes(db_);
}

std::int64_t SqliteDatabase::SchemaVersion() {
    auto version = Prepare("PRAGMA user_version");
    version.Step();
    return version.Integer(0);
}

void SqliteDatabase::SetSchemaVersion(std::int64_t version) {
    Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

std::optional<std::int64_t> SqliteDatabase::DataVersion() {
    auto version = Prepare("PRAGMA data_version");
    version.Step();
    return version.Integer(0);
}

}  // namespace backend
