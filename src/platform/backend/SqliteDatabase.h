#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backend/Database.h"
#include "platform/backend/Statement.h"

struct sqlite3;

namespace backend {

// The database of one process: a SQLite file (or ":memory:"), checked for damage when opened.
class SqliteDatabase : public Database {
public:
    static std::unique_ptr<Database> Open(const std::string& path, std::string& error,
                                          std::string* keptAs = nullptr);
    ~SqliteDatabase() override;

    Engine engine() const override { return Engine::SQLite; }
    void Execute(const char* sql) override;
    Statement Prepare(const std::string& sql) override;
    int Changes() const override;
    // Kept prepared: every request opens and closes one, and parsing them was a tenth of a small read.
    void Begin(bool write) override { Prepare(write ? "BEGIN IMMEDIATE" : "BEGIN").Run(); }
    void Commit() override { Prepare("COMMIT").Run(); }
    void Rollback() override { Prepare("ROLLBACK").Run(); }
    std::int64_t SchemaVersion() override;
    void SetSchemaVersion(std::int64_t version) override;
    std::optional<std::int64_t> DataVersion() override;

private:
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    std::unordered_map<std::string, std::unique_ptr<PreparedStatement>> statements_;
};

}  // namespace backend
