#pragma once

#include <stdexcept>
#include <string>

namespace backend {

// A failed database call. Thrown inside the backend only; Service turns it into an InternalError answer,
// or runs the request again when `retryable` (another process's transaction got in the way).
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, bool retryable = false)
        : std::runtime_error(message), retryable_(retryable) {}
    bool retryable() const { return retryable_; }

private:
    bool retryable_;
};

}  // namespace backend
