/*
 * Runs one prepared statement through libpq: values are bound by number, the first Step sends them
 * and fetches the whole result, later Steps only move the row, and Text, Integer and IsNull read
 * the current row. Reset readies the statement for new values. ran_, row_ and result_ carry this
 * state between the calls, and Check turns a failed result into a DatabaseError for this class and
 * PostgresDatabase alike.
 */
#include "platform/backend/PostgresStatement.h"

#include <libpq-fe.h>

#include <cstdlib>

#include "platform/backend/DatabaseError.h"
#include "platform/backend/PostgresDatabase.h"

namespace backend {

namespace {

// SQLSTATEs of a transaction that another one got in the way of; running it again settles it.
bool Retryable(const char* state) {
    // An error raised by libpq itself, such as a lost connection, may carry no SQLSTATE and counts
    // as not retryable.
    if (state == nullptr) return false;
    const std::string_view code(state);
    return code == "40001" || code == "40P01" || code == "23505";
}

}  // namespace

PostgresStatement::PostgresStatement(PostgresDatabase& db, pg_conn* connection, std::string name,
                                     int parameters)
    : db_(db),
      connection_(connection),
      name_(std::move(name)),
      values_(static_cast<std::size_t>(parameters)) {}

PostgresStatement::~PostgresStatement() {
    PQclear(result_);
}

// Takes the pointer by reference so that it can free a failed result and set the owner's pointer
// to null; otherwise the destructor or the next Step would free result_ again. A null result means
// that libpq could not make one, and the text then comes from the connection.
void PostgresStatement::Check(pg_result*& result, pg_conn* connection, const char* what) {
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const bool retryable = result && Retryable(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    // Copied before PQclear, which frees the result's own message.
    std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    PQclear(result);
    result = nullptr;
    throw DatabaseError(std::string(what) + ": " + message, retryable);
}

PostgresStatement::Value& PostgresStatement::Slot(int index) {
    // Parameters count from 1, like $1, so index 1 is values_[0]; 0 or a number past the last is
    // refused.
    if (index < 1 || static_cast<std::size_t>(index) > values_.size())
        throw DatabaseError("bind: no parameter " + std::to_string(index));
    return values_[static_cast<std::size_t>(index - 1)];
}

void PostgresStatement::BindText(int index, std::string_view text, bool copy) {
    Value& value = Slot(index);
    if (copy) {
        value.owned.assign(text);
        value.form = Value::Form::Owned;
    } else {
        // Only a view is kept: the caller's text must stay alive and unchanged until the first
        // Step has sent it.
        value.borrowed = text;
        value.form = Value::Form::Borrowed;
    }
}

void PostgresStatement::BindInteger(int index, std::int64_t number) {
    Value& value = Slot(index);
    // Sent as decimal text, so the server converts it to the parameter's own integer type,
    // whatever its width.
    value.owned = std::to_string(number);
    value.form = Value::Form::Integer;
}

void PostgresStatement::BindNull(int index) {
    Slot(index).form = Value::Form::Null;
}

bool PostgresStatement::Step() {
    if (!ran_) {
        std::vector<const char*> texts(values_.size());
        std::vector<int> lengths(values_.size());
        std::vector<int> formats(values_.size(), 0);
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const Value& value = values_[i];
            // The pointer stays null, which libpq sends as SQL NULL.
            if (value.form == Value::Form::Null) continue;
            const std::string_view text =
                value.form == Value::Form::Borrowed ? value.borrowed : std::string_view(value.owned);
            // An empty view may have a null data pointer, which would turn an empty text into
            // NULL.
            texts[i] = text.data() ? text.data() : "";
            lengths[i] = static_cast<int>(text.size());
            // A text goes as its bytes (its length counts, not a NUL); a number as its decimal text.
            formats[i] = value.form == Value::Form::Integer ? 0 : 1;
        }
        PQclear(result_);
        // The last argument asks for the results as text, which Text and Integer rely on.
        result_ = PQexecPrepared(connection_, name_.c_str(), static_cast<int>(values_.size()), texts.data(),
                                 lengths.data(), formats.data(), 0);
        // If this throws, ran_ is still false and result_ is null, so another Step would send the
        // statement again.
        Check(result_, connection_, "run");
        ran_ = true;
        row_ = -1;
        // Empty for commands that count no rows, which is stored as 0.
        const char* changed = PQcmdTuples(result_);
        db_.set_changes(changed && *changed ? std::atoi(changed) : 0);
    }
    if (PQresultStatus(result_) != PGRES_TUPLES_OK) return false;
    // row_ starts at -1: with two rows, Step gives true for rows 0 and 1, then false. Columns are
    // to be read only after a true.
    return ++row_ < PQntuples(result_);
}

std::string PostgresStatement::Text(int column) const {
    // SQL NULL reads as an empty text here and as 0 in Integer; IsNull tells them apart.
    if (!result_ || row_ < 0 || PQgetisnull(result_, row_, column)) return {};
    return std::string(PQgetvalue(result_, row_, column),
                       static_cast<std::size_t>(PQgetlength(result_, row_, column)));
}

std::int64_t PostgresStatement::Integer(int column) const {
    if (!result_ || row_ < 0 || PQgetisnull(result_, row_, column)) return 0;
    // Reads leading digits only, so a boolean "t" would give 0.
    return std::strtoll(PQgetvalue(result_, row_, column), nullptr, 10);
}

bool PostgresStatement::IsNull(int column) const {
    return !result_ || row_ < 0 || PQgetisnull(result_, row_, column);
}

void PostgresStatement::Reset() {
    PQclear(result_);
    result_ = nullptr;
    ran_ = false;
    row_ = -1;
    // Values from the last use must not slip into the next: a parameter that is not bound again
    // goes as NULL. The statement stays prepared on the server.
    for (Value& value : values_) value.form = Value::Form::Null;
}

}  // namespace backend
