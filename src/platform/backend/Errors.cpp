#include "platform/backend/Errors.h"

#include <array>
#include <utility>

namespace backend {

namespace {

constexpr std::array kCodes{
#define ARENA_BACKEND_ERROR_ENTRY(code, what) std::pair{errors::code, ErrorCode::code},
    ARENA_BACKEND_ERRORS(ARENA_BACKEND_ERROR_ENTRY)
#undef ARENA_BACKEND_ERROR_ENTRY
};

}  // namespace

ErrorCode CodeOf(std::string_view error) {
    for (const auto& [text, code] : kCodes) {
        if (text == error) return code;
    }
    return ErrorCode::Unknown;
}

std::string_view TextOf(ErrorCode code) {
    for (const auto& [text, known] : kCodes) {
        if (known == code) return text;
    }
    return "Unknown";
}

std::string Error::GenerateErrorReport() const {
    return errorMessage.empty() ? error : error + ": " + errorMessage;
}

}  // namespace backend
