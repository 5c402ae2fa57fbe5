#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backend/Database.h"

struct pg_conn;

namespace backend {

// A connection to a PostgreSQL database that several service processes share. Write transactions are
// serializable: one that met another process's write fails as retryable and runs again, so no process
// ever acts on a read that another has overtaken. Statements are prepared on the server once per
// connection; "?" parameters are numbered for it. A connection that broke is made again at the next
// transaction.
class PostgresDatabase : public Database {
public:
    // `address`: a libpq connection URI. The address may hold a password: it is never part of an error.
    static std::unique_ptr<Database> Open(const std::string& address, std::string& error);
    ~PostgresDatabase() override;

    Engine engine() const override { return Engine::PostgreSQL; }
    void Execute(const char* sql) override;
    Statement Prepare(const std::string& sql) override;
    int Changes() const override { return changes_; }
    void Begin(bool write) override;
    std::int64_t SchemaVersion() override;
    void SetSchemaVersion(std::int64_t version) override;
    std::optional<std::int64_t> DataVersion() override { return std::nullopt; }

    // The statements' side: the changed-row count of the last command.
    void set_changes(int changes) { changes_ = changes; }
    // "?" placeholders outside quotes as $1, $2, ...
    static std::string NumberParameters(const std::string& sql, int& count);

private:
    explicit PostgresDatabase(pg_conn* connection) : connection_(connection) {}

    pg_conn* connection_;
    std::unordered_map<std::string, std::unique_ptr<PreparedStatement>> statements_;
    int changes_ = 0;
};

}  // namespace backend
