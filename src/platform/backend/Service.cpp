/*
 * Answers game requests against one database. Call finds the handler of a kind in a table, reads
 * the parameters, resolves the session ticket to an account and runs the handler inside one
 * transaction, so a refusal thrown on the way undoes the request's writes. Handlers check
 * parameters and shape the JSON answer, and the Store does the reading and writing. Public methods
 * take lock_ and the private helpers rely on it being held, except during Open, when nobody else
 * has the service yet. Sessions live in memory and, under a digest of the ticket, in the database,
 * where other processes can find them.
 */
#include "platform/backend/Service.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/backend/Database.h"
#include "platform/backend/DatabaseError.h"
#include "platform/backend/Errors.h"
#include "platform/backend/Params.h"
#include "platform/backend/RandomId.h"
#include "platform/backend/RequestError.h"
#include "platform/backend/Store.h"
#include "platform/backend/StoreCatalog.h"
#include "platform/backend/TimeText.h"
#include "platform/backend/TitleDataFolder.h"
#include "platform/backend/Transaction.h"
#include "platform/crypto/Signature.h"

namespace backend {

using nlohmann::json;

namespace {

// The one segment name that GetPlayersInSegment accepts.
constexpr const char* kAllPlayers = "All Players";
// RandomId::Next writes two hex digits for each byte, so a ticket is 64 characters long.
constexpr int kTicketBytes = 32;
// Runs of one request whose transaction met another process's write; each settles within milliseconds.
constexpr int kTransactionAttempts = 8;
// How stale a live session's use may be in the database; another process ends it this much early at most.
constexpr std::int64_t kSessionStoreSeconds = 60;

// Ends a request from any depth of a handler: the exception leaves the transaction uncommitted and
// Call answers with the code and message. Being [[noreturn]], it lets code after a check count on
// the check having passed.
[[noreturn]] void Refuse(std::string_view code, const std::string& message) {
    throw RequestError(code, message);
}

// The "Data" map of an update; {} when missing.
const json& DataOf(const Params& params) {
    // Static because a reference is returned, which must still be valid after the call when the
    // request has no map.
    static const json empty = json::object();
    const json* data = params.OptionalObject("Data");
    return data ? *data : empty;
}

// The answer to adding or subtracting currency; `change` is signed.
json CurrencyChange(const std::string& accountId, const std::string& currency, std::int64_t change,
                    std::int64_t balance) {
    return {{"PlayerId", accountId},
            {"VirtualCurrency", currency},
            {"BalanceChange", change},
            {"Balance", balance}};
}

}  // namespace

// What Call and a handler pass to each other. Each attempt makes a new one, so a ticket issued in
// an attempt that was rolled back is dropped with it.
struct Service::Caller {
    std::string accountId;  // "" for a login
    // A login's new session, opened once its transaction has committed.
    std::string newTicket;
    // Separate from accountId, which stays empty throughout a login.
    std::string newTicketAccount;
};

// sessions_ reads the member settings_, not the parameter, which has been moved from by then;
// settings_ therefore has to be declared ahead of sessions_ in the class.
Service::Service(Settings settings)
    : settings_(std::move(settings)),
      random_(std::make_unique<RandomId>()),
      sessions_(settings_.sessionIdleSeconds) {}

// Defined here because destroying what a unique_ptr holds needs the complete type, and the
// includes above provide it.
Service::~Service() = default;

// Builds the service in steps that each need the one before: database, store, layout check,
// tables, title data. A failure up to the tables returns without a service. Trouble with the title
// data is only reported in `seed`, and the service still opens.
Service::Opened Service::Open(Settings settings) {
    Opened opened;
    std::unique_ptr<Service> service(new Service(std::move(settings)));
    service->db_ = Database::Open(service->settings_.databasePath, opened.error, &opened.keptAside);
    if (!service->db_) return opened;
    service->store_ = std::make_unique<Store>(*service->db_, service->settings_, *service->random_);
    try {
        // The layout check and the creation of tables share one transaction, so an exception or
        // the early return below commits nothing.
        Transaction transaction(*service->db_, true);
        // Must come before CreateSchema, so that tables of a higher layout are not touched. An
        // equal or lower version goes on.
        if (const auto version = service->store_->SchemaVersion(); version > Store::kSchemaVersion) {
            opened.error = "the database " + Database::Describe(service->settings_.databasePath) +
                           " was written by a newer version " + "of the game (layout " +
                           std::to_string(version) + ", this one knows up to " +
                           std::to_string(Store::kSchemaVersion) +
                           "); it was left as it is. Update the game.";
            return opened;
        }
        service->store_->CreateSchema();
        transaction.Commit();
    } catch (const std::exception& e) {
        opened.error = "cannot create the tables of " + Database::Describe(service->settings_.databasePath) +
                       ": " + e.what();
        return opened;
    }
    // Seed begins a transaction of its own, so it has to wait until the one above has ended.
    // Passing false keeps the title data that is already stored.
    if (!service->settings_.titleDataFolder.empty()) opened.seed = service->Seed(false);
    opened.service = std::move(service);
    return opened;
}

// Each entry holds the handler, whether the kind is a login and so runs without a ticket, and
// whether it writes. The last flag sets the mode of the transaction in Call, so a handler that
// starts to write must have it changed to true here.
const std::unordered_map<std::string, Service::Kind>& Service::Kinds() {
    static const std::unordered_map<std::string, Kind> kinds{
        {"LoginWithCustomID", {&Service::LoginWithCustomID, true, true}},
        {"LoginWithFacebook", {&Service::LoginWithFacebook, true, true}},
        {"LinkFacebookAccount", {&Service::LinkFacebookAccount, false, true}},
        {"GetAccountInfo", {&Service::GetAccountInfo, false, false}},
        {"GetPlayerProfile", {&Service::GetPlayerProfile, false, false}},
        {"UpdateUserTitleDisplayName", {&Service::UpdateUserTitleDisplayName, false, true}},
        {"GetTitleData", {&Service::GetTitleData, false, false}},
        {"GetUserData", {&Service::GetUserData, false, false}},
        {"UpdateUserData", {&Service::UpdateUserData, false, true}},
        {"GetUserPublisherData", {&Service::GetUserPublisherData, false, false}},
        {"UpdateUserPublisherData", {&Service::UpdateUserPublisherData, false, true}},
        {"AddUserVirtualCurrency", {&Service::AddUserVirtualCurrency, false, true}},
        {"SubtractUserVirtualCurrency", {&Service::SubtractUserVirtualCurrency, false, true}},
        {"GetUserInventory", {&Service::GetUserInventory, false, false}},
        {"GetCatalogItems", {&Service::GetCatalogItems, false, false}},
        {"PurchaseItem", {&Service::PurchaseItem, false, true}},
        {"ValidateStoreReceipt", {&Service::ValidateStoreReceipt, false, true}},
        {"UpdatePlayerStatistics", {&Service::UpdatePlayerStatistics, false, true}},
        {"GetPlayerStatistics", {&Service::GetPlayerStatistics, false, false}},
        {"GetLeaderboard", {&Service::GetLeaderboard, false, false}},
        {"GetLeaderboardAroundPlayer", {&Service::GetLeaderboardAroundPlayer, false, false}},
        {"GetTime", {&Service::GetTime, false, false}},
    };
    return kinds;
}

// Runs one request to its answer. The lock is held over all attempts, so requests within this
// process run one after another. Refusals keep their own code, while database failures and other
// standard exceptions from the attempts become InternalError.
Answer Service::Call(const Request& request) {
    const auto kind = Kinds().find(request.kind);
    if (kind == Kinds().end()) {
        // Never echoed: the kind is the caller's text, of any length and content.
        return Answer::Failure(std::string(errors::UnknownRequest),
                               "no request of that kind (" + std::to_string(request.kind.size()) + " bytes)");
    }
    // Read before the lock; a body that cannot be read is answered after the ticket check, as before.
    std::optional<Params> params;
    std::optional<RequestError> unreadable;
    try {
        params.emplace(request.body, Params::Limits{settings_.maxRequestDepth, settings_.maxRequestBytes});
    } catch (const RequestError& e) {
        unreadable = e;
    }
    std::lock_guard lock(lock_);
    // On a database that other processes share, a transaction that met another's write runs again.
    for (int attempt = 1;; ++attempt) {
        try {
            Caller caller;
            if (!kind->second.login) {
                // Any write of the session's use commits by itself before the handler's
                // transaction begins, so a later refusal does not undo it.
                auto account = TakeSession(request.sessionTicket, CurrentTime());
                if (!account) {
                    return Answer::Failure(std::string(errors::NotLoggedIn),
                                           "not logged in: no valid session ticket (a ticket ends after " +
                                               std::to_string(settings_.sessionIdleSeconds) +
                                               " s without use; log in again)");
                }
                caller.accountId = std::move(*account);
            }
            // Past this line `params` holds a value, because reading the body either filled it or
            // left an error here. A login has no ticket check, so for it this is the first refusal
            // possible.
            if (unreadable) throw *unreadable;
            // Runs on each attempt before the transaction starts; its counterpart Committed is
            // reached only once the commit has succeeded.
            store_->BeginRequest();
            Transaction transaction(*db_, kind->second.writes);
            json result = (this->*(kind->second.handler))(*params, caller);
            // The session is stored in the same transaction as the login's account changes, so a
            // failed commit leaves neither behind.
            if (!caller.newTicket.empty()) {
                store_->OpenSession(TicketDigest(caller.newTicket), caller.newTicketAccount, CurrentTime(),
                                    settings_.sessionIdleSeconds);
            }
            transaction.Commit();
            store_->Committed();
            // Memory is not covered by the rollback. Opening the session before the commit would
            // leave a working ticket for a login that failed.
            if (!caller.newTicket.empty())
                sessions_.Open(caller.newTicket, caller.newTicketAccount, CurrentTime());
            return Answer::Success(Body(std::move(result)));
        } catch (const RequestError& e) {
            // RequestError derives from std::exception, so its handler has to stay ahead of the
            // general one, or the refusal would lose its code.
            return Answer::Failure(e.code(), e.what());
        } catch (const DatabaseError& e) {
            // Attempts 1 to 7 may go round again; a retryable failure in attempt 8 is answered as
            // an error. Unwinding has already destroyed the attempt's transaction, so the next one
            // starts afresh.
            if (e.retryable() && attempt < kTransactionAttempts) continue;
            return Answer::Failure(std::string(errors::InternalError), std::string("database: ") + e.what());
        } catch (const std::exception& e) {
            return Answer::Failure(std::string(errors::InternalError), e.what());
        }
    }
}

// The form in which tickets reach the store, so the database does not hold the tickets themselves.
// Opening and taking a session must use the same digest, or a stored session would not be found.
std::string Service::TicketDigest(const std::string& ticket) {
    return crypto::Signature::Sha256Hex(ticket);
}

// Resolves a ticket to its account and counts this as a use, trying memory first and then the
// database. None means there is no valid session. It begins its own transactions, so call it with
// lock_ held but outside any other transaction, as Call does.
std::optional<std::string> Service::TakeSession(const std::string& ticket, std::int64_t now) {
    if (ticket.empty()) return std::nullopt;
    if (auto account = sessions_.Take(ticket, now)) {
        // Other processes read its use from the database, so it is written there now and then.
        if (sessions_.StoreDue(ticket, now, kSessionStoreSeconds)) {
            Transaction transaction(*db_, true);
            store_->TakeSession(TicketDigest(ticket), now, settings_.sessionIdleSeconds);
            transaction.Commit();
        }
        return account;
    }
    // Not seen here: another process may have issued it.
    Transaction transaction(*db_, true);
    auto account = store_->TakeSession(TicketDigest(ticket), now, settings_.sessionIdleSeconds);
    transaction.Commit();
    // Later requests with this ticket can then be met from memory. This waits for the commit, so a
    // failed transaction leaves no session here.
    if (account) sessions_.Open(ticket, *account, now);
    return account;
}

// Administration.

std::string Service::SetTitleData(const std::string& key, const std::string& text) {
    // An empty result means success; otherwise it is the text of the failure. The other
    // administration calls that return a string follow the same rule.
    std::lock_guard lock(lock_);
    // The `false` turns parse exceptions off, so bad JSON comes back as a discarded value. The
    // parsed value serves only this check, and the text is stored as given.
    if (json::parse(text, nullptr, false).is_discarded()) {
        return "the title data of \"" + key + "\" is not valid JSON";
    }
    try {
        Transaction transaction(*db_, true);
        store_->PutTitleData(key, text);
        // Catalog items are derived from these two keys, so they are put again in the same
        // transaction. If that throws, the new title data is not stored either.
        if (key == StoreCatalog::kCurrencyPacksKey || key == StoreCatalog::kTopUpKey) PutStoreCatalog();
        transaction.Commit();
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Stores one item in its own transaction. A failure of the commit itself is reported like one of
// the write.
std::string Service::AddCatalogItem(const CatalogItem& item) {
    std::lock_guard lock(lock_);
    try {
        Transaction transaction(*db_, true);
        store_->PutCatalogItem(item);
        transaction.Commit();
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Gives either the players or an error. An unknown segment is answered without touching the
// database.
Service::Segment Service::GetPlayersInSegment(const std::string& segment) {
    std::lock_guard lock(lock_);
    Segment answer;
    if (segment != kAllPlayers) {
        answer.error = "no segment \"" + segment + "\"";
        return answer;
    }
    try {
        Transaction transaction(*db_, false);
        answer.players = store_->AllPlayers();
        transaction.Commit();
    } catch (const std::exception& e) {
        // The commit can still fail after the list was filled, so it is emptied to leave the error
        // alone.
        answer.players.clear();
        answer.error = e.what();
    }
    return answer;
}

// Loads the whole folder over the stored values, whereas Open only adds the keys that are missing.
Service::SeedReport Service::Reseed() {
    std::lock_guard lock(lock_);
    if (settings_.titleDataFolder.empty()) return {{}, {"no title data folder is set"}};
    return Seed(true);
}

// Loads the title data folder, all or nothing: one unusable file among those selected keeps the
// others out too. The caller makes sure that a folder is set.
Service::SeedReport Service::Seed(bool replace) {
    SeedReport report;
    const auto contents = TitleDataFolder::Read(settings_.titleDataFolder);
    if (!contents.error.empty()) {
        report.errors.push_back(contents.error);
        return report;
    }
    try {
        Transaction transaction(*db_, true);
        std::vector<const TitleDataFolder::File*> files;
        for (const auto& file : contents.files) {
            // Files left out here have their errors ignored as well. Say key A is stored but its
            // file is broken, and B is new and good: Seed(false) loads B, while Seed(true) reports
            // A and loads nothing.
            if (replace || !store_->HasTitleData(file.key)) files.push_back(&file);
        }
        for (const auto* file : files) {
            if (!file->error.empty()) report.errors.push_back(file->error);
        }
        // Every selected file is checked before the first write, so the report names all the
        // broken ones at once.
        if (!report.errors.empty()) return report;
        for (const auto* file : files) {
            store_->PutTitleData(file->key, file->text);
            report.loaded.push_back(file->key);
        }
        // Done even when no file was selected, so that a change to the storeCatalog setting
        // reaches the catalog at the next start.
        PutStoreCatalog();
        transaction.Commit();
    } catch (const std::exception& e) {
        // The keys listed so far were rolled back with the transaction, so they must not be
        // reported as loaded.
        report.loaded.clear();
        report.errors.push_back(std::string("title data: ") + e.what());
    }
    return report;
}

// Derives catalog items from the storeCatalog setting and two title data keys. It begins no
// transaction: it needs the caller's, and through it sees title data written a moment earlier. A
// key that is absent falls back to the default given to `value` instead of throwing.
void Service::PutStoreCatalog() {
    const json packs =
        store_->TitleData(std::vector<std::string>{StoreCatalog::kCurrencyPacksKey, StoreCatalog::kTopUpKey});
    for (const CatalogItem& item :
         StoreCatalog::Items(settings_.storeCatalog, packs.value(StoreCatalog::kCurrencyPacksKey, ""),
                             packs.value(StoreCatalog::kTopUpKey, "")))
        store_->PutCatalogItem(item);
}

// Waits for a running request to finish, so no request sees the clock change halfway. An empty
// clock brings back the system time.
void Service::SetClock(Settings::Clock clock) {
    std::lock_guard lock(lock_);
    settings_.clock = std::move(clock);
}

// For callers outside the service. Code that already holds lock_ uses CurrentTime, so as not to
// lock twice.
std::int64_t Service::Now() {
    std::lock_guard lock(lock_);
    return CurrentTime();
}

// Whole seconds since the epoch, rounded down. For times before 1970 this differs from a plain
// cast: -0.5 s gives -1, not 0.
std::int64_t Service::CurrentTime() const {
    const auto now = settings_.clock ? settings_.clock() : std::chrono::system_clock::now();
    return std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
}

// Request helpers.

void Service::CheckTitle(const Params& params) const {
    // A request without a title id is accepted; one that names a different title is refused.
    const auto titleId = params.OptionalText("TitleId");
    if (titleId && *titleId != settings_.titleId) {
        Refuse(errors::InvalidTitleId, "unknown title \"" + *titleId + "\"");
    }
}

// Guards the handlers that act on the caller's account alone. A missing PlayerId passes, but an
// empty one is compared like any other, unlike in PlayerOf.
void Service::CheckOwn(const Params& params, const Caller& caller) {
    const auto playerId = params.OptionalText("PlayerId");
    if (playerId && *playerId != caller.accountId) {
        Refuse(errors::NotAuthorized, "a player can do this only for its own account");
    }
}

// For reads that may concern another player: a missing or empty PlayerId means the caller. Whether
// the account exists is not checked here.
std::string Service::PlayerOf(const Params& params, const Caller& caller) {
    const auto playerId = params.OptionalText("PlayerId");
    return playerId && !playerId->empty() ? *playerId : caller.accountId;
}

std::string Service::CatalogOf(const Params& params) const {
    const auto catalog = params.OptionalText("CatalogVersion");
    return catalog && !catalog->empty() ? *catalog : settings_.defaultCatalog;
}

// Prefers the verifier from the settings over the built-in check. A result without an id is
// refused even when marked ok, because accounts are found and linked by that id. It runs under the
// lock and inside the transaction, and runs again when Call retries.
Settings::Verification Service::VerifyToken(const Params& params) const {
    const std::string token = params.Text("AccessToken");
    auto verified =
        settings_.tokenVerifier ? settings_.tokenVerifier(token) : settings_.VerifyFacebookToken(token);
    if (!verified.ok || verified.id.empty()) {
        Refuse(errors::InvalidFacebookToken,
               verified.error.empty() ? "the access token is not valid" : verified.error);
    }
    return verified;
}

// Issues the ticket but opens no session: Call does so from the two fields set here. A login
// handler that returned by another way would leave the player without a session.
json Service::LoginAnswer(const std::string& accountId, bool created, Caller& caller) {
    caller.newTicket = random_->Next(kTicketBytes);
    caller.newTicketAccount = accountId;
    return {{"SessionTicket", caller.newTicket}, {"PlayerId", accountId}, {"NewlyCreated", created}};
}

// Requests.

json Service::LoginWithCustomID(const Params& params, Caller& caller) {
    CheckTitle(params);
    const std::string customId = params.Text("CustomId");
    if (customId.empty()) Refuse(errors::InvalidParams, "\"CustomId\" must not be empty");
    Store::CheckSize("the custom id", customId, settings_.maxCustomIdBytes, "maxCustomIdBytes");
    const std::int64_t now = CurrentTime();
    if (const auto found = store_->FindByCustomId(customId)) {
        store_->SetLastLogin(*found, now);
        return LoginAnswer(*found, false, caller);
    }
    // Reached only when no account was found, so the flag has no effect on an existing player.
    // Without it the login is refused, and no account is made by default.
    if (!params.Flag("CreateAccount", false)) Refuse(errors::AccountNotFound, "no player has this custom id");
    return LoginAnswer(store_->CreateAccount(customId, std::nullopt, now), true, caller);
}

// Follows the steps of LoginWithCustomID, but looks the account up by the id that verification
// returned, not by one the client states.
json Service::LoginWithFacebook(const Params& params, Caller& caller) {
    CheckTitle(params);
    const auto verified = VerifyToken(params);
    const std::int64_t now = CurrentTime();
    if (const auto found = store_->FindByFacebookId(verified.id)) {
        store_->SetLastLogin(*found, now);
        return LoginAnswer(*found, false, caller);
    }
    if (!params.Flag("CreateAccount", false)) {
        Refuse(errors::AccountNotFound, "no player is linked to this social identity");
    }
    return LoginAnswer(store_->CreateAccount(std::nullopt, verified.id, now), true, caller);
}

json Service::LinkFacebookAccount(const Params& params, Caller& caller) {
    const auto verified = VerifyToken(params);
    // The default is not to force the link. The flag goes to the store, which deals with an
    // identity or account that is already linked.
    store_->LinkFacebook(caller.accountId, verified.id, params.Flag("ForceLink", false));
    return json::object();
}

// Reads the caller's own account and ignores the parameters, so it cannot be pointed at another
// player.
json Service::GetAccountInfo(const Params&, Caller& caller) {
    const auto account = store_->RequireAccount(caller.accountId);
    json info = {{"PlayerId", account.id},
                 {"Created", FormatTime(account.created)},
                 {"DisplayName", account.displayName.value_or("")}};
    // An identity entry is left out when the account lacks it, whereas a missing display name is
    // sent as empty text.
    if (account.customId) info["CustomIdInfo"] = {{"CustomId", *account.customId}};
    if (account.facebookId) info["FacebookInfo"] = {{"FacebookId", *account.facebookId}};
    return {{"AccountInfo", info}};
}

// Can be asked about any player, so it leaves out the custom and social identities that
// GetAccountInfo shows to the owner.
json Service::GetPlayerProfile(const Params& params, Caller& caller) {
    const auto account = store_->RequireAccount(PlayerOf(params, caller));
    return {{"PlayerProfile",
             {{"PlayerId", account.id},
              {"DisplayName", account.displayName.value_or("")},
              {"Created", FormatTime(account.created)},
              {"LastLogin", FormatTime(account.lastLogin)}}}};
}

json Service::UpdateUserTitleDisplayName(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    const std::string name = params.Text("DisplayName");
    if (name.empty()) Refuse(errors::InvalidParams, "\"DisplayName\" must not be empty");
    Store::CheckSize("the display name", name, settings_.maxNameBytes, "maxNameBytes");
    store_->SetDisplayName(caller.accountId, name);
    return {{"DisplayName", name}};
}

json Service::GetTitleData(const Params& params, Caller&) {
    return {{"Data", store_->TitleData(params.OptionalTextList("Keys"))}};
}

json Service::GetUserData(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    return {{"Data", store_->PlayerData(caller.accountId, params.OptionalTextList("Keys"))}};
}

// Both parts are optional: a missing map counts as {} and a missing removal list as an empty one.
// They go to the store in one call with the time of the change.
json Service::UpdateUserData(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    store_->UpdatePlayerData(caller.accountId, DataOf(params),
                             params.OptionalTextList("KeysToRemove").value_or(std::vector<std::string>{}),
                             CurrentTime());
    return json::object();
}

// The caller's own list of keys goes through unchanged; for another player it is cut down to
// publicDetailKeys. With public keys A and B, asking for A and X reads A, and sending no list
// reads A and B.
json Service::GetUserPublisherData(const Params& params, Caller& caller) {
    const auto account = store_->RequireAccount(PlayerOf(params, caller));
    auto keys = params.OptionalTextList("Keys");
    if (account.id != caller.accountId) {
        // Another player's details: only the public keys, whatever was asked.
        const auto& open = settings_.publicDetailKeys;
        // The filter below needs an actual list, and a missing one must not reach the store as a
        // request without limits.
        if (!keys) keys = open;
        std::erase_if(*keys, [&](const std::string& key) {
            return std::find(open.begin(), open.end(), key) == open.end();
        });
    }
    return {{"Data", store_->PublisherData(account.id, keys)}};
}

// Works as UpdateUserData does, except that no time is passed on.
json Service::UpdateUserPublisherData(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    store_->UpdatePublisherData(caller.accountId, DataOf(params),
                                params.OptionalTextList("KeysToRemove").value_or(std::vector<std::string>{}));
    return json::object();
}

json Service::AddUserVirtualCurrency(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    const std::string currency = params.Text("VirtualCurrency");
    const std::int64_t amount = params.Integer("Amount");
    const std::int64_t balance = store_->AddCurrency(caller.accountId, currency, amount);
    return CurrencyChange(caller.accountId, currency, amount, balance);
}

json Service::SubtractUserVirtualCurrency(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    const std::string currency = params.Text("VirtualCurrency");
    const std::int64_t amount = params.Integer("Amount");
    const std::int64_t balance = store_->SubtractCurrency(caller.accountId, currency, amount);
    // The sign is turned for the answer: taking 30 from 100 reports a change of -30 and a balance
    // of 70.
    return CurrencyChange(caller.accountId, currency, -amount, balance);
}

json Service::GetUserInventory(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    return {{"Inventory", store_->Inventory(caller.accountId)},
            {"VirtualCurrency", store_->Balances(caller.accountId)}};
}

json Service::GetCatalogItems(const Params& params, Caller&) {
    return {{"Catalog", store_->CatalogItems(CatalogOf(params))}};
}

// Currency and price go to the store as the client sent them. Nothing is compared with the catalog
// here, so that check belongs to Purchase.
json Service::PurchaseItem(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    const std::string itemId = params.Text("ItemId");
    const std::string currency = params.Text("VirtualCurrency");
    const std::int64_t price = params.Integer("Price");
    json item = store_->Purchase(caller.accountId, CatalogOf(params), itemId, currency, price, CurrentTime());
    // json::array is spelled out because plain braces around a single json value can be taken as a
    // copy of it, and the answer must be a list even for one item.
    return {{"Items", json::array({std::move(item)})}};
}

// Answers in the same form as PurchaseItem, with a receipt in place of currency and price. The
// receipt is passed on unread.
json Service::ValidateStoreReceipt(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    const std::string itemId = params.Text("ItemId");
    const std::string receipt = params.Text("Receipt");
    json item = store_->RedeemReceipt(caller.accountId, CatalogOf(params), itemId, receipt, CurrentTime());
    return {{"Items", json::array({std::move(item)})}};
}

json Service::UpdatePlayerStatistics(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    const auto updates = params.OptionalArray("Statistics");
    // Only a missing list is refused; an empty one passes and changes nothing.
    if (!updates) Refuse(errors::InvalidParams, "\"Statistics\" is missing");
    // Updates are checked and stored one by one. If the third is refused, the exception rolls back
    // the first two as well, so the caller's list takes effect whole or not at all.
    for (const auto& update : *updates) {
        if (!update.is_object()) Refuse(errors::InvalidParams, "each statistic update must be an object");
        const auto name = update.find("StatisticName");
        const auto value = update.find("Value");
        if (name == update.end() || value == update.end()) {
            Refuse(errors::InvalidParams, "each statistic update needs \"StatisticName\" and \"Value\"");
        }
        const std::string statistic = Params::TextOf(*name, "\"StatisticName\"");
        // Read as 64 bits so that a value too large is seen and refused instead of wrapping:
        // 2147483647 is stored, 2147483648 is not.
        const std::int64_t number = Params::IntegerOf(*value, "\"Value\"");
        // The game and every leaderboard reader keep statistics in 32-bit ints.
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            Refuse(errors::InvalidParams, "the value " + std::to_string(number) + " of " + statistic +
                                              " is out of range: statistics are 32-bit whole numbers");
        }
        store_->SetStatistic(caller.accountId, statistic, number);
    }
    return json::object();
}

json Service::GetPlayerStatistics(const Params& params, Caller& caller) {
    CheckOwn(params, caller);
    return {{"Statistics", store_->Statistics(caller.accountId, params.OptionalTextList("StatisticNames"))}};
}

json Service::GetLeaderboard(const Params& params, Caller&) {
    const std::string name = params.Text("StatisticName");
    // Positions count from 0, so a start of 10 with a count of 10 asks for positions 10 to 19.
    // Without either parameter the first ten are read.
    const std::int64_t start = params.OptionalInteger("StartPosition").value_or(0);
    const std::int64_t count = params.OptionalInteger("MaxResultsCount").value_or(10);
    if (start < 0 || count < 0) {
        Refuse(errors::InvalidParams, "\"StartPosition\" and \"MaxResultsCount\" must not be below 0");
    }
    return {{"Leaderboard", store_->Leaderboard(name, start, count)}};
}

// There is no CheckOwn, since leaderboards are open to every logged-in player; without a PlayerId
// the caller's own surroundings are read.
json Service::GetLeaderboardAroundPlayer(const Params& params, Caller& caller) {
    const std::string name = params.Text("StatisticName");
    const std::int64_t count = params.OptionalInteger("MaxResultsCount").value_or(10);
    if (count < 0) Refuse(errors::InvalidParams, "\"MaxResultsCount\" must not be below 0");
    return {{"Leaderboard", store_->LeaderboardAround(PlayerOf(params, caller), name, count)}};
}

// Reads the service's clock, so a clock given to SetClock shows here too. The kind is not a login,
// so it needs a ticket.
json Service::GetTime(const Params&, Caller&) {
    return {{"Time", FormatTime(CurrentTime())}};
}

}  // namespace backend
