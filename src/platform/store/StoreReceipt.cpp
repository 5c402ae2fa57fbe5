#include "platform/store/StoreReceipt.h"

#include <fstream>
#include <random>
#include <string_view>

#include "platform/crypto/Signature.h"

namespace store {

namespace {
constexpr std::string_view kPrefix = "store-receipt:";
}  // namespace

std::string StoreReceipt::Issue(const std::string& productId, const std::string& transactionId,
                                const std::string& account, const std::string& key) {
    const std::string signedText = std::string(kPrefix) + productId + ":" + transactionId + ":" + account;
    return signedText + ":" + crypto::Signature::HmacSha256Hex(signedText, key);
}

StoreReceipt::Checked StoreReceipt::Verify(const std::string& receipt, const std::string& productId,
                                           const std::string& account, const std::string& key) {
    if (key.empty()) return {false, {}, {}, "no store receipt key is set; receipts cannot be checked"};
    if (!receipt.starts_with(kPrefix)) return {false, {}, {}, "the receipt is not a store receipt"};
    const size_t cut = receipt.rfind(':');
    const std::string_view signedText = std::string_view(receipt).substr(0, cut);
    if (cut == std::string::npos || cut < kPrefix.size() ||
        !crypto::Signature::Matches(signedText, std::string_view(receipt).substr(cut + 1), key))
        return {false, {}, {}, "the receipt's signature does not match"};
    const std::string productPrefix = std::string(kPrefix) + productId + ":";
    if (productId.empty() || !signedText.starts_with(productPrefix))
        return {false, {}, {}, "the receipt is for another product than " + productId};
    const std::string_view rest = signedText.substr(productPrefix.size());
    const size_t split = rest.find(':');
    if (split == 0 || split == std::string::npos || rest.find(':', split + 1) != std::string::npos)
        return {false, {}, {}, "the receipt carries no transaction and buyer"};
    std::string buyer(rest.substr(split + 1));
    if (account.empty() || buyer != account)
        return {false, {}, {}, "the receipt was bought by another player"};
    return {true, std::string(rest.substr(0, split)), std::move(buyer), {}};
}

std::string StoreReceipt::FolderKey(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kKeyFile;
    {
        std::ifstream in(file);
        std::string key;
        if (in && std::getline(in, key) && key.size() == 64) return key;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < 64; ++i) key += hex[rd() % 16];
    const std::filesystem::path tmp = std::filesystem::path(file).concat(".tmp");
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!(out << key << "\n")) return "";
    }
    std::error_code ec;
    std::filesystem::permissions(
        tmp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    std::filesystem::rename(tmp, file, ec);
    return ec ? "" : key;
}

}  // namespace store
