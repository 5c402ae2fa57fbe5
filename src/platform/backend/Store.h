#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/CatalogItem.h"
#include "platform/backend/Database.h"
#include "platform/backend/LeaderboardIndex.h"
#include "platform/backend/PlayerProfile.h"
#include "platform/backend/RandomId.h"
#include "platform/backend/Settings.h"

namespace backend {

// The service's tables and rules, over SQLite or PostgreSQL (Database). The caller holds a Transaction around
// every use; a rule that refuses a change throws RequestError, so the caller's rollback undoes whatever the
// request had written. Read answers are built here as the JSON of the request boundary.
class Store {
public:
    struct Account {
        std::string id;
        std::optional<std::string> customId;
        std::optional<std::string> facebookId;
        std::optional<std::string> displayName;
        std::int64_t created = 0;
        std::int64_t lastLogin = 0;
    };

    Store(Database& db, const Settings& settings, RandomId& random);

    // Refuses `text` with TooLarge when it is longer than `limit` bytes; `setting` names the limit.
    static void CheckSize(const std::string& what, const std::string& text, std::size_t limit,
                          const char* setting);

    // The layout of the tables this program writes; a file of a later layout is never opened.
    static constexpr std::int64_t kSchemaVersion = 1;
    void CreateSchema();
    // The layout of the open file; 0 for a new one.
    std::int64_t SchemaVersion();

    // The leaderboard places follow committed changes only: the caller calls BeginRequest before each
    // request and Committed after its commit.
    void BeginRequest() { moves_.clear(); }
    void Committed();

    // Accounts.
    std::optional<Account> FindAccount(const std::string& accountId);
    // Throws AccountNotFound.
    Account RequireAccount(const std::string& accountId);
    std::optional<std::string> FindByCustomId(const std::string& customId);
    std::optional<std::string> FindByFacebookId(const std::string& facebookId);
    // A new account with the initial balances; answers its id.
    std::string CreateAccount(const std::optional<std::string>& customId,
                              const std::optional<std::string>& facebookId, std::int64_t now);
    void SetLastLogin(const std::string& accountId, std::int64_t now);
    // Without `force` an identity held by another account, or an account holding another identity, refuses.
    void LinkFacebook(const std::string& accountId, const std::string& facebookId, bool force);
    // The name is taken when another account has exactly this name.
    void SetDisplayName(const std::string& accountId, const std::string& name);
    std::vector<PlayerProfile> AllPlayers();

    // Sessions, by the digest of their ticket (the ticket itself is never stored), so that every process
    // on one database accepts a ticket that any of them issued. Opening one drops those ended before.
    void OpenSession(const std::string& ticketDigest, const std::string& accountId, std::int64_t now,
                     std::int64_t idleSeconds);
    // The account of a session used within `idleSeconds`; its use is moved to `now`.
    std::optional<std::string> TakeSession(const std::string& ticketDigest, std::int64_t now,
                                           std::int64_t idleSeconds);

    // Title data: {key: text}.
    nlohmann::json TitleData(const std::optional<std::vector<std::string>>& keys);
    bool HasTitleData(const std::string& key);
    void PutTitleData(const std::string& key, const std::string& text);

    // Player data: {key: {"Value": text, "LastUpdated": time}}.
    nlohmann::json PlayerData(const std::string& accountId,
                              const std::optional<std::vector<std::string>>& keys);
    // `data` maps key to text, or to null to remove the key.
    // Refuses an update of more keys than a request may carry.
    void CheckKeyCount(std::size_t keys) const;
    // Refuses, before the commit, a player's data of more keys than a player may keep.
    void CheckPlayerKeys(const char* table, const std::string& accountId);
    void UpdatePlayerData(const std::string& accountId, const nlohmann::json& data,
                          const std::vector<std::string>& keysToRemove, std::int64_t now);

    // Publisher data: {key: text}.
    nlohmann::json PublisherData(const std::string& accountId,
                                 const std::optional<std::vector<std::string>>& keys);
    void UpdatePublisherData(const std::string& accountId, const nlohmann::json& data,
                             const std::vector<std::string>& keysToRemove);

    // Virtual currencies. Add and Subtract take amounts above 0 and below the ceiling; both answer the
    // balance.
    nlohmann::json Balances(const std::string& accountId);
    std::int64_t AddCurrency(const std::string& accountId, const std::string& currency, std::int64_t amount);
    std::int64_t SubtractCurrency(const std::string& accountId, const std::string& currency,
                                  std::int64_t amount);

    // Catalogues and inventory. Item instances: {"ItemId", "ItemInstanceId", "CatalogVersion",
    // "PurchaseDate", "UnitCurrency", "UnitPrice"}.
    void PutCatalogItem(const CatalogItem& item);
    std::optional<CatalogItem> FindCatalogItem(const std::string& catalog, const std::string& itemId);
    nlohmann::json CatalogItems(const std::string& catalog);
    // Checks the price, pays it, grants the item and its currencies; answers the new instance.
    nlohmann::json Purchase(const std::string& accountId, const std::string& catalog,
                            const std::string& itemId, const std::string& currency, std::int64_t price,
                            std::int64_t now);
    // Grants the item of a verified store receipt, once per store transaction; answers the new instance.
    nlohmann::json RedeemReceipt(const std::string& accountId, const std::string& catalog,
                                 const std::string& itemId, const std::string& receipt, std::int64_t now);
    nlohmann::json Inventory(const std::string& accountId);

    // Statistics: [{"StatisticName", "Value"}]. Setting a value keeps the moment it was reached unless the
    // value changes, which places ties on the leaderboards.
    nlohmann::json Statistics(const std::string& accountId,
                              const std::optional<std::vector<std::string>>& names);
    void SetStatistic(const std::string& accountId, const std::string& name, std::int64_t value);
    // Leaderboard entries: [{"Position" (from 0), "PlayerId", "DisplayName", "StatValue"}].
    nlohmann::json Leaderboard(const std::string& name, std::int64_t start, std::int64_t count);
    // A window of `count` places with the player in the middle; an unranked player comes after all others
    // with the value 0.
    nlohmann::json LeaderboardAround(const std::string& accountId, const std::string& name,
                                     std::int64_t count);

private:
    std::int64_t Balance(const std::string& accountId, const std::string& currency);
    void RequireCurrency(const std::string& currency);
    // Internal balance moves; never below 0 nor above the balance limit.
    std::int64_t Credit(const std::string& accountId, const std::string& currency, std::int64_t amount);
    std::int64_t Debit(const std::string& accountId, const std::string& currency, std::int64_t amount);
    void GrantCurrencies(const std::string& accountId, const CatalogItem& item);
    nlohmann::json AddInstance(const std::string& accountId, const CatalogItem& item,
                               const std::string& currency, std::int64_t price, std::int64_t now);
    std::int64_t NextSequence(const char* counter);
    nlohmann::json RankedEntries(const std::string& name, std::int64_t start, std::int64_t count);
    // The index with the board of `name` loaded and current; none when the database is shared with other
    // processes, and then the places are read from its index of the statistics table.
    const LeaderboardIndex* Board(const std::string& name);
    std::vector<LeaderboardIndex::Entry> Page(const std::string& name, std::int64_t start,
                                              std::int64_t count);
    std::int64_t BoardSize(const std::string& name);
    std::int64_t PlaceOf(const std::string& name, std::int64_t value, std::int64_t reached);

    struct Move {
        std::string name;
        std::optional<LeaderboardIndex::Entry> old;
        LeaderboardIndex::Entry now;
    };

    Database& db_;
    const Settings& settings_;
    RandomId& random_;
    LeaderboardIndex index_;
    std::vector<Move> moves_;        // this request's statistic changes, for the index once committed
    std::int64_t dataVersion_ = -1;  // the database's count of other connections' commits, when last looked
};

}  // namespace backend
