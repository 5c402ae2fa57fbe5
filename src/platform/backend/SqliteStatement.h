/*
 * Implements PreparedStatement over a SQLite statement handle that it owns, together with a
 * connection that it only borrows to word its errors.
 */
#pragma once

#include "platform/backend/PreparedStatement.h"

// Declared here so that files including this header do not need sqlite3.h.
struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// A statement of a SqliteDatabase; finalized when this goes away.
class SqliteStatement : public PreparedStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    ~SqliteStatement() override;
    // A copy would finalize the same handle a second time.
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void BindText(int index, std::string_view text, bool copy) override;
    void BindInteger(int index, std::int64_t value) override;
    void BindNull(int index) override;
    bool Step() override;
    std::string Text(int column) const override;
    std::int64_t Integer(int column) const override;
    bool IsNull(int column) const override;
    void Reset() override;

private:
    void Check(int code, const char* what) const;

    // Not closed here; the connection must outlive this object, as sqlite3_close refuses while
    // statements remain.
    sqlite3* db_;
    sqlite3_stmt* statement_;
};

}  // namespace backend
