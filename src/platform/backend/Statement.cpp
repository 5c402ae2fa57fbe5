#include "platform/backend/Statement.h"

#include <sqlite3.h>

#include "platform/backend/DatabaseError.h"

namespace backend {

Statement::Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}

Statement::~Statement() {
    if (statement_ != nullptr) {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
}

Statement::Statement(Statement&& other) noexcept : db_(other.db_), statement_(other.statement_) {
    other.statement_ = nullptr;
}

void Statement::Check(int code, const char* what) const {
    if (code != SQLITE_OK) {
        throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db_));
    }
}

Statement& Statement::Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text64(statement_, index, text.data() ? text.data() : "", text.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
    return *this;
}

void Statement::BindNext(int index, Borrowed text) {
    Check(sqlite3_bind_text64(statement_, index, text.text.data() ? text.text.data() : "", text.text.size(),
                              SQLITE_STATIC, SQLITE_UTF8),
          "bind");
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& text) {
    if (!text) {
        Check(sqlite3_bind_null(statement_, index), "bind");
        return *this;
    }
    return Bind(index, std::string_view(*text));
}

bool Statement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw DatabaseError(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace backend
