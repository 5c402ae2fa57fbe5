/*
 * Drives one prepared SQLite statement through its cycle: bind values, step through the rows, read
 * columns of the current row, then reset for the next use. Failed binds and steps become
 * DatabaseError, with the text taken from the connection at once, before another call on it
 * replaces the message.
 */
#include "platform/backend/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/backend/DatabaseError.h"

namespace backend {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::Check(int code, const char* what) const {
    if (code != SQLITE_OK) throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

void SqliteStatement::BindText(int index, std::string_view text, bool copy) {
    // SQLite binds NULL for a null pointer, so a view without data is passed as "" and stays an
    // empty text. Without a copy, SQLite reads the caller's bytes during later steps.
    Check(sqlite3_bind_text64(statement_, index, text.data() ? text.data() : "", text.size(),
                              copy ? SQLITE_TRANSIENT : SQLITE_STATIC, SQLITE_UTF8),
          "bind");
}

void SqliteStatement::BindInteger(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value), "bind");
}

void SqliteStatement::BindNull(int index) {
    Check(sqlite3_bind_null(statement_, index), "bind");
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw DatabaseError(std::string("step: ") + sqlite3_errmsg(db_));
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    if (text == nullptr) return {};
    // The length is asked for after the text, so it counts the UTF-8 bytes, and zero bytes inside
    // the text are kept.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

void SqliteStatement::Reset() {
    // sqlite3_reset repeats the error of a failed step, which Step has already thrown, so its
    // result is ignored. It also keeps the bound values; clearing them stops the next use from
    // seeing old ones.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

}  // namespace backend
