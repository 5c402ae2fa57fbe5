#include "platform/backend/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/backend/DatabaseError.h"

namespace backend {

std::unique_ptr<Database> Database::Open(const std::string& path, std::string& error) {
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
    std::unique_ptr<Database> database(new Database(db));
    try {
        sqlite3_busy_timeout(db, 2000);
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

Database::~Database() {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw DatabaseError(text);
    }
}

Statement Database::Prepare(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size() + 1), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK) {
            throw DatabaseError("prepare: " + std::string(sqlite3_errmsg(db_)));
        }
        found = statements_.emplace(sql, statement).first;
    }
    return Statement(db_, found->second);
}

int Database::Changes() const {
    return sqlite3_changes(db_);
}

}  // namespace backend
