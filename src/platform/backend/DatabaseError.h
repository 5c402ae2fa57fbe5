#pragma once

#include <stdexcept>
#include <string>

namespace backend {

// A failed SQLite call. Thrown inside the backend only; Service turns it into an InternalError answer.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace backend
