#pragma once

#include <string>
#include <utility>

namespace backend {

// The answer to a Request: a JSON object text when ok, else an error code (one of backend/Errors.h) and a
// message for the log.
struct Answer {
    bool ok = false;
    std::string result;
    std::string error;
    std::string errorMessage;

    static Answer Success(std::string result) { return Answer{true, std::move(result), {}, {}}; }
    static Answer Failure(std::string error, std::string message) {
        return Answer{false, {}, std::move(error), std::move(message)};
    }
};

}  // namespace backend
