/*
 * Simulates an app store whose transactions outlive the run in a JSON file. Initialize lists the
 * products, tells the listener and delivers what was left unconfirmed; InitiatePurchase then leads
 * through a scheduled outcome to Bought, which records the transaction before Deliver shows it to
 * the listener. The transaction leaves the unconfirmed list once the listener completes or
 * confirms it. Records are read from the file for each use, so every change is a Load, an edit and
 * a Save.
 */
#include "platform/store/PurchaseService.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "platform/engine/World.h"

namespace store {

namespace {

constexpr const char* kRecordsFile = "store-transactions.json";

using nlohmann::json;

json TransactionsJson(const std::vector<PurchaseService::Transaction>& list) {
    json out = json::array();
    for (const auto& t : list)
        out.push_back(
            {{"productId", t.productId}, {"transactionId", t.transactionId}, {"receipt", t.receipt}});
    return out;
}

// Skips entries that are not objects and fills a missing field with an empty text, so a partly
// damaged list still yields its other transactions.
std::vector<PurchaseService::Transaction> TransactionsFrom(const json& list) {
    std::vector<PurchaseService::Transaction> out;
    if (!list.is_array()) return out;
    for (const auto& t : list) {
        if (!t.is_object()) continue;
        out.push_back({t.value("productId", ""), t.value("transactionId", ""), t.value("receipt", "")});
    }
    return out;
}

}  // namespace

// Expands to one case per listed reason and returns its spelling as the text. The function using
// it must first define `Reason` as its own enum.
#define ARENA_STORE_NAME_CASE(name) \
    case Reason::name:              \
        return #name;

std::string_view NameOf(InitializationFailureReason reason) {
    using Reason = InitializationFailureReason;
    switch (reason) { ARENA_STORE_INIT_FAILURES(ARENA_STORE_NAME_CASE) }
    return "Unknown";
}

std::string_view NameOf(PurchaseFailureReason reason) {
    using Reason = PurchaseFailureReason;
    switch (reason) { ARENA_STORE_PURCHASE_FAILURES(ARENA_STORE_NAME_CASE) }
    return "Unknown";
}

#undef ARENA_STORE_NAME_CASE

PurchaseService::PurchaseService(engine::World& world) : world_(world), later_(world) {
    settings_.receiptKey = StoreReceipt::FolderKey(world.dataDir());
}

void PurchaseService::Later(float seconds, std::function<void()> run) {
    later_.Schedule(seconds, std::move(run));
}

// The listener is replaced even when the store is up or starting, but such a call brings no
// products and schedules nothing. A start still under way reports to the new listener.
void PurchaseService::Initialize(StoreListener& listener, std::vector<ProductDefinition> products) {
    listener_ = &listener;
    if (initialized_ || initializing_) return;
    initializing_ = true;
    products_.clear();
    for (auto& definition : products) {
        // The search covers the products added so far, so the first definition of a repeated id
        // wins.
        if (WithID(definition.id)) continue;
        products_.push_back(Product{std::move(definition), true, {}, {}});
    }
    Later(settings_.initDelaySeconds, [this] {
        initializing_ = false;
        // The listener may have detached during the delay. The store then stays uninitialised, and
        // a later Initialize starts afresh.
        if (!listener_) return;
        if (!settings_.initSucceeds || products_.empty()) {
            // An empty product list is reported as such, whatever failure the settings name.
            listener_->OnInitializeFailed(products_.empty() ? InitializationFailureReason::NoProductsAvailable
                                                            : settings_.initFailure);
            return;
        }
        initialized_ = true;
        listener_->OnInitialized();
        // Deliveries follow OnInitialized, so the listener is ready for them. The loop walks its
        // own loaded copy, which lets Deliver confirm a transaction and rewrite the file
        // meanwhile.
        for (const Transaction& transaction : Load().unconfirmed) Deliver(transaction);
    });
}

void PurchaseService::Detach(const StoreListener& listener) {
    // The comparison keeps a listener that was already replaced from detaching its successor.
    if (listener_ == &listener) listener_ = nullptr;
}

// The pointer leads into `products_` and lasts until Initialize fills the list again.
const Product* PurchaseService::WithID(const std::string& productId) const {
    for (const Product& product : products_)
        if (product.definition.id == productId) return &product;
    return nullptr;
}

void PurchaseService::InitiatePurchase(const std::string& productId, const std::string& account) {
    buyer_ = account;
    if (!initialized_) return Failed(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!WithID(productId)) return Failed(productId, PurchaseFailureReason::ProductUnavailable);
    // One purchase runs at a time; a second is refused until the first one's scheduled outcome
    // arrives.
    if (purchasing_) return Failed(productId, PurchaseFailureReason::ExistingPurchasePending);
    purchasing_ = true;
    Later(settings_.purchaseSeconds, [this, productId] {
        // Cleared before the outcome is handled, so the listener may start another purchase from
        // within ProcessPurchase.
        purchasing_ = false;
        switch (settings_.purchase) {
            case StoreSettings::Outcome::Succeed:
                Bought(productId);
                break;
            case StoreSettings::Outcome::Cancel:
                Failed(productId, PurchaseFailureReason::UserCancelled);
                break;
            case StoreSettings::Outcome::Fail:
                Failed(productId, PurchaseFailureReason::PaymentDeclined);
                break;
            // The listener hears nothing yet: the product id waits in the file until
            // ApproveDeferred turns it into a purchase.
            case StoreSettings::Outcome::Defer: {
                Records records = Load();
                records.deferred.push_back(productId);
                Save(records);
                break;
            }
        }
    });
}

void PurchaseService::Bought(const std::string& productId) {
    const Product* product = WithID(productId);
    if (!product) return Failed(productId, PurchaseFailureReason::ProductUnavailable);
    const std::string transactionId = NewTransactionId();
    Transaction transaction{productId, transactionId,
                            StoreReceipt::Issue(productId, transactionId, buyer_, settings_.receiptKey)};
    Records records = Load();
    records.unconfirmed.push_back(transaction);
    // `owned` is what RestoreTransactions delivers again, so consumables and subscriptions are
    // left out of it.
    if (product->definition.type == ProductType::NonConsumable) records.owned.push_back(transaction);
    // Saved before delivery: if the program ends while the listener is working, the next
    // initialisation delivers the transaction again.
    Save(records);
    Deliver(transaction);
}

void PurchaseService::Deliver(const Transaction& transaction) {
    const Product* known = WithID(transaction.productId);
    // Without a listener or a listed product the record simply stays unconfirmed, to be tried at a
    // later initialisation.
    if (!listener_ || !known) return;
    // The transaction goes into a copy, so the listed product keeps its own empty transaction id
    // and receipt.
    Product delivered = *known;
    delivered.transactionID = transaction.transactionId;
    delivered.receipt = transaction.receipt;
    if (listener_->ProcessPurchase(delivered) == ProcessingResult::Complete)
        ConfirmPendingPurchase(delivered);
}

// Reports through the scheduler instead of calling the listener directly. An unlisted product is
// passed on with its id and default values otherwise.
void PurchaseService::Failed(const std::string& productId, PurchaseFailureReason reason) {
    Product product;
    if (const Product* known = WithID(productId))
        product = *known;
    else
        product.definition.id = productId;
    Later(0, [this, product, reason] {
        if (listener_) listener_->OnPurchaseFailed(product, reason);
    });
}

// Matches by transaction id and touches the unconfirmed list alone, so an owned product can still
// be restored. An unknown or already confirmed id changes nothing and skips the write.
void PurchaseService::ConfirmPendingPurchase(const Product& product) {
    Records records = Load();
    auto& list = records.unconfirmed;
    const auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Transaction& t) { return t.transactionId == product.transactionID; }),
               list.end());
    if (list.size() != before) Save(records);
}

bool PurchaseService::IsApplePlatform() const {
    const std::string& platform = world_.device().platform;
    return platform == "iOS" || platform == "macOS";
}

void PurchaseService::RestoreTransactions(std::function<void(bool)> callback) {
    // Decided at the time of the call, so an initialisation that ends during the delay does not
    // turn this restore into a success.
    const bool restores = initialized_ && IsApplePlatform();
    Later(settings_.purchaseSeconds, [this, restores, callback = std::move(callback)] {
        if (restores)
            for (const Transaction& transaction : Load().owned) Deliver(transaction);
        if (callback) callback(restores);
    });
}

void PurchaseService::ApproveDeferred() {
    Records records = Load();
    std::vector<std::string> approved = std::move(records.deferred);
    records.deferred.clear();
    // The emptied list is saved before the purchases are scheduled, so a second call does not
    // approve the same entries again.
    Save(records);
    for (const std::string& productId : approved) Later(0, [this, productId] { Bought(productId); });
}

std::vector<PurchaseService::Transaction> PurchaseService::Unconfirmed() const {
    return Load().unconfirmed;
}

size_t PurchaseService::DeferredCount() const {
    return Load().deferred.size();
}

std::string PurchaseService::NewTransactionId() {
    // Unique across devices and runs: the store's ids never repeat.
    std::random_device entropy;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = "GPA." + std::to_string(++nextTransaction_) + ".";
    // Sixteen digits of 4 bits each add 64 random bits, which tell ids apart when two runs reach
    // the same counter value.
    for (int i = 0; i < 16; ++i) id += kHex[digit(entropy)];
    return id;
}

std::string PurchaseService::RecordsFile() const {
    return (world_.dataDir() / kRecordsFile).string();
}

// A missing file counts as having no records and gives no warning; a file that does not hold a
// JSON object gives a warning and empty records.
PurchaseService::Records PurchaseService::Load() const {
    Records records;
    std::ifstream in(RecordsFile());
    if (!in) return records;
    const json stored = json::parse(in, nullptr, false);
    if (!stored.is_object()) {
        world_.console().Warning(
            "Store: the store's transaction records are unreadable; starting without them");
        return records;
    }
    records.unconfirmed = TransactionsFrom(stored.value("unconfirmed", json::array()));
    records.owned = TransactionsFrom(stored.value("owned", json::array()));
    for (const auto& id : stored.value("deferred", json::array()))
        if (id.is_string()) records.deferred.push_back(id.get<std::string>());
    return records;
}

// Writes everything to a temporary file and renames it over the old one, so a failed write leaves
// the earlier records in place. Failures are logged, not returned to the caller.
void PurchaseService::Save(const Records& records) const {
    const json stored{{"unconfirmed", TransactionsJson(records.unconfirmed)},
                      {"deferred", records.deferred},
                      {"owned", TransactionsJson(records.owned)}};
    const std::string path = RecordsFile();
    const std::string temp = path + ".tmp";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(temp, std::ios::trunc);
        out << stored.dump();
        if (!out) {
            world_.console().Warning("Store: cannot write the store's transaction records to " + path);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) world_.console().Warning("Store: cannot write the store's transaction records to " + path);
}

}  // namespace store
