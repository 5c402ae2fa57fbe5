#pragma once

#include <string>

namespace store {

// The store's receipts: "store-receipt:<productId>:<transactionId>:<signature>", the signature being the
// hex HMAC-SHA256 of the text before it under the store's receipt key. The stand-in store issues them and
// the game backend checks them with its own copy of the key, as a hosted backend asks the store to check a
// receipt. Both read the key from their settings, with the same default; the key is never logged.
class StoreReceipt {
public:
    // Only a default for local runs; a deployment sets its own on both sides.
    static constexpr const char* kDefaultKey = "arena-store-local-receipt-key";

    struct Checked {
        bool ok = false;
        std::string transactionId;
        std::string error;  // never quotes the receipt or the key
    };

    static std::string Issue(const std::string& productId, const std::string& transactionId,
                             const std::string& key);
    // Accepts a receipt of `productId` that the store signed, with its signature intact.
    static Checked Verify(const std::string& receipt, const std::string& productId, const std::string& key);
};

}  // namespace store
