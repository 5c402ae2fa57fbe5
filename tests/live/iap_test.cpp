// Store purchases: store -> receipt -> backend validation -> grant, confirmed to the store only after the
// validation, retried at the next start, and refused when forged or replayed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "live/IAPController.h"
#include "platform/engine/World.h"
#include "platform/store/PurchaseService.h"
#include "platform/store/StoreReceipt.h"
#include "progression/ProgressionTest.h"

namespace {

using Outcome = store::StoreSettings::Outcome;

// Takes purchases through IAPController with a simulated store and the test backend, and compares
// the gem balance before and after. The usual path is Login, LoadAndInitialise, Buy; the load can
// complete before the store is ready, so the helper waits for both. Trouble is brought in at
// different stages: the store's start, its purchase outcome, an intercepted validation request,
// and receipts handed straight to ProcessPurchase.
class IAPTest : public progressiontest::ProgressionTest {
protected:
    IAPController* iap() { return IAPController::Instance(); }
    store::PurchaseService& store() { return world().Module<store::PurchaseService>(); }

    void LoadAndInitialise() {
        ASSERT_TRUE(Run([&](auto ok, auto fail) { iap()->GetAndSetData(ok, fail); }).completed);
        ASSERT_TRUE(RunUntil([&] { return iap()->IsInitialized(); }, 300));
    }

    // Buys `sku` and answers how the purchase ended.
    progressiontest::Outcome Buy(const std::string& sku) {
        // The outcome can be completed, failed or neither. Neither means that no callback came, as
        // with an SKU that the store does not list.
        return Run([&](auto ok, auto fail) { iap()->PurchaseProduct(sku, ok, fail); });
    }
};

TEST_F(IAPTest, TheCatalogueHasEveryProductAndTheCurrencyPacksGrantTheirAmount) {
    Login();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { iap()->GetAndSetData(ok, fail); }).completed);
    const nlohmann::json catalog =
        Ok("GetCatalogItems", Ticket(), {{"CatalogVersion", "Currency"}})["Catalog"];
    std::set<std::string> items;
    for (const auto& item : catalog) items.insert(item["ItemId"].get<std::string>());
    std::set<std::string> products;
    for (const auto& product : iap()->baseData.ListIAPProduct) {
        products.insert(product.SKU);
        EXPECT_EQ(product.Type, 0) << product.SKU;  // consumables, bought again and again
    }
    // Equality checks both directions: no catalogue item without a product to buy it by, and no
    // product without an item to grant.
    EXPECT_EQ(items, products);
    for (const auto& item : catalog) {
        if (item["ItemId"] != "arena.gems.60") continue;
        EXPECT_EQ(item["Grants"]["GE"], 60);
    }
}

TEST_F(IAPTest, APurchaseFlowsFromTheStoreThroughTheBackendToTheGrant) {
    Login();
    LoadAndInitialise();
    const int gems = Balance("GE");
    const auto bought = Buy("arena.gems.60");
    ASSERT_TRUE(bought.completed);
    EXPECT_EQ(Balance("GE"), gems + 60);
    EXPECT_EQ(LastBody("ValidateStoreReceipt")["ItemId"], "arena.gems.60");
    // An empty list means that the purchase was confirmed to the store; one left in it would be
    // delivered again at the next start.
    EXPECT_TRUE(store().Unconfirmed().empty());
    EXPECT_TRUE(iap()->lastPurchaseProductID.empty());
    EXPECT_EQ(log().Count("Purchase Complete -"), 1u);
    // The log never holds a secret: neither the receipt nor the session ticket.
    const std::string receipt = LastBody("ValidateStoreReceipt")["Receipt"].get<std::string>();
    ASSERT_FALSE(receipt.empty());
    EXPECT_FALSE(log().Contains(receipt));
    EXPECT_FALSE(log().Contains(Ticket()));
}

TEST_F(IAPTest, ACancelledFailedOrUnstartablePurchaseGrantsNothing) {
    Login();
    LoadAndInitialise();
    const int gems = Balance("GE");
    for (Outcome outcome : {Outcome::Cancel, Outcome::Fail}) {
        // The setting decides how the store ends the next purchase, before any receipt reaches the
        // backend.
        store().settings().purchase = outcome;
        EXPECT_TRUE(Buy("arena.gems.60").failed);
    }
    EXPECT_EQ(log().Count("PurchaseFailureReason: UserCancelled"), 1u);
    EXPECT_EQ(log().Count("PurchaseFailureReason: PaymentDeclined"), 1u);
    // A product the store does not list answers nobody.
    EXPECT_FALSE(Buy("arena.gems.999").done());
    EXPECT_EQ(Balance("GE"), gems);
    // None of the three attempts produced a receipt, so the backend must not have been asked at
    // all.
    EXPECT_EQ(RequestCount("ValidateStoreReceipt"), 0u);
}

TEST_F(IAPTest, WithoutAnInitialisedStoreEveryPurchaseFailsAtOnce) {
    Login();
    store().settings().initSucceeds = false;
    ASSERT_TRUE(Run([&](auto ok, auto fail) { iap()->GetAndSetData(ok, fail); }).completed);
    // The load completes even though the store does not start, so the failed start is given time
    // to be reported.
    RunFor(1);
    EXPECT_FALSE(iap()->IsInitialized());
    EXPECT_EQ(log().Count("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"), 1u);
    bool failed = false;
    // Called directly and not through Buy, because the failure has to arrive before the call
    // returns, with no frame run in between.
    iap()->PurchaseProduct("arena.gems.60", nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(log().Count("BuyProductID FAIL. Not initialized."), 1u);
}

TEST_F(IAPTest, AReceiptTheBackendDidNotGetIsKeptAndValidatedAtTheNextStart) {
    Login();
    LoadAndInitialise();
    const int gems = Balance("GE");
    // Only the validation fails; an empty optional lets every other request through to the
    // service.
    transport().intercept = [](const backend::Request& request) -> std::optional<backend::Answer> {
        if (request.kind != "ValidateStoreReceipt") return std::nullopt;
        return backend::Answer::Failure("ServiceUnavailable", "no network");
    };
    EXPECT_TRUE(Buy("arena.gems.330").failed);
    EXPECT_EQ(Balance("GE"), gems);
    // The store has taken the purchase but nothing was granted. Leaving it unconfirmed is what
    // brings it back later.
    ASSERT_EQ(store().Unconfirmed().size(), 1u);  // not confirmed to the store
    transport().intercept = nullptr;

    // The next start of the game on the same phone.
    engine::WorldSettings sameDevice;
    // The shared data directory makes the second world the same phone, with the same guest and the
    // same open purchase.
    sameDevice.dataDir = world().dataDir();
    auto next = NewDevice(sameDevice);
    {
        // Makes the new world the current one, so the Instance() calls in this block reach its
        // controllers. The first world is current again after the block, for the balance check.
        engine::WorldScope scope(next->world());
        bool loggedIn = false;
        BackendManager::Instance()->Login([&] { loggedIn = true; }, nullptr,
                                          BackendManager::LoginType::CustomID);
        ASSERT_TRUE(next->RunUntil([&] { return loggedIn; }, 300));
        bool fetched = false;
        BackendManager::Instance()->GetAllData([&] { fetched = true; }, nullptr);
        ASSERT_TRUE(next->RunUntil([&] { return fetched; }, 300));
        bool loaded = false;
        // No purchase is started here. Loading brings up the store, which delivers the open
        // purchase again, and the wait ends once it has been validated and confirmed.
        IAPController::Instance()->GetAndSetData([&] { loaded = true; }, nullptr);
        auto& nextStore = next->world().Module<store::PurchaseService>();
        ASSERT_TRUE(next->RunUntil([&] { return loaded && nextStore.Unconfirmed().empty(); }, 300));
    }
    EXPECT_EQ(Balance("GE"), gems + 330);
}

TEST_F(IAPTest, AForgedOrReplayedReceiptIsRefusedAndDropped) {
    Login();
    LoadAndInitialise();
    // A genuine purchase first, so that its receipt has already been used when it is replayed.
    ASSERT_TRUE(Buy("arena.gems.60").completed);
    // Read after that purchase, so its 60 gems do not count as a grant from the receipts below.
    const int gems = Balance("GE");

    store::Product replayed = *store().WithID("arena.gems.60");
    replayed.transactionID = "T-replayed";
    // The receipt itself is genuine; only the transaction ID around it is new, so it must be
    // refused as already used.
    replayed.receipt = LastBody("ValidateStoreReceipt")["Receipt"].get<std::string>();
    store::Product forged = *store().WithID("arena.gems.1500");
    forged.transactionID = "T-forged";
    // Product and transaction match here, but the receipt is issued with a key that is not the
    // backend's.
    forged.receipt = store::StoreReceipt::Issue("arena.gems.1500", "T-forged", "a guessed key");
    store().settings().purchase = Outcome::Defer;  // the sheet stays open; the delivery below answers
    for (const store::Product* product : {&replayed, &forged}) {
        bool failed = false;
        // Started first, so that its failure callback is in place when the receipt is delivered by
        // hand.
        iap()->PurchaseProduct(product->definition.id, nullptr, [&] { failed = true; });
        iap()->ProcessPurchase(*product);
        EXPECT_TRUE(RunUntil([&] { return failed; }, 300)) << product->transactionID;
    }
    EXPECT_EQ(Balance("GE"), gems);
}

TEST_F(IAPTest, RestoreIsForApplePlatformsOnly) {
    Login();
    LoadAndInitialise();
    iap()->RestorePurchases();
    EXPECT_EQ(log().Count("RestorePurchases FAIL. Not supported on this platform. Current = Android"), 1u);
}

}  // namespace
