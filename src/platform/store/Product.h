#pragma once

#include <string>
#include <string_view>

namespace store {

// The product types by their stored numbers.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::NonConsumable;
};

// A product as the store lists it; a bought one carries the transaction being delivered and its receipt.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    std::string transactionID;
    std::string receipt;
};

// X(name): the store's reasons, each list written once; the names are the texts logged.
#define ARENA_STORE_INIT_FAILURES(X) X(PurchasingUnavailable) X(NoProductsAvailable) X(AppNotKnown)
// clang-format off
#define ARENA_STORE_PURCHASE_FAILURES(X) \
    X(PurchasingUnavailable) \
    X(ExistingPurchasePending) \
    X(ProductUnavailable) \
    X(SignatureInvalid) \
    X(UserCancelled) \
    X(PaymentDeclined) \
    X(DuplicateTransaction) \
    X(Unknown)
// clang-format on

#define ARENA_STORE_ENUM_MEMBER(name) name,
enum class InitializationFailureReason { ARENA_STORE_INIT_FAILURES(ARENA_STORE_ENUM_MEMBER) };
enum class PurchaseFailureReason { ARENA_STORE_PURCHASE_FAILURES(ARENA_STORE_ENUM_MEMBER) };
#undef ARENA_STORE_ENUM_MEMBER

std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

// What the listener answers to a delivered purchase: Complete finishes the transaction at once; Pending
// keeps it with the store until PurchaseService::ConfirmPendingPurchase, and the store delivers it again
// at the next initialisation until then.
enum class ProcessingResult { Complete, Pending };

}  // namespace store
