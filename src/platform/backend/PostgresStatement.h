#pragma once

#include <string>
#include <vector>

#include "platform/backend/PreparedStatement.h"

struct pg_conn;
struct pg_result;

namespace backend {

class PostgresDatabase;

// A statement prepared on the PostgreSQL server. Texts travel as their bytes, numbers as decimal texts; the
// first Step runs it and takes the whole result, later Steps walk its rows.
class PostgresStatement : public PreparedStatement {
public:
    PostgresStatement(PostgresDatabase& db, pg_conn* connection, std::string name, int parameters);
    ~PostgresStatement() override;
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;

    void BindText(int index, std::string_view text, bool copy) override;
    void BindInteger(int index, std::int64_t value) override;
    void BindNull(int index) override;
    bool Step() override;
    std::string Text(int column) const override;
    std::int64_t Integer(int column) const override;
    bool IsNull(int column) const override;
    void Reset() override;

    // Throws DatabaseError for a failed result, retryable for a serialization failure, a deadlock or a
    // unique key that another transaction took meanwhile; clears `result`.
    static void Check(pg_result*& result, pg_conn* connection, const char* what);

private:
    struct Value {
        enum class Form { Null, Integer, Owned, Borrowed } form = Form::Null;
        std::string owned;
        std::string_view borrowed;
    };
    Value& Slot(int index);

    PostgresDatabase& db_;
    pg_conn* connection_;
    std::string name_;
    std::vector<Value> values_;
    pg_result* result_ = nullptr;
    int row_ = -1;
    bool ran_ = false;
};

}  // namespace backend
