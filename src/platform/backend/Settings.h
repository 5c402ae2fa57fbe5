#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/social/SocialToken.h"
#include "platform/store/StoreReceipt.h"

namespace backend {

struct Settings {
    // What a verifier answers: the verified id (a social id, or a store transaction id) or an error text.
    struct Verification {
        bool ok = false;
        std::string id;
        std::string error;
    };
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using TokenVerifier = std::function<Verification(const std::string& accessToken)>;
    using ReceiptVerifier = std::function<Verification(const std::string& receipt, const std::string& itemId,
                                                       const std::string& accountId)>;

    // The file name under the player's data folder (ARENA_DATA_DIR) that the app uses.
    static constexpr const char* kDatabaseFileName = "backend.sqlite3";

    // ":memory:", a file path or "sqlite:PATH" (missing folders are created), or a PostgreSQL address
    // ("postgresql://USER@HOST:PORT/NAME") that several service processes share.
    std::string databasePath = ":memory:";
    // Folder of "<key>.json" files seeded into title data; empty: no seeding.
    std::string titleDataFolder;
    // A login that sends a title id must send this one.
    std::string titleId = "arena";
    // The virtual currencies of the title and what a new account starts with.
    std::map<std::string, std::int64_t> initialBalances{{"GE", 20}, {"GO", 500}};
    // An add or subtract must be above 0 and below this.
    std::int64_t currencyCeiling = 1000000;
    // No balance grows past this: the client keeps balances in 32-bit ints.
    std::int64_t maxBalance = 2147483647;
    // The catalogue of a purchase or catalogue read that names none.
    std::string defaultCatalog = "Main";
    // Larger leaderboard asks are cut to this many entries.
    int maxLeaderboardResults = 100;
    // Bounds on what one request may carry, so that no player can hold the service up for the others or
    // swell what everyone's saves read. Beyond them a request is refused before anything is stored.
    // Bodies are at most 3 levels deep; 32 leaves room, and no deeper tree is ever built or copied.
    int maxRequestDepth = 32;
    // A body sent as text is refused above this many bytes, before it is parsed.
    std::size_t maxRequestBytes = std::size_t{8} << 20;
    // Player-data, publisher-data and title-data keys, and statistic names.
    std::size_t maxKeyBytes = 128;
    // One stored text: the game's largest record is far below; a save of this size stays in milliseconds.
    std::size_t maxValueBytes = std::size_t{2} << 20;
    // Keys one data update sets or removes (the game saves one record at a time), and the keys one player
    // keeps of each kind of data (the game uses a few dozen): the time a save holds the service, and a
    // player's share of the database, stay bounded.
    std::size_t maxKeysPerRequest = 100;
    std::size_t maxKeysPerPlayer = 1000;
    // Display names.
    std::size_t maxNameBytes = 64;
    // The custom id of a guest login (a device identifier).
    std::size_t maxCustomIdBytes = 128;
    // A session ticket ends after this many seconds without a request; the player logs in again.
    std::int64_t sessionIdleSeconds = 24 * 60 * 60;
    // The publisher-data keys that any player may read of another player; the rest only the player itself.
    std::vector<std::string> publicDetailKeys{"DisplayName", "CountryCode", "Level", "AchievementRank",
                                              "Kills",       "Dead",        "Wins",  "Losses",
                                              "Scores"};
    // Server clock (UTC); empty: the system clock.
    Clock clock;
    // Social-network access token to social id; empty: VerifyFacebookToken.
    TokenVerifier tokenVerifier;
    // The social-network app whose tokens log in, and the secret its tokens are signed with (the same
    // defaults as the network's settings). Never logged.
    std::string socialAppId = social::SocialToken::kDefaultAppId;
    std::string socialTokenSecret = social::SocialToken::kDefaultSecret;
    // Store receipt of an item to the store's transaction id; empty: VerifyStoreReceipt.
    ReceiptVerifier receiptVerifier;
    // The key the store signs its receipts with. Never logged. Empty: every receipt is refused until a
    // deployment sets one; the game's own backend takes its data folder's (store::StoreReceipt::FolderKey).
    std::string storeReceiptKey;
    // The catalogue whose items the store's products are; it is made from the title data of the packs.
    std::string storeCatalog = "Currency";

    // The default token verifier: a token that the network issued for `socialAppId` and signed with
    // `socialTokenSecret` verifies to its user id (social::SocialToken); everything else fails.
    Verification VerifyFacebookToken(const std::string& accessToken) const;
    // The default receipt verifier: a receipt that the store signed with `storeReceiptKey` for `itemId`
    // and bought by `accountId` verifies to its transaction id (store::StoreReceipt); everything else fails.
    Verification VerifyStoreReceipt(const std::string& receipt, const std::string& itemId,
                                    const std::string& accountId) const;
};

}  // namespace backend
