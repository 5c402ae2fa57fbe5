// The store stand-in: signed receipts, initialisation, purchase outcomes, unconfirmed purchases kept across
// starts, deferred purchases and the Apple-only restore.
#include "platform/store/PurchaseService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/crypto/Signature.h"
#include "platform/engine/World.h"
#include "platform/store/StoreReceipt.h"
#include "support/WorldTest.h"

using store::ProcessingResult;
using store::Product;
using store::PurchaseFailureReason;
using store::PurchaseService;
using store::StoreReceipt;
using Outcome = store::StoreSettings::Outcome;

namespace {

// The fixture gives this key to the store and the tests verify with it, so both sides have to use
// the same constant.
constexpr const char* kKey = "test-receipt-key";

TEST(StoreReceiptTest, OnlyTheStoresOwnReceiptOfTheProductVerifies) {
    const std::string good = StoreReceipt::Issue("arena.gems.60", "T1", "A1", kKey);
    const auto checked = StoreReceipt::Verify(good, "arena.gems.60", "A1", kKey);
    ASSERT_TRUE(checked.ok) << checked.error;
    EXPECT_EQ(checked.transactionId, "T1");
    EXPECT_EQ(checked.account, "A1");
    // The receipt travels with the purchase, so the signing key must not be readable in it.
    EXPECT_EQ(good.find(kKey), std::string::npos);

    std::string tampered = good;
    // Only the last character changes, and always to a different one: 0 becomes 1 and anything
    // else becomes 0. Writing a fixed character could leave the receipt as it was.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    // Rows with an empty product, buyer or transaction are signed with the right key, so it is the
    // missing part that gets them refused. The forged buyer joins A1's signature, cut from the
    // last colon on, to a text naming A2 and asks for A2, so only the signature can give it away.
    const struct {
        const char* what;
        std::string receipt;
        std::string product;
        std::string key;
        // Rows that are not about the buyer leave this out and ask for A1, the buyer in the good
        // receipt.
        std::string account = "A1";
    } refused[] = {
        {"another product", good, "arena.gems.1500", kKey},
        {"another key", good, "arena.gems.60", "other-key"},
        {"no key", good, "arena.gems.60", ""},
        {"another buyer", good, "arena.gems.60", kKey, "A2"},
        {"no buyer", StoreReceipt::Issue("arena.gems.60", "T1", "", kKey), "arena.gems.60", kKey, ""},
        {"a changed signature", tampered, "arena.gems.60", kKey},
        {"a forged buyer", "store-receipt:arena.gems.60:T1:A2" + good.substr(good.rfind(':')),
         "arena.gems.60", kKey, "A2"},
        {"an unsigned receipt", "receipt:arena.gems.60:T1:A1", "arena.gems.60", kKey},
        {"no transaction", StoreReceipt::Issue("arena.gems.60", "", "A1", kKey), "arena.gems.60", kKey},
        {"an old receipt without a buyer",
         "store-receipt:arena.gems.60:T1:" +
             crypto::Signature::HmacSha256Hex("store-receipt:arena.gems.60:T1", kKey),
         "arena.gems.60", kKey},
        {"an empty text", "", "arena.gems.60", kKey},
        {"an empty product", StoreReceipt::Issue("", "T1", "A1", kKey), "", kKey},
    };
    for (const auto& c : refused) {
        const auto result = StoreReceipt::Verify(c.receipt, c.product, c.account, c.key);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        // The error may end up in a log, so it must say what is wrong without quoting the key.
        EXPECT_EQ(result.error.find(kKey), std::string::npos) << c.what;
    }
}

// A listener that keeps what the store told it and answers deliveries as told.
class Listener : public store::StoreListener {
public:
    void OnInitializeFailed(store::InitializationFailureReason reason) override { initFailure = reason; }
    // The purchase is copied, so tests can read it after the call. The value returned decides what
    // follows: with Pending the purchase stays unconfirmed until ConfirmPendingPurchase, with
    // Complete it is finished at once.
    ProcessingResult ProcessPurchase(const Product& purchase) override {
        delivered.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        failures.push_back({product.definition.id, reason});
    }
    void OnInitialized() override { initialized = true; }

    bool initialized = false;
    std::optional<store::InitializationFailureReason> initFailure;
    std::vector<Product> delivered;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    ProcessingResult answer = ProcessingResult::Pending;
};

class StoreTest : public testsupport::WorldTest {
protected:
    PurchaseService& store() { return world().Module<PurchaseService>(); }

    // There is one product of each type because they part ways on restore, where only the
    // non-consumable comes back.
    std::vector<store::ProductDefinition> Products() {
        return {{"arena.gems.60", store::ProductType::Consumable},
                {"arena.noads", store::ProductType::NonConsumable}};
    }

    // The service is a parameter so that a test can start several on one world, as if the game had
    // been restarted. The wait ends on success or on failure, so the caller has to check which one
    // it got.
    void Start(PurchaseService& service, Listener& listener) {
        service.settings().receiptKey = kKey;
        service.Initialize(listener, Products());
        ASSERT_TRUE(RunUntil([&] { return listener.initialized || listener.initFailure; }, 300));
    }

    Listener listener;
};

TEST_F(StoreTest, InitialisationSucceedsOrFailsWithItsReason) {
    Start(store(), listener);
    EXPECT_TRUE(listener.initialized);
    EXPECT_TRUE(store().IsInitialized());
    ASSERT_NE(store().WithID("arena.noads"), nullptr);
    EXPECT_EQ(store().WithID("arena.noads")->definition.type, store::ProductType::NonConsumable);

    // A service built directly is separate from the world's own module, so its failure settings do
    // not touch the store started above.
    PurchaseService refusing(world());
    refusing.settings().initSucceeds = false;
    refusing.settings().initFailure = store::InitializationFailureReason::AppNotKnown;
    Listener other;
    Start(refusing, other);
    EXPECT_EQ(other.initFailure, store::InitializationFailureReason::AppNotKnown);
    EXPECT_FALSE(refusing.IsInitialized());
    // A purchase after a failed start is still answered, through the same failure callback as a
    // declined one, so the caller is not left waiting.
    refusing.InitiatePurchase("arena.gems.60", "A1");
    ASSERT_TRUE(RunUntil([&] { return !other.failures.empty(); }, 300));
    EXPECT_EQ(other.failures[0].second, PurchaseFailureReason::PurchasingUnavailable);

    PurchaseService empty(world());
    Listener third;
    // The start settings are left alone here, so the empty product list by itself is what makes
    // initialisation fail.
    empty.Initialize(third, {});
    ASSERT_TRUE(RunUntil([&] { return third.initFailure.has_value(); }, 300));
    EXPECT_EQ(*third.initFailure, store::InitializationFailureReason::NoProductsAvailable);
    EXPECT_EQ(store::NameOf(*third.initFailure), "NoProductsAvailable");
}

TEST_F(StoreTest, EachOutcomeOfThePurchaseSheet) {
    Start(store(), listener);
    const struct {
        Outcome outcome;
        std::optional<PurchaseFailureReason> failure;  // none: delivered
    } cases[] = {
        {Outcome::Succeed, std::nullopt},
        {Outcome::Cancel, PurchaseFailureReason::UserCancelled},
        {Outcome::Fail, PurchaseFailureReason::PaymentDeclined},
    };
    for (const auto& c : cases) {
        // The wait below ends when either list has an entry, so leftovers from the round before
        // would end it at once.
        listener.delivered.clear();
        listener.failures.clear();
        store().settings().purchase = c.outcome;
        store().InitiatePurchase("arena.gems.60", "A1");
        EXPECT_TRUE(listener.delivered.empty() && listener.failures.empty()) << "answered inside the call";
        ASSERT_TRUE(RunUntil([&] { return !listener.delivered.empty() || !listener.failures.empty(); }, 300));
        if (c.failure) {
            ASSERT_EQ(listener.failures.size(), 1u);
            EXPECT_EQ(listener.failures[0].second, *c.failure);
            continue;
        }
        ASSERT_EQ(listener.delivered.size(), 1u);
        const Product& bought = listener.delivered[0];
        const auto checked = StoreReceipt::Verify(bought.receipt, "arena.gems.60", "A1", kKey);
        ASSERT_TRUE(checked.ok) << checked.error;
        EXPECT_EQ(checked.transactionId, bought.transactionID);
        // The listener answered Pending, so this step is what finishes the purchase. Without it
        // the check for an empty unconfirmed list after the loop would fail.
        store().ConfirmPendingPurchase(bought);
    }
    EXPECT_TRUE(store().Unconfirmed().empty());

    listener.failures.clear();
    // The sheet is still set to Fail from the last round, so the first gems purchase would be
    // declined in time as well. The refusals of the unknown product and of the duplicate have to
    // come before that, or the second failure would be PaymentDeclined.
    store().InitiatePurchase("arena.unknown", "A1");
    store().InitiatePurchase("arena.gems.60", "A1");
    store().InitiatePurchase("arena.gems.60", "A1");
    ASSERT_TRUE(RunUntil([&] { return listener.failures.size() == 2; }, 300));
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(listener.failures[1].second, PurchaseFailureReason::ExistingPurchasePending);
}

TEST_F(StoreTest, AnUnconfirmedPurchaseIsDeliveredAgainAtTheNextStartUntilConfirmed) {
    Start(store(), listener);
    store().InitiatePurchase("arena.gems.60", "A1");
    ASSERT_TRUE(RunUntil([&] { return !listener.delivered.empty(); }, 300));
    const std::string transaction = listener.delivered[0].transactionID;
    ASSERT_EQ(store().Unconfirmed().size(), 1u);
    // The first service still exists while the next ones run. Detaching its listener leaves the
    // new listener as the only one that hears of the purchase.
    store().Detach(listener);

    PurchaseService restarted(world());
    Listener next;
    Start(restarted, next);
    // Start returns once initialisation is reported, and the kept purchase may arrive after that,
    // so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return !next.delivered.empty(); }, 300));
    // The transaction id must be the old one, since that is how a receiver can tell a repeated
    // delivery from a second purchase.
    EXPECT_EQ(next.delivered[0].transactionID, transaction);
    EXPECT_EQ(next.delivered[0].definition.id, "arena.gems.60");
    restarted.ConfirmPendingPurchase(next.delivered[0]);
    EXPECT_TRUE(restarted.Unconfirmed().empty());

    PurchaseService third(world());
    Listener last;
    last.answer = ProcessingResult::Complete;
    Start(third, last);
    // Nothing can be waited for when nothing should happen, so the world runs on for a while to
    // give a wrong redelivery its chance.
    RunFor(1);
    EXPECT_TRUE(last.delivered.empty());
}

TEST_F(StoreTest, ADeferredPurchaseWaitsForItsApproval) {
    // With Complete the approved purchase needs no confirmation, which the last check relies on.
    listener.answer = ProcessingResult::Complete;
    Start(store(), listener);
    store().settings().purchase = Outcome::Defer;
    store().InitiatePurchase("arena.gems.60", "A1");
    RunFor(2);
    // A deferred purchase is neither delivered nor failed. It shows only in the deferred count
    // until it is approved.
    EXPECT_TRUE(listener.delivered.empty());
    EXPECT_TRUE(listener.failures.empty());
    EXPECT_EQ(store().DeferredCount(), 1u);
    store().ApproveDeferred();
    ASSERT_TRUE(RunUntil([&] { return !listener.delivered.empty(); }, 300));
    EXPECT_EQ(store().DeferredCount(), 0u);
    EXPECT_TRUE(store().Unconfirmed().empty());  // completed at once
}

TEST_F(StoreTest, RestoreDeliversOwnedNonConsumablesOnApplePlatformsOnly) {
    listener.answer = ProcessingResult::Complete;
    Start(store(), listener);
    // Each purchase is awaited before the next, so entry 0 is the non-consumable and entry 1 the
    // gems. The checks at the end depend on these positions.
    store().InitiatePurchase("arena.noads", "A1");
    ASSERT_TRUE(RunUntil([&] { return listener.delivered.size() == 1; }, 300));
    store().InitiatePurchase("arena.gems.60", "A1");
    ASSERT_TRUE(RunUntil([&] { return listener.delivered.size() == 2; }, 300));

    std::optional<bool> answer;
    store().RestoreTransactions([&](bool ok) { answer = ok; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 300));
    EXPECT_FALSE(*answer);  // the test device is an Android phone
    // A refused restore answers false and delivers nothing, although an owned non-consumable is
    // there to be restored.
    EXPECT_EQ(listener.delivered.size(), 2u);

    world().device().platform = "iOS";
    // Without the reset the old false would still be in place and the wait would end before the
    // new answer came.
    answer.reset();
    store().RestoreTransactions([&](bool ok) { answer = ok; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 300));
    EXPECT_TRUE(*answer);
    // The restored product is already delivered when the callback says true. The count goes from 2
    // to 3 and not to 4, because the gems are consumable and do not come back.
    ASSERT_EQ(listener.delivered.size(), 3u);
    EXPECT_EQ(listener.delivered[2].definition.id, "arena.noads");
    // Restoring hands over the original transaction again and does not create a new one.
    EXPECT_EQ(listener.delivered[2].transactionID, listener.delivered[0].transactionID);
}

}  // namespace

TEST(StoreReceiptTest, EachDataFolderHasItsOwnKeyKeptAcrossStarts) {
    engine::World a;
    engine::World b;
    const std::string key = StoreReceipt::FolderKey(a.dataDir());
    EXPECT_EQ(64u, key.size());
    // The second call has to find the key made by the first; a key made anew would void the
    // receipts signed before.
    EXPECT_EQ(key, StoreReceipt::FolderKey(a.dataDir()));
    EXPECT_NE(key, StoreReceipt::FolderKey(b.dataDir()));
    engine::WorldScope scope(a);
    // No key is set here, unlike in the fixture's Start, so this is the store's own default, and
    // it must be the key of the folder its world uses.
    EXPECT_EQ(key, a.Module<PurchaseService>().settings().receiptKey) << "the store signs with it";
}
