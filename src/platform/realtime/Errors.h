/*
 * Keeps the refusal codes and the disconnect causes as macro lists that take another macro, X, and
 * apply it to each entry. The enums are generated from these lists here and the lookup functions
 * in Errors.cpp, so the three cannot drift apart.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace realtime {

// The service's own refusal codes, with their messages: the one list.
#define REALTIME_ERRORS(X)                                                   \
    X(RoomFull, 32001, "the room is full")                                   \
    X(RoomNotFound, 32002, "no room has that name")                          \
    X(NameTaken, 32003, "a room of that name exists")                        \
    X(WrongPassword, 32004, "the password does not match the room's")        \
    X(RoomClosed, 32005, "the room takes no new players")                    \
    X(ServiceUnavailable, 32006, "the room service cannot be reached")       \
    X(TooManyGuesses, 32007, "too many wrong passwords; try again later")    \
    X(RoomTooLarge, 32008, "the room holds more than a join answer carries") \
    X(OverLimits, 32009, "the room's properties or rules are over the service's limits")

// Each value is written out in the list, as in RoomFull = 32001, so reordering the entries changes
// no code.
enum class ErrorCode : int32_t {
#define REALTIME_ERROR_ENUM(name, code, text) name = code,
    REALTIME_ERRORS(REALTIME_ERROR_ENUM)
#undef REALTIME_ERROR_ENUM
};

std::string_view ErrorName(ErrorCode code);
std::string_view ErrorMessage(ErrorCode code);
bool IsErrorCode(int32_t code);

// Why a connection ended or never came about.
#define REALTIME_CAUSES(X) \
    X(None)                \
    X(DisconnectByClient)  \
    X(ServiceUnavailable)  \
    X(ConnectionLost)      \
    X(DisconnectByService)

// Values follow the list's order, from None = 0 to DisconnectByService = 4, so a cause inserted in
// the middle renumbers those after it.
enum class DisconnectCause : uint8_t {
#define REALTIME_CAUSE_ENUM(name) name,
    REALTIME_CAUSES(REALTIME_CAUSE_ENUM)
#undef REALTIME_CAUSE_ENUM
};

std::string_view CauseName(DisconnectCause cause);

}  // namespace realtime
