#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

// A statement prepared by one database engine, reused for every run of its SQL text. Statement borrows it
// for one run; Reset ends that run and forgets the bound values. Failures throw DatabaseError.
class PreparedStatement {
public:
    virtual ~PreparedStatement() = default;

    // With `copy` false the text must outlive the run.
    virtual void BindText(int index, std::string_view text, bool copy) = 0;
    virtual void BindInteger(int index, std::int64_t value) = 0;
    virtual void BindNull(int index) = 0;

    virtual bool Step() = 0;  // true when a row is ready
    virtual std::string Text(int column) const = 0;
    virtual std::int64_t Integer(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
    virtual void Reset() = 0;
};

}  // namespace backend
