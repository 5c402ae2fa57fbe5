#pragma once

#include <string_view>

// Error codes of Answer::error.
namespace backend::errors {

inline constexpr std::string_view NotLoggedIn = "NotLoggedIn";
inline constexpr std::string_view UnknownRequest = "UnknownRequest";
inline constexpr std::string_view InvalidParams =
    "InvalidParams";  // malformed body, missing field, wrong type
inline constexpr std::string_view InvalidTitleId = "InvalidTitleId";
inline constexpr std::string_view NotAuthorized =
    "NotAuthorized";  // a write or private read of another account
inline constexpr std::string_view AccountNotFound = "AccountNotFound";
inline constexpr std::string_view InvalidFacebookToken = "InvalidFacebookToken";
inline constexpr std::string_view LinkedAccountAlreadyClaimed = "LinkedAccountAlreadyClaimed";
inline constexpr std::string_view AccountAlreadyLinked = "AccountAlreadyLinked";
inline constexpr std::string_view NameNotAvailable = "NameNotAvailable";
inline constexpr std::string_view InvalidVirtualCurrency = "InvalidVirtualCurrency";
inline constexpr std::string_view InvalidAmount = "InvalidAmount";
inline constexpr std::string_view InsufficientFunds = "InsufficientFunds";
inline constexpr std::string_view BalanceLimitExceeded = "BalanceLimitExceeded";
inline constexpr std::string_view ItemNotFound = "ItemNotFound";
inline constexpr std::string_view WrongVirtualCurrency = "WrongVirtualCurrency";
inline constexpr std::string_view WrongPrice = "WrongPrice";
inline constexpr std::string_view InvalidReceipt = "InvalidReceipt";
inline constexpr std::string_view ReceiptAlreadyUsed = "ReceiptAlreadyUsed";
inline constexpr std::string_view SegmentNotFound = "SegmentNotFound";
inline constexpr std::string_view InternalError =
    "InternalError";  // the database failed; nothing was changed

}  // namespace backend::errors
