#include "platform/backend/Settings.h"

#include <string_view>

namespace backend {

Settings::Verification Settings::VerifyFacebookToken(const std::string& accessToken) {
    constexpr std::string_view prefix = "fb-token:";
    if (accessToken.size() > prefix.size() && accessToken.starts_with(prefix)) {
        return {true, accessToken.substr(prefix.size()), {}};
    }
    return {false, {}, "the access token is not valid"};
}

Settings::Verification Settings::VerifyStoreReceipt(const std::string& receipt, const std::string& itemId) {
    const std::string prefix = "receipt:" + itemId + ":";
    if (!itemId.empty() && receipt.size() > prefix.size() && receipt.starts_with(prefix)) {
        return {true, receipt.substr(prefix.size()), {}};
    }
    return {false, {}, "the receipt is not valid for item " + itemId};
}

}  // namespace backend
