/*
 * Turns error codes and disconnect causes into text by expanding the lists in Errors.h into switch
 * cases, so an entry added there gets its name and message here without further edits. The
 * returned views point at string literals and stay valid for the whole run.
 */
#include "platform/realtime/Errors.h"

namespace realtime {

std::string_view ErrorName(ErrorCode code) {
    switch (code) {
#define REALTIME_ERROR_NAME(name, value, text) \
    case ErrorCode::name:                      \
        return #name;
        REALTIME_ERRORS(REALTIME_ERROR_NAME)
#undef REALTIME_ERROR_NAME
    }
    return "Unknown";
}

std::string_view ErrorMessage(ErrorCode code) {
    switch (code) {
#define REALTIME_ERROR_TEXT(name, value, text) \
    case ErrorCode::name:                      \
        return text;
        REALTIME_ERRORS(REALTIME_ERROR_TEXT)
#undef REALTIME_ERROR_TEXT
    }
    return "unknown error";
}

// Takes a plain integer, so a number can be tested before it is cast to ErrorCode: 32001 matches
// one of the stacked case labels and reaches true, while 32010 matches none and gives false.
bool IsErrorCode(int32_t code) {
    switch (code) {
#define REALTIME_ERROR_CASE(name, value, text) case value:
        REALTIME_ERRORS(REALTIME_ERROR_CASE)
#undef REALTIME_ERROR_CASE
        return true;
    }
    return false;
}

std::string_view CauseName(DisconnectCause cause) {
    switch (cause) {
#define REALTIME_CAUSE_NAME(name) \
    case DisconnectCause::name:   \
        return #name;
        REALTIME_CAUSES(REALTIME_CAUSE_NAME)
#undef REALTIME_CAUSE_NAME
    }
    return "Unknown";
}

}  // namespace realtime
