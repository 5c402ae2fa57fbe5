#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/CatalogItem.h"
#include "platform/backend/FairLock.h"
#include "platform/backend/PlayerProfile.h"
#include "platform/backend/Sessions.h"
#include "platform/backend/Settings.h"
#include "platform/backend/Transport.h"

namespace backend {

class Database;
class Params;
class RandomId;
class Store;

// The game backend over SQLite, or over PostgreSQL for several processes serving one game (Database). It
// belongs to no world: several worlds may share one. Call is synchronous; a lock served in arrival order
// guards it, as it does the administration functions. A body is read before the lock is taken, so a large one
// holds up no one else.
//
// Requests (body fields; "?" marks optional ones) and the objects they answer. Times are ISO-8601 UTC texts
// ("2026-12-29T04:06:47Z"), display names "" when never set. Every kind but the two logins needs the ticket.
//   LoginWithCustomID    {CustomId, CreateAccount?=false, TitleId?}
//                        -> {SessionTicket, PlayerId, NewlyCreated}
//   LoginWithFacebook    {AccessToken, CreateAccount?=false, TitleId?} -> as above
//   LinkFacebookAccount  {AccessToken, ForceLink?=false} -> {}; with ForceLink the identity moves from any
//                        account that had it
//   GetAccountInfo       {} -> {AccountInfo: {PlayerId, Created, DisplayName, CustomIdInfo?: {CustomId},
//                        FacebookInfo?: {FacebookId}}}
//   GetPlayerProfile     {PlayerId?} -> {PlayerProfile: {PlayerId, DisplayName, Created, LastLogin}}
//   UpdateUserTitleDisplayName {DisplayName} -> {DisplayName}; NameNotAvailable when another player has
//                        exactly that name
//   GetTitleData         {Keys?} -> {Data: {key: text}}
//   GetUserData          {PlayerId? (own only), Keys?} -> {Data: {key: {Value, LastUpdated}}}
//   UpdateUserData       {Data?: {key: text or null to remove}, KeysToRemove?: [key]} -> {}
//   GetUserPublisherData {PlayerId? (anyone's), Keys?} -> {Data: {key: text}}; of another player only the
//                        keys of Settings::publicDetailKeys
//   UpdateUserPublisherData {Data?, KeysToRemove?} -> {}
//   AddUserVirtualCurrency, SubtractUserVirtualCurrency {VirtualCurrency, Amount}
//                        -> {PlayerId, VirtualCurrency, BalanceChange, Balance}
//   GetUserInventory     {} -> {Inventory: [item instance], VirtualCurrency: {code: balance}}
//   GetCatalogItems      {CatalogVersion?} -> {Catalog: [{ItemId, CatalogVersion, DisplayName,
//                        VirtualCurrencyPrices, Grants}]}
//   PurchaseItem         {CatalogVersion?, ItemId, VirtualCurrency, Price} -> {Items: [item instance]}
//   ValidateStoreReceipt {CatalogVersion?, ItemId, Receipt} -> {Items: [item instance]}; grants the item
//                        of a receipt that the store signed for it, once per store transaction
//                        (InvalidReceipt, ReceiptAlreadyUsed); the catalogue Settings::storeCatalog is
//                        made from the title data of the packs whenever they are seeded or set
//   UpdatePlayerStatistics {Statistics: [{StatisticName, Value}]} -> {}; a value is set, never added, and
//                        fits in 32 bits
//   GetPlayerStatistics  {StatisticNames?} -> {Statistics: [{StatisticName, Value}]}
//   GetLeaderboard       {StatisticName, StartPosition?=0, MaxResultsCount?=10} -> {Leaderboard: [entry]}
//   GetLeaderboardAroundPlayer {StatisticName, MaxResultsCount?=10, PlayerId?} -> {Leaderboard: [entry]}
//   GetTime              {} -> {Time}
// Item instance: {ItemId, ItemInstanceId, CatalogVersion, PurchaseDate, UnitCurrency, UnitPrice}.
// Leaderboard entry: {Position (from 0), PlayerId, DisplayName, StatValue}; ties go to who reached the value
// first.
// A catalogue version "" or missing means Settings::defaultCatalog. Writes only ever touch the ticket's own
// account; a body naming another PlayerId in a write, or in GetUserData, is refused with NotAuthorized.
// Keys, values, names and custom ids beyond the sizes of Settings are refused with TooLarge, bodies nested
// deeper than Settings::maxRequestDepth with InvalidParams; a ticket unused for Settings::sessionIdleSeconds
// answers NotLoggedIn.
class Service : public Transport {
public:
    struct SeedReport {
        std::vector<std::string> loaded;  // keys written
        std::vector<std::string> errors;  // one per bad file, naming it; when any, nothing was written
    };
    struct Opened {
        std::unique_ptr<Service> service;  // null when the database cannot be opened
        std::string error;
        // A damaged database was moved here ("" when none was); opening again begins an empty one.
        std::string keptAside;
        SeedReport seed;  // the title-data keys seeded at this start
    };
    struct Segment {
        std::vector<PlayerProfile> players;
        std::string error;  // "" on success
    };

    // Opens the database and seeds the title-data keys that it lacks from Settings::titleDataFolder; when the
    // file of a missing key is bad, no key is seeded and every bad file is named.
    static Opened Open(Settings settings);
    ~Service() override;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Answer Call(const Request& request) override;

    // Administration: the service's own side, never reachable through Call. Each answers "" or the error.
    std::string SetTitleData(const std::string& key, const std::string& json);
    std::string AddCatalogItem(const CatalogItem& item);
    // "All Players" is the one segment.
    Segment GetPlayersInSegment(const std::string& segment);
    // Loads every file of the seed folder, replacing the stored texts of their keys. When a file is bad,
    // nothing is written and every bad file is named. Keys without a file stay as they are.
    SeedReport Reseed();

    // The server clock; tests set their own.
    void SetClock(Settings::Clock clock);
    std::int64_t Now();

private:
    struct Caller;
    using Handler = nlohmann::json (Service::*)(const Params&, Caller&);
    struct Kind {
        Handler handler;
        bool login;   // needs no ticket
        bool writes;  // takes the write lock
    };

    explicit Service(Settings settings);
    static const std::unordered_map<std::string, Kind>& Kinds();
    SeedReport Seed(bool replace);
    // Writes the store's catalogue from the stored title data of the packs; inside a transaction.
    void PutStoreCatalog();
    std::int64_t CurrentTime() const;

    static std::string TicketDigest(const std::string& ticket);
    // The account of a live ticket, issued by this process or by another on the same database.
    std::optional<std::string> TakeSession(const std::string& ticket, std::int64_t now);

    void CheckTitle(const Params& params) const;
    static void CheckOwn(const Params& params, const Caller& caller);
    static std::string PlayerOf(const Params& params, const Caller& caller);
    std::string CatalogOf(const Params& params) const;
    Settings::Verification VerifyToken(const Params& params) const;
    nlohmann::json LoginAnswer(const std::string& accountId, bool created, Caller& caller);

    nlohmann::json LoginWithCustomID(const Params& params, Caller& caller);
    nlohmann::json LoginWithFacebook(const Params& params, Caller& caller);
    nlohmann::json LinkFacebookAccount(const Params& params, Caller& caller);
    nlohmann::json GetAccountInfo(const Params& params, Caller& caller);
    nlohmann::json GetPlayerProfile(const Params& params, Caller& caller);
    nlohmann::json UpdateUserTitleDisplayName(const Params& params, Caller& caller);
    nlohmann::json GetTitleData(const Params& params, Caller& caller);
    nlohmann::json GetUserData(const Params& params, Caller& caller);
    nlohmann::json UpdateUserData(const Params& params, Caller& caller);
    nlohmann::json GetUserPublisherData(const Params& params, Caller& caller);
    nlohmann::json UpdateUserPublisherData(const Params& params, Caller& caller);
    nlohmann::json AddUserVirtualCurrency(const Params& params, Caller& caller);
    nlohmann::json SubtractUserVirtualCurrency(const Params& params, Caller& caller);
    nlohmann::json GetUserInventory(const Params& params, Caller& caller);
    nlohmann::json GetCatalogItems(const Params& params, Caller& caller);
    nlohmann::json PurchaseItem(const Params& params, Caller& caller);
    nlohmann::json ValidateStoreReceipt(const Params& params, Caller& caller);
    nlohmann::json UpdatePlayerStatistics(const Params& params, Caller& caller);
    nlohmann::json GetPlayerStatistics(const Params& params, Caller& caller);
    nlohmann::json GetLeaderboard(const Params& params, Caller& caller);
    nlohmann::json GetLeaderboardAroundPlayer(const Params& params, Caller& caller);
    nlohmann::json GetTime(const Params& params, Caller& caller);

    FairLock lock_;
    Settings settings_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<RandomId> random_;
    std::unique_ptr<Store> store_;
    Sessions sessions_;
};

}  // namespace backend
