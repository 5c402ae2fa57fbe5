#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backend/Statement.h"

namespace backend {

// One SQLite connection with a cache of prepared statements. Failures throw DatabaseError (Open answers
// them).
class Database {
public:
    // ":memory:" or a file path (its folders are created); null with `error` set when it cannot be opened.
    // A damaged file is moved aside: `keptAs` names where, when given.
    static std::unique_ptr<Database> Open(const std::string& path, std::string& error,
                                          std::string* keptAs = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL without parameters (schema, pragmas, transaction control).
    void Execute(const char* sql);
    // The statement of this SQL text, prepared once. Never use one text twice at the same time.
    Statement Prepare(const std::string& sql);
    // Rows changed by the last insert, update or delete.
    int Changes() const;

private:
    explicit Database(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace backend
