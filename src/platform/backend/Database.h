#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/Statement.h"

namespace backend {

// One connection to the service's database, with a cache of prepared statements: SQLite (a file, or
// ":memory:") for one process, PostgreSQL for several processes that serve one game. The SQL the store
// writes runs on both; what differs between them is here. Failures throw DatabaseError (Open answers them).
class Database {
public:
    enum class Engine { SQLite, PostgreSQL };

    // "sqlite:PATH", a plain file path or ":memory:" (its folders are created), or a PostgreSQL address
    // ("postgresql://..." or "postgres://..."); null with `error` set when it cannot be opened. A damaged
    // SQLite file is moved aside: `keptAs` names where, when given.
    static std::unique_ptr<Database> Open(const std::string& where, std::string& error,
                                          std::string* keptAs = nullptr);
    // Whether `where` names a PostgreSQL database.
    static bool IsPostgreSQL(const std::string& where);
    // `where` for messages: a PostgreSQL address without its user and password, and without its options.
    static std::string Describe(const std::string& where);
    virtual ~Database() = default;

    virtual Engine engine() const = 0;
    // Runs SQL without parameters (schema, transaction control); may hold several statements.
    virtual void Execute(const char* sql) = 0;
    // The statement of this SQL text, prepared once. Never use one text twice at the same time.
    virtual Statement Prepare(const std::string& sql) = 0;
    // Rows changed by the last insert, update or delete.
    virtual int Changes() const = 0;

    // Starts a transaction: a write transaction never loses a change to another process's write at the
    // same time (SQLite takes the write lock at once; PostgreSQL fails the later one as retryable).
    virtual void Begin(bool write) = 0;
    virtual void Commit() { Execute("COMMIT"); }
    virtual void Rollback() { Execute("ROLLBACK"); }

    // The layout of the stored tables; 0 for a new database.
    virtual std::int64_t SchemaVersion() = 0;
    virtual void SetSchemaVersion(std::int64_t version) = 0;
    // A count that moves whenever another connection commits, so that what was read before may be kept
    // while it stays; none when the engine cannot tell, and nothing read may be kept across transactions.
    virtual std::optional<std::int64_t> DataVersion() = 0;
};

}  // namespace backend
