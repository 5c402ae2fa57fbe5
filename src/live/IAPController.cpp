/*
 * Takes a purchase from the caller's request to the granted goods. The product table comes from
 * title data and is then registered with the store. PurchaseProduct keeps the caller's actions and
 * starts the purchase; the store answers through ProcessPurchase or OnPurchaseFailed, and a
 * delivered receipt goes to the backend for validation. pendingProductID_ ties an answer to the
 * waiting caller, since purchases can also arrive that nobody in this session asked for.
 */
#include "live/IAPController.h"

#include <utility>

#include "core/backend/BackendManager.h"
#include "core/ui/CongratulationDialog.h"
#include "live/TopUpDataController.h"
#include "live/VIPDialog.h"
#include "platform/backend/Errors.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/store/PurchaseService.h"
#include "progression/CurrencyController.h"
#include "progression/DataControllerSupport.h"
#include "progression/RewardDataController.h"

engine::WorldLocal<engine::Signal<>> IAPController::firstTopUpDone;

namespace {

using engine::Debug::Log;

// Refusals that no retry changes: the store hears that the purchase is done with.
bool IsFinal(const std::string& error) {
    // Any other error counts as passing and leaves the purchase open with the store.
    return error == backend::errors::InvalidReceipt || error == backend::errors::ReceiptAlreadyUsed ||
           error == backend::errors::ItemNotFound;
}

}  // namespace

store::PurchaseService& IAPController::store() const {
    return engine::World::CurrentOrFail().Module<store::PurchaseService>();
}

void IAPController::OnDestroy() {
    // The store received this object as its listener in Initialize and must let go of it before it
    // is destroyed.
    store().Detach(*this);
}

void IAPController::GetAndSetData(Action onCompleteLoad, Action onFailLoad) {
    engine::Ref<IAPController> self = this;
    DataControllerSupport::ReadTitleData(
        this, KEYBASEDATAONSERVER, &IAPController::baseData,
        [self, onCompleteLoad] {
            if (!self) return;
            // Must wait for the title data, because the product list is built from baseData. The
            // load's completion action follows directly and does not itself mean that the store is
            // ready.
            self->InitializePurchasing();
            DataControllerSupport::Call(onCompleteLoad);
        },
        std::move(onFailLoad));
}

void IAPController::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<store::ProductDefinition> products;
    for (const IAPProduct& product : baseData.ListIAPProduct) {
        // Type is a plain number from the title data, so it is checked before the cast to the
        // enum. The test relies on Subscription being the highest value; a Type of -1, for
        // example, is registered as NonConsumable.
        const bool known =
            product.Type >= 0 && product.Type <= static_cast<int>(store::ProductType::Subscription);
        if (!known) {
            engine::Debug::LogWarning("IAPController: the product \"" + product.SKU +
                                      "\" has the unknown type " + std::to_string(product.Type) +
                                      "; it is registered as non-consumable");
        }
        products.push_back({product.SKU, known ? static_cast<store::ProductType>(product.Type)
                                               : store::ProductType::NonConsumable});
    }
    store().Initialize(*this, std::move(products));
}

void IAPController::PurchaseProduct(const std::string& productId, Action onCompletePurchase,
                                    Action onFailPurchase) {
    lastPurchaseProductID = productId;
    onComplete = std::move(onCompletePurchase);
    onFail = onFailPurchase ? std::move(onFailPurchase) : Action([] {});
    if (!IsInitialized()) {
        lastPurchaseProductID = "";
        pendingProductID_ = "";
        // The caller's failure action runs here, before PurchaseProduct returns.
        RunPendingFailure();
        Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    const store::Product* product = store().WithID(productId);
    if (!product || !product->availableToPurchase) {
        Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    // Set before the store is called, so that even an answer given within that call finds its
    // caller.
    pendingProductID_ = productId;
    Log(onComplete ? "NotNull" : "Null");
    Log("Purchasing product asychronously: '" + product->definition.id + "'");
    store().InitiatePurchase(product->definition.id, BackendManager::Instance()->backendID);
}

void IAPController::RestorePurchases() {
    if (!IsInitialized()) {
        Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!store().IsApplePlatform()) {
        Log("RestorePurchases FAIL. Not supported on this platform. Current = " +
            engine::World::CurrentOrFail().device().platform);
        return;
    }
    Log("RestorePurchases started ...");
    store().RestoreTransactions([](bool result) {
        Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
            ". If no further messages, no purchases available to restore.");
    });
}

void IAPController::OnInitialized() {
    Log("OnInitialized: PASS");
    m_StoreController = true;
}

void IAPController::OnInitializeFailed(store::InitializationFailureReason reason) {
    Log("OnInitializeFailed InitializationFailureReason:" + std::string(store::NameOf(reason)));
}

store::ProcessingResult IAPController::ProcessPurchase(const store::Product& purchase) {
    Log("Purchase Complete -" + purchase.transactionID);
    // The purchase's own product: a purchase delivered again at a start has no pending caller.
    const std::string productId = purchase.definition.id;
    engine::Ref<IAPController> self = this;
    BackendManager::Instance()->ValidateStoreReceipt(
        productId, CATALOG, purchase.receipt,
        [self, purchase, productId](const BackendManager::PurchaseResult&) {
            if (!self) return;
            // The order matters: the goods are booked while the store still holds the purchase
            // open, then the store is told, and the caller's action comes last, when the
            // bookkeeping is done.
            self->Bookkeep(productId);
            self->store().ConfirmPendingPurchase(purchase);
            self->RunPendingCompletion(productId);
        },
        [self, purchase, productId](const std::string& error) {
            if (!self) return;
            // A final refusal is confirmed as well; otherwise the store would deliver the same
            // purchase again only for it to be refused again.
            if (IsFinal(error)) {
                self->store().ConfirmPendingPurchase(purchase);
            } else {
                engine::Debug::LogWarning("IAPController: the receipt of \"" + productId +
                                          "\" was not validated (" + error +
                                          "); the store delivers it again at the next start");
            }
            // A purchase delivered again at a start may have no caller, so the failure action runs
            // only if this product is the one awaited.
            if (self->pendingProductID_ == productId) self->RunPendingFailure();
        });
    lastPurchaseProductID = "";
    // Pending keeps the purchase open at the store until ConfirmPendingPurchase. The backend's
    // answer comes through the callbacks, so completion cannot be reported here.
    return store::ProcessingResult::Pending;
}

void IAPController::OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) {
    lastPurchaseProductID = "";
    // A failure of some other product must not use up the waiting caller's actions.
    if (pendingProductID_ == product.definition.id) RunPendingFailure();
    Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.id +
        "', PurchaseFailureReason: " + std::string(store::NameOf(reason)));
}

// Books a validated purchase by its SKU: today's pack is tried first, then the currency packs,
// where the first match decides. A SKU found in neither place changes nothing here.
void IAPController::Bookkeep(const std::string& sku) {
    auto* topUp = TopUpDataController::Instance();
    if (const TopUpDataController::TodayPack* pack = topUp->GetTodayPackBySKU(sku)) {
        // A copy: the grant may reach code that reloads the table.
        const auto rewards = pack->ListReward;
        RewardDataController::Instance()->GotRewards(rewards, true);
        topUp->SetGotTodayPack();
        return;
    }
    for (const auto& pack : CurrencyController::Instance()->currencyPacks.listCurrencyPack) {
        if (pack.SKU != sku) continue;
        // Only gem packs count towards the top-up total, the VIP level and the first-top-up bonus.
        if (pack.CurrencyCode != CurrencyController::GEMCODE) return;
        // Has to come before the dialog search below, since this call can raise the VIP level and
        // so open the dialog that the search looks for.
        topUp->AddTopUpValue(pack.Value, true);
        engine::World& world = engine::World::CurrentOrFail();
        // A VIP dialog on screen is redrawn with the new total; a hidden one is left alone.
        if (auto* vip = world.FindObjectOfType<VIPDialog>(); vip && vip->isShowing) vip->Set();
        if (topUp->dataOnServer.IsFirstTopUp) {
            // The bonus may be granted long after this method has returned, so the lambda captures
            // nothing and fetches the controllers when it runs.
            auto grant = [] {
                auto* t = TopUpDataController::Instance();
                t->DoFirstTopUp();
                RewardDataController::Instance()->GotRewards(t->baseData.FirstTopUp.ListReward, true);
                firstTopUpDone->Raise();
            };
            // A VIP level-up opened its congratulation dialog: the bonus follows when it closes.
            CongratulationDialog* levelUp = nullptr;
            // Its show starts a frame later, so an open one is told by its object.
            for (auto* shown : world.FindObjectsOfType<CongratulationDialog>())
                if (!shown->gameObject()->IsPendingDestroy() &&
                    shown->type == CongratulationDialog::Type::VIPLevelUp)
                    levelUp = shown;
            // If several level-up dialogs are open, the last one found carries the bonus.
            if (levelUp)
                levelUp->onCloseComplete = grant;
            else
                grant();
        }
        firstTopUpDone->Raise();
        return;
    }
}

void IAPController::RunPendingCompletion(const std::string& productId) {
    // Another product's purchase ends here and leaves the waiting caller's actions in place.
    if (pendingProductID_ != productId) return;
    pendingProductID_ = "";
    onFail = nullptr;
    // The action is moved out and the members are cleared before it runs. It may start another
    // purchase, whose new actions would be wiped if the clearing came afterwards.
    Action run = std::move(onComplete);
    onComplete = nullptr;
    if (run) run();
}

// Takes no product ID, so the store callbacks compare it with pendingProductID_ before they call
// this.
void IAPController::RunPendingFailure() {
    pendingProductID_ = "";
    onComplete = nullptr;
    // Moved out first for the same reason as the completion: the failure action may call
    // PurchaseProduct again.
    Action run = std::move(onFail);
    onFail = nullptr;
    if (run) run();
}
