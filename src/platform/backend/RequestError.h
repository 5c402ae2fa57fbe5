#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

// A request that the service refuses. Thrown inside the backend only; Service turns it into a failure Answer
// after rolling back whatever the request had written.
class RequestError : public std::runtime_error {
public:
    RequestError(std::string_view code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    const std::string& code() const { return code_; }

private:
    std::string code_;
};

}  // namespace backend
