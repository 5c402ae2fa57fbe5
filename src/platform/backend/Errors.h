#pragma once

#include <string>
#include <string_view>

namespace backend {

// The one list of the backend's error codes: the text of Answer::error, the ErrorCode member and the
// lookup from text to code are all made from it. X(code, what it means).
#define ARENA_BACKEND_ERRORS(X)                                                      \
    /* Answered by the service. */                                                   \
    X(NotLoggedIn, "no valid session ticket, or it ended unused")                    \
    X(UnknownRequest, "no request of that kind")                                     \
    X(InvalidParams, "malformed body, missing field, wrong type, nested too deep")   \
    X(TooLarge, "a key, value, name, id or body beyond the service's size limits")   \
    X(InvalidTitleId, "a login for another title")                                   \
    X(NotAuthorized, "a write or private read of another account")                   \
    X(AccountNotFound, "no account with that id or identity")                        \
    X(InvalidFacebookToken, "the social-network token did not verify")               \
    X(LinkedAccountAlreadyClaimed, "the social identity belongs to another account") \
    X(AccountAlreadyLinked, "the account has another social identity")               \
    X(NameNotAvailable, "another player has that display name")                      \
    X(InvalidVirtualCurrency, "the title has no such currency")                      \
    X(InvalidAmount, "an amount out of the title's range")                           \
    X(InsufficientFunds, "the balance is below the amount")                          \
    X(BalanceLimitExceeded, "the balance would pass its limit")                      \
    X(ItemNotFound, "no such catalogue item")                                        \
    X(WrongVirtualCurrency, "the item is not sold for that currency")                \
    X(WrongPrice, "the item costs another price")                                    \
    X(InvalidReceipt, "the store receipt did not verify")                            \
    X(ReceiptAlreadyUsed, "the store purchase was granted before")                   \
    X(SegmentNotFound, "no such player segment")                                     \
    X(InternalError, "the database failed; nothing was changed")                     \
    X(TooManyRequests, "more requests than the server's rate limit allows")          \
    /* Answered by the client itself. */                                             \
    X(InvalidAnswer, "the answer could not be read")                                 \
    X(ServiceUnavailable, "the request did not reach the service")

enum class ErrorCode {
    Unknown,  // a text that is not in the list
#define ARENA_BACKEND_ERROR_MEMBER(code, what) code,
    ARENA_BACKEND_ERRORS(ARENA_BACKEND_ERROR_MEMBER)
#undef ARENA_BACKEND_ERROR_MEMBER
};

// The codes' texts: errors::InsufficientFunds == "InsufficientFunds".
namespace errors {
#define ARENA_BACKEND_ERROR_TEXT(code, what) inline constexpr std::string_view code = #code;
ARENA_BACKEND_ERRORS(ARENA_BACKEND_ERROR_TEXT)
#undef ARENA_BACKEND_ERROR_TEXT
}  // namespace errors

// The code of an answered text; Unknown for any other text.
ErrorCode CodeOf(std::string_view error);
// The text of a code; "Unknown" for Unknown.
std::string_view TextOf(ErrorCode code);

// A failed request as the client reports it.
struct Error {
    std::string request;  // the request kind
    ErrorCode code = ErrorCode::Unknown;
    std::string error;  // the code's text, as answered
    std::string errorMessage;
    // "<error>: <errorMessage>", for the log.
    std::string GenerateErrorReport() const;
};

}  // namespace backend
