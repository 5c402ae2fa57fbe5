/*
 * Turns the results of the social-token check and the store-receipt check into the one
 * Verification shape, supplying the app id, secret and key from this object's own fields.
 */
#include "platform/backend/Settings.h"

#include <utility>

namespace backend {

Settings::Verification Settings::VerifyFacebookToken(const std::string& accessToken) const {
    auto checked = social::SocialToken::Verify(accessToken, socialAppId, socialTokenSecret);
    // ok passes through unchanged; the texts are moved, as the local result ends here.
    return {checked.ok, std::move(checked.userId), std::move(checked.error)};
}

Settings::Verification Settings::VerifyStoreReceipt(const std::string& receipt, const std::string& itemId,
                                                    const std::string& accountId) const {
    auto checked = store::StoreReceipt::Verify(receipt, itemId, accountId, storeReceiptKey);
    return {checked.ok, std::move(checked.transactionId), std::move(checked.error)};
}

}  // namespace backend
