/*
 * Passes binding and stepping on to a cached prepared statement and hands it back reset when the
 * borrower is done.
 */
#include "platform/backend/Statement.h"

namespace backend {

Statement::~Statement() {
    if (prepared_ != nullptr) prepared_->Reset();
}

Statement::Statement(Statement&& other) noexcept : prepared_(other.prepared_) {
    // Without this, the moved-from object would reset the statement while the new one uses it.
    other.prepared_ = nullptr;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // Copied, so the caller's text may be a temporary.
    prepared_->BindText(index, text, true);
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    prepared_->BindInteger(index, value);
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& text) {
    if (!text) {
        prepared_->BindNull(index);
        return *this;
    }
    return Bind(index, std::string_view(*text));
}

void Statement::Run() {
    while (Step()) {
    }
}

}  // namespace backend
