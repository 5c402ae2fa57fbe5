#pragma once

#include <filesystem>
#include <string>

namespace store {

// The store's receipts: "store-receipt:<productId>:<transactionId>:<account>:<signature>", the account
// being the buyer's backend account that the game named at the purchase, and the signature the hex
// HMAC-SHA256 of the text before it under the store's receipt key. The stand-in store issues them and the
// game backend checks them with its own copy of the key, as a hosted backend asks the store to check a
// receipt. The key is never logged and never in the source: locally both sides read the data folder's.
class StoreReceipt {
public:
    // The file of the data folder's key, made once with a random key.
    static constexpr const char* kKeyFile = "store-receipt-key";

    struct Checked {
        bool ok = false;
        std::string transactionId;
        std::string account;
        std::string error;  // never quotes the receipt or the key
    };

    static std::string Issue(const std::string& productId, const std::string& transactionId,
                             const std::string& account, const std::string& key);
    // Accepts a receipt of `productId` bought by `account` that the store signed, with its signature
    // intact; nothing is accepted under an empty key.
    static Checked Verify(const std::string& receipt, const std::string& productId,
                          const std::string& account, const std::string& key);
    // The key kept in `dataDir`, made there on first use; "" when it can be neither read nor made.
    static std::string FolderKey(const std::filesystem::path& dataDir);
};

}  // namespace store
