#include "platform/backend/Settings.h"

#include <string_view>

namespace backend {

Settings::Verification Settings::VerifyFacebookToken(const std::string& accessToken) const {
    auto checked = social::SocialToken::Verify(accessToken, socialAppId, socialTokenSecret);
    return {checked.ok, std::move(checked.userId), std::move(checked.error)};
}

Settings::Verification Settings::VerifyStoreReceipt(const std::string& receipt, const std::string& itemId) {
    const std::string prefix = "receipt:" + itemId + ":";
    if (!itemId.empty() && receipt.size() > prefix.size() && receipt.starts_with(prefix)) {
        return {true, receipt.substr(prefix.size()), {}};
    }
    return {false, {}, "the receipt is not valid for item " + itemId};
}

}  // namespace backend
