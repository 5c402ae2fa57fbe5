#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/LaterCalls.h"
#include "platform/store/Product.h"
#include "platform/store/StoreListener.h"
#include "platform/store/StoreSettings.h"

namespace engine {
class World;
}

namespace store {

// The phone's store purchase service of one world: `world.Module<store::PurchaseService>()`. The store's
// own records (transactions delivered but not confirmed, purchases waiting for approval, non-consumables
// owned) live in the device's data folder, as the store keeps them with the player's store account, so a
// purchase that the game has not confirmed is delivered again after the next start. Every listener call
// runs in a later frame than the request.
class PurchaseService {
public:
    // A purchase of the store's records.
    struct Transaction {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    explicit PurchaseService(engine::World& world);
    PurchaseService(const PurchaseService&) = delete;
    PurchaseService& operator=(const PurchaseService&) = delete;

    StoreSettings& settings() { return settings_; }

    // Registers the products and starts the initialisation; the listener hears OnInitialized or
    // OnInitializeFailed, then, once initialised, every unconfirmed transaction again.
    void Initialize(StoreListener& listener, std::vector<ProductDefinition> products);
    // The listener is gone: nothing more is delivered to it.
    void Detach(const StoreListener& listener);
    bool IsInitialized() const { return initialized_; }
    // The registered product of that id, or null.
    const Product* WithID(const std::string& productId) const;

    // Opens the purchase sheet for the player of backend account `account`, whom its receipt names; the
    // listener hears ProcessPurchase or OnPurchaseFailed.
    void InitiatePurchase(const std::string& productId, const std::string& account);
    // Finishes the transaction the product carries: the store forgets it.
    void ConfirmPendingPurchase(const Product& product);
    // The Apple extension's restore (the device's platform "iOS" or "macOS"): delivers the owned
    // non-consumables again and answers true; false elsewhere, where the extension does not exist.
    bool IsApplePlatform() const;
    void RestoreTransactions(std::function<void(bool)> callback);

    // The approval of the deferred purchases arrives: each goes through as bought.
    void ApproveDeferred();
    std::vector<Transaction> Unconfirmed() const;
    size_t DeferredCount() const;

private:
    struct Records {
        std::vector<Transaction> unconfirmed;
        std::vector<std::string> deferred;  // product ids
        std::vector<Transaction> owned;     // non-consumables, for the restore
    };

    void Later(float seconds, std::function<void()> run);
    void Deliver(const Transaction& transaction);
    void Bought(const std::string& productId);
    void Failed(const std::string& productId, PurchaseFailureReason reason);
    std::string NewTransactionId();
    std::string RecordsFile() const;
    Records Load() const;
    void Save(const Records& records) const;

    engine::World& world_;
    StoreSettings settings_;
    sdk::LaterCalls later_;
    StoreListener* listener_ = nullptr;
    std::vector<Product> products_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool purchasing_ = false;
    std::string buyer_;  // of the last purchase; deferred ones go through for it too
    std::uint64_t nextTransaction_ = 0;
};

}  // namespace store
