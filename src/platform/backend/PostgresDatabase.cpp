/*
 * Runs the service's SQL over one libpq connection. Open makes the connection, Begin starts a
 * transaction and first repairs a broken link, and Prepare turns SQL with "?" into a server-side
 * statement that is cached by its text. The cached statements belong to one server session, so the
 * cache is emptied whenever that session ends. Failures of commands pass through
 * PostgresStatement::Check, which throws DatabaseError.
 */
#include "platform/backend/PostgresDatabase.h"

#include <libpq-fe.h>

#include "platform/backend/DatabaseError.h"
#include "platform/backend/PostgresStatement.h"

namespace backend {

namespace {

// The layout number lives in a table of its own: PostgreSQL has no user version of a database.
constexpr const char* kVersionTable = "CREATE TABLE IF NOT EXISTS schema_version(version BIGINT NOT NULL)";

// Only warnings and errors reach the log: "already exists, skipping" notices of the schema are noise.
void IgnoreNotice(void*, const char*) {}

}  // namespace

std::unique_ptr<Database> PostgresDatabase::Open(const std::string& address, std::string& error) {
    pg_conn* connection = PQconnectdb(address.c_str());
    if (connection == nullptr || PQstatus(connection) != CONNECTION_OK) {
        // libpq's message names the host and port, never the password.
        std::string message = connection ? PQerrorMessage(connection) : "out of memory";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        error = "cannot connect to the PostgreSQL database " + Describe(address) + ": " + message;
        // A failed connection attempt still returns an object that has to be released; PQfinish
        // also accepts null.
        PQfinish(connection);
        return nullptr;
    }
    PQsetNoticeProcessor(connection, IgnoreNotice, nullptr);
    // From here on the database owns the connection, so the error return below closes it too.
    std::unique_ptr<PostgresDatabase> database(new PostgresDatabase(connection));
    try {
        database->Execute("SET client_min_messages = warning");
    } catch (const DatabaseError& e) {
        error = std::string("cannot set up the PostgreSQL connection: ") + e.what();
        return nullptr;
    }
    return database;
}

PostgresDatabase::~PostgresDatabase() {
    // The statements refer to the connection, so they go before it is closed.
    statements_.clear();
    PQfinish(connection_);
}

void PostgresDatabase::Execute(const char* sql) {
    pg_result* result = PQexec(connection_, sql);
    // On failure Check frees the result itself before it throws, so PQclear below runs only after
    // success.
    PostgresStatement::Check(result, connection_, "execute");
    PQclear(result);
}

// Example: "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND b = '?' AND c = $2" with count 2. A
// doubled quote inside a text closes and reopens it at once, so the text stays quoted.
std::string PostgresDatabase::NumberParameters(const std::string& sql, int& count) {
    std::string numbered;
    numbered.reserve(sql.size() + 16);
    count = 0;
    char quote = 0;
    for (const char c : sql) {
        if (quote) {
            if (c == quote) quote = 0;
            numbered += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            numbered += c;
        } else if (c == '?') {
            numbered += '$' + std::to_string(++count);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

Statement PostgresDatabase::Prepare(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        int parameters = 0;
        const std::string numbered = NumberParameters(sql, parameters);
        // Entries are never removed singly, so the cache size gives a name that is still free: s1,
        // s2 and so on. After Begin has emptied the cache the names start over, in a new session
        // that knows none of them.
        const std::string name = "s" + std::to_string(statements_.size() + 1);
        pg_result* result = PQprepare(connection_, name.c_str(), numbered.c_str(), parameters, nullptr);
        PostgresStatement::Check(result, connection_, "prepare");
        PQclear(result);
        found = statements_
                    .emplace(sql, std::make_unique<PostgresStatement>(*this, connection_, name, parameters))
                    .first;
    }
    // Equal SQL shares one PostgresStatement, and with it the bound values and the current row, so
    // two uses of the same text must not overlap.
    return Statement(*found->second);
}

void PostgresDatabase::Begin(bool write) {
    // libpq marks the link bad once a command has failed on it, so the transaction that meets the
    // break fails and the next Begin reconnects. Statements from before must not be used after
    // this.
    if (PQstatus(connection_) == CONNECTION_BAD) {
        // The server restarted or the link broke: connect again, and prepare every statement anew.
        statements_.clear();
        PQreset(connection_);
        if (PQstatus(connection_) != CONNECTION_OK)
            throw DatabaseError("the connection to PostgreSQL is lost and cannot be made again");
        // A session setting is lost with the old session.
        Execute("SET client_min_messages = warning");
    }
    // A read transaction sees one snapshot throughout, so its queries agree with each other.
    Execute(write ? "BEGIN ISOLATION LEVEL SERIALIZABLE" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

std::int64_t PostgresDatabase::SchemaVersion() {
    // to_regclass gives NULL for a missing table where a plain SELECT would fail, so a new
    // database reads as version 0. Booleans arrive as the text "t" or "f".
    auto exists = Prepare("SELECT to_regclass('schema_version') IS NOT NULL");
    if (!exists.Step() || exists.Text(0) != "t") return 0;
    auto version = Prepare("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    return version.Step() ? version.Integer(0) : 0;
}

void PostgresDatabase::SetSchemaVersion(std::int64_t version) {
    Execute(kVersionTable);
    // Delete and insert keep the table at one row. These are separate commands, so they take
    // effect together only inside an open transaction.
    Execute("DELETE FROM schema_version");
    Execute(("INSERT INTO schema_version(version) VALUES(" + std::to_string(version) + ")").c_str());
}

}  // namespace backend
