// Store receipts and social-network tokens from the outside: any text is refused with a reason, and one that
// is accepted is exactly what the issuer signs for that product and buyer, or that app and user.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/social/SocialToken.h"
#include "platform/store/StoreReceipt.h"

namespace {
const std::string kKey = "fuzz-receipt-key";
const std::string kSecret = "fuzz-token-secret";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the buyer the backend checks for, so that both the right and a wrong one are
    // tried.
    const std::string buyer = size > 0 && data[0] % 2 ? "A1" : "A2";
    for (const std::string product : {"arena.gems.60", ""}) {
        const auto receipt = store::StoreReceipt::Verify(text, product, buyer, kKey);
        if (receipt.ok != receipt.error.empty()) std::abort();
        if (receipt.ok && (receipt.account != buyer ||
                           text != store::StoreReceipt::Issue(product, receipt.transactionId, buyer, kKey)))
            std::abort();
        if (store::StoreReceipt::Verify(text, product, buyer, "").ok) std::abort();
    }
    const auto token = social::SocialToken::Verify(text, "arena-social-app", kSecret);
    if (token.ok != token.error.empty()) std::abort();
    if (token.ok && text != social::SocialToken::Issue("arena-social-app", token.userId, kSecret))
        std::abort();
    return 0;
}
