#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/PreparedStatement.h"

namespace backend {

// A cached prepared statement of a Database, borrowed for one use: reset and unbound when this goes away.
// Values are bound by parameter ("?" in the SQL text), never pasted into SQL. Failures throw DatabaseError.
class Statement {
public:
    explicit Statement(PreparedStatement& prepared) : prepared_(&prepared) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, const std::optional<std::string>& text);  // nullopt binds NULL

    // A text bound without a copy; it must outlive the use of the statement.
    struct Borrowed {
        std::string_view text;
    };

    // Binds the arguments to parameters 1, 2, ...
    template <class... Args>
    Statement& With(const Args&... args) {
        int index = 0;
        (BindNext(++index, args), ...);
        return *this;
    }

    bool Step() { return prepared_->Step(); }  // true when a row is ready
    void Run();                                // steps to the end

    std::string Text(int column) const { return prepared_->Text(column); }  // NULL reads ""
    std::int64_t Integer(int column) const { return prepared_->Integer(column); }
    bool IsNull(int column) const { return prepared_->IsNull(column); }

private:
    void BindNext(int index, std::string_view text) { Bind(index, text); }
    void BindNext(int index, const std::string& text) { Bind(index, std::string_view(text)); }
    void BindNext(int index, const char* text) { Bind(index, std::string_view(text)); }
    void BindNext(int index, std::int64_t value) { Bind(index, value); }
    void BindNext(int index, int value) { Bind(index, static_cast<std::int64_t>(value)); }
    void BindNext(int index, const std::optional<std::string>& text) { Bind(index, text); }
    void BindNext(int index, Borrowed text) { prepared_->BindText(index, text.text, false); }

    PreparedStatement* prepared_;
};

}  // namespace backend
