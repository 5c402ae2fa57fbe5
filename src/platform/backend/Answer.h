#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "platform/backend/Body.h"

namespace backend {

// The answer to a Request: a JSON object when ok, else an error code (one of backend/Errors.h) and a
// message for the log. The in-process service hands the object over as a value; a network transport
// hands over its text (empty text: an answer without its result).
struct Answer {
    bool ok = false;
    Body result;
    std::string error;
    std::string errorMessage;

    static Answer Success(Body result) { return Answer{true, std::move(result), {}, {}}; }
    static Answer Failure(std::string error, std::string message) {
        return Answer{false, {}, std::move(error), std::move(message)};
    }

    // The result as a JSON value, whatever form it came in, shared with the answer rather than copied:
    // null when the answer carries none, none when its text is not JSON.
    std::shared_ptr<const nlohmann::json> Result() const;
    // The same, handed over for the reader to move from (the answer's result is left empty).
    std::shared_ptr<nlohmann::json> TakeResult();
};

}  // namespace backend
