#include "platform/store/StoreReceipt.h"

#include <string_view>

#include "platform/crypto/Signature.h"

namespace store {

namespace {
constexpr std::string_view kPrefix = "store-receipt:";
}  // namespace

std::string StoreReceipt::Issue(const std::string& productId, const std::string& transactionId,
                                const std::string& key) {
    const std::string signedText = std::string(kPrefix) + productId + ":" + transactionId;
    return signedText + ":" + crypto::Signature::HmacSha256Hex(signedText, key);
}

StoreReceipt::Checked StoreReceipt::Verify(const std::string& receipt, const std::string& productId,
                                           const std::string& key) {
    if (!receipt.starts_with(kPrefix)) return {false, {}, "the receipt is not a store receipt"};
    const size_t cut = receipt.rfind(':');
    const std::string_view signedText = std::string_view(receipt).substr(0, cut);
    if (cut == std::string::npos || cut < kPrefix.size() ||
        !crypto::Signature::Matches(signedText, std::string_view(receipt).substr(cut + 1), key))
        return {false, {}, "the receipt's signature does not match"};
    const std::string productPrefix = std::string(kPrefix) + productId + ":";
    if (productId.empty() || !signedText.starts_with(productPrefix))
        return {false, {}, "the receipt is for another product than " + productId};
    std::string transactionId(signedText.substr(productPrefix.size()));
    if (transactionId.empty() || transactionId.find(':') != std::string::npos)
        return {false, {}, "the receipt carries no transaction"};
    return {true, std::move(transactionId), {}};
}

}  // namespace store
