#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"

// The records the backend client answers with, as the game reads them.
namespace backend {

struct LoginResult {
    std::string sessionTicket;
    std::string playerId;
    bool newlyCreated = false;
};

struct PlayerProfileModel {
    std::string playerId;
    std::optional<std::string> displayName;  // none when never set
    engine::DateTime created;
    engine::DateTime lastLogin;
};

struct UserAccountInfo {
    std::string playerId;
    engine::DateTime created;
    std::optional<std::string> displayName;
    std::optional<std::string> customId;    // the custom-id identity, when the account has one
    std::optional<std::string> facebookId;  // the social identity, when linked
};

struct UserDataRecord {
    std::string value;
    engine::DateTime lastUpdated;
};

struct TitleDataResult {
    std::optional<std::map<std::string, std::string>> data;  // none: the answer had no map
};

struct UserDataResult {
    std::optional<std::map<std::string, UserDataRecord>> data;
};

struct PublisherDataResult {
    std::optional<std::map<std::string, std::string>> data;
};

struct ModifyCurrencyResult {
    std::string playerId;
    std::string virtualCurrency;
    int balanceChange = 0;
    int balance = 0;
};

struct ItemInstance {
    std::string itemId;
    std::string itemInstanceId;
    std::string catalogVersion;
    engine::DateTime purchaseDate;
    std::string unitCurrency;
    int unitPrice = 0;
};

struct InventoryResult {
    std::vector<ItemInstance> inventory;
    std::map<std::string, int> virtualCurrency;
};

struct PurchaseResult {
    std::vector<ItemInstance> items;
};

// A statistic as read, and as sent in an update.
struct Statistic {
    std::string statisticName;
    int value = 0;
};

struct LeaderboardEntry {
    int position = 0;  // from 0
    std::string playerId;
    std::optional<std::string> displayName;
    int statValue = 0;
};

}  // namespace backend
