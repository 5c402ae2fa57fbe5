#include "platform/backend/Database.h"

#include "platform/backend/PostgresDatabase.h"
#include "platform/backend/SqliteDatabase.h"

namespace backend {

namespace {
constexpr std::string_view kSqlitePrefix = "sqlite:";
}  // namespace

bool Database::IsPostgreSQL(const std::string& where) {
    return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

std::string Database::Describe(const std::string& where) {
    if (!IsPostgreSQL(where)) return where;
    const std::size_t scheme = where.find("://") + 3;
    std::string rest = where.substr(scheme);
    rest = rest.substr(0, rest.find('?'));
    if (const std::size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    return where.substr(0, scheme) + rest;
}

std::unique_ptr<Database> Database::Open(const std::string& where, std::string& error, std::string* keptAs) {
    if (IsPostgreSQL(where)) return PostgresDatabase::Open(where, error);
    if (where.starts_with(kSqlitePrefix))
        return SqliteDatabase::Open(where.substr(kSqlitePrefix.size()), error, keptAs);
    return SqliteDatabase::Open(where, error, keptAs);
}

}  // namespace backend
