#pragma once

#include <string>

#include "platform/store/Product.h"
#include "platform/store/StoreReceipt.h"

namespace store {

// How the stand-in store behaves. Delays count the world's real time.
struct StoreSettings {
    // How the player leaves the store's purchase sheet. Deferred waits for an approval (ask-to-buy) that
    // PurchaseService::ApproveDeferred gives.
    enum class Outcome { Succeed, Cancel, Fail, Defer };

    bool initSucceeds = true;
    InitializationFailureReason initFailure = InitializationFailureReason::PurchasingUnavailable;
    float initDelaySeconds = 0.2f;
    Outcome purchase = Outcome::Succeed;
    float purchaseSeconds = 0.5f;
    // Signs the receipts; the game backend checks them with its own copy (backend::Settings). Never logged.
    // The store starts with its world's data-folder key.
    std::string receiptKey;
};

}  // namespace store
