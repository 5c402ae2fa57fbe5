#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/backend/CatalogItem.h"
#include "platform/backend/Errors.h"
#include "platform/backend/Results.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/WorldLocal.h"

namespace backend {
class Client;
}

// The game's one client of the backend service: logins, the title-data and player-data caches filled at
// login, and the account, currency, display-name, statistics and leaderboard calls. Every call answers
// through the callbacks it is given (skipped when left out), in a later frame; the cache reads answer at
// once. Most calls have the logged-in guard (Guards below lists which).
class BackendManager : public Singleton<BackendManager> {
    ENGINE_CLASS(BackendManager, Singleton<BackendManager>)

    enum class LoginType { Facebook = 0, CustomID = 1 };

    using Action = std::function<void()>;
    using FailAction = std::function<void(const std::string&)>;
    template <class T>
    using ResultAction = std::function<void(const T&)>;

    using PlayerProfileModel = backend::PlayerProfileModel;
    using UserAccountInfo = backend::UserAccountInfo;
    using TitleDataResult = backend::TitleDataResult;
    using UserDataResult = backend::UserDataResult;
    using PublisherDataResult = backend::PublisherDataResult;
    using ModifyCurrencyResult = backend::ModifyCurrencyResult;
    using InventoryResult = backend::InventoryResult;
    using PurchaseResult = backend::PurchaseResult;
    using CatalogItem = backend::CatalogItem;
    using Statistic = backend::Statistic;
    using LeaderboardEntry = backend::LeaderboardEntry;

    // The logged-in guard: a guarded operation first asks the backend client whether it is logged in and,
    // when it is not, returns at once, sending nothing and calling nothing back. Operations without it
    // send even then (and log in, for the logins).
    enum class Guard { None, LoggedIn };
    struct Guards {
        static constexpr Guard Login = Guard::None;
        static constexpr Guard LinkAccountToFacebook = Guard::None;
        static constexpr Guard GetAllData = Guard::None;  // its first step has the guard
        static constexpr Guard GetAllTitleData = Guard::LoggedIn;
        static constexpr Guard GetAllPlayerData = Guard::LoggedIn;
        static constexpr Guard GetTitleData = Guard::LoggedIn;
        static constexpr Guard GetPlayerData = Guard::LoggedIn;
        static constexpr Guard SetPlayerDataOfKey = Guard::LoggedIn;
        static constexpr Guard SetPlayerDataMap = Guard::None;
        static constexpr Guard RemovePlayerData = Guard::None;
        static constexpr Guard GetPlayerProfile = Guard::LoggedIn;
        static constexpr Guard GetUserAccountInfo = Guard::LoggedIn;
        static constexpr Guard AddCurrency = Guard::LoggedIn;
        static constexpr Guard SubtractCurrency = Guard::LoggedIn;
        static constexpr Guard PurchaseItem = Guard::LoggedIn;
        static constexpr Guard ValidateStoreReceipt = Guard::LoggedIn;
        static constexpr Guard GetCurrentInventory = Guard::LoggedIn;
        static constexpr Guard UpdateDisplayName = Guard::LoggedIn;
        static constexpr Guard GetCatalogItems = Guard::LoggedIn;
        static constexpr Guard GetDateTime = Guard::LoggedIn;
        static constexpr Guard SetLastLoginTime = Guard::LoggedIn;  // through GetDateTime
        static constexpr Guard SetUserPublisherData = Guard::LoggedIn;
        static constexpr Guard GetUserPublisherData = Guard::LoggedIn;
        static constexpr Guard UpdatePlayerStatistics = Guard::LoggedIn;
        static constexpr Guard GetPlayerStatistics = Guard::None;
        static constexpr Guard GetLeaderBoard = Guard::LoggedIn;
        static constexpr Guard GetMyPositionInLeaderBoard = Guard::LoggedIn;
    };

    bool isLoggedIn = false;
    std::vector<Action> eventsWhenLogInSuccess;
    std::vector<Action> eventsWhenLogInFail;
    std::string backendID;
    std::optional<PlayerProfileModel> playerProfile;
    std::optional<UserAccountInfo> userAccountInfo;
    bool isNewPlayer = true;
    engine::DateTime lastLoginTime;
    engine::DateTime serverTime;
    bool isConnectedFacebook = false;
    std::string customeIDPlus;
    std::optional<TitleDataResult> titleDataResult;
    std::optional<UserDataResult> playerDataResult;

    // Login and account link.
    static void AddEventWhenLoginSuccess(Action callback);
    static void AddEventWhenLoginFail(Action callback);
    // The player answered Yes to the failed-login alert; the start-up wiring sends the game back to Login.
    static engine::WorldLocal<engine::Event<>> reLoginAsked;
    void Login(Action onComplete, Action onFail, LoginType loginType);
    void LoginWithCustomID(Action onComplete, Action onFail);
    void LoginWithFacebook(Action onComplete, Action onFail);
    void LinkAccountToFacebook(Action onComplete, Action onFail);
    void OnLoginSuccess(const backend::LoginResult& result);
    void OnLoginFailure(const backend::Error& error);
    void OnActionFail();

    // Title data and player data.
    void GetAllData(Action onComplete, FailAction onFail);
    void GetAllTitleData(ResultAction<TitleDataResult> onComplete, FailAction onFail);
    void GetAllPlayerData(ResultAction<UserDataResult> onComplete, FailAction onFail);
    void GetTitleData(const std::string& key, ResultAction<std::string> onComplete, FailAction onFail);
    void GetPlayerData(const std::string& key, ResultAction<std::string> onComplete, FailAction onFail);
    // The texts are moved all the way to the store: a large record is never copied on its way.
    void SetPlayerData(const std::string& key, std::string json, Action onComplete, Action onFail);
    void SetPlayerData(std::map<std::string, std::string> data, Action onComplete, Action onFail);
    void RemovePlayerData(const std::string& key, Action onComplete, Action onFail);

    // Account, currency, display name, statistics and leaderboards.
    void GetPlayerProfile(ResultAction<PlayerProfileModel> onComplete, Action onFail);
    void GetUserAccountInfo(ResultAction<UserAccountInfo> onComplete, Action onFail);
    void AddCurrency(const std::string& currencyCode, int amount,
                     ResultAction<ModifyCurrencyResult> onComplete, Action onFail,
                     bool isShowProgressingDialog = false, const std::string& progressingAlert = "");
    void SubtractCurrency(const std::string& currencyCode, int amount,
                          ResultAction<ModifyCurrencyResult> onComplete, Action onFail,
                          bool isShowProgressingDialog = false, const std::string& progressingAlert = "");
    void PurchaseItem(const std::string& itemID, const std::string& catalog, int price,
                      const std::string& currencyCode, ResultAction<PurchaseResult> onComplete,
                      Action onFail);
    // Hands a store receipt to the service, which checks it and grants the catalogue item `productID`
    // once per store transaction. onFail gets the error's code text ("InvalidReceipt",
    // "ReceiptAlreadyUsed", "ServiceUnavailable", ...).
    void ValidateStoreReceipt(const std::string& productID, const std::string& catalog,
                              const std::string& receipt, ResultAction<PurchaseResult> onComplete,
                              FailAction onFail);
    void GetCurrentInventory(ResultAction<InventoryResult> onComplete, Action onFail);
    // Fails with "TAKEN", "CANNOTGETPLAYERPROFILES" or "CANNOTUPDATEDISPLAYNAME".
    void UpdateDisplayName(const std::string& name, Action onComplete, FailAction onFail);
    void GetCatalogItems(ResultAction<std::vector<CatalogItem>> onComplete, Action onFail,
                         const std::string& catalogVersion = "");
    void GetDateTime(ResultAction<engine::DateTime> onComplete, Action onFail);
    void SetLastLoginTime();
    void SetUserPublisherData(const std::map<std::string, std::string>& data, Action onComplete,
                              Action onFail);
    // "" reads the player's own details.
    void GetUserPublisherData(const std::string& playerID, ResultAction<PublisherDataResult> onComplete,
                              Action onFail);
    void UpdatePlayerStatistics(const std::vector<Statistic>& listStatistics, Action onComplete,
                                Action onFail);
    void GetPlayerStatistics(ResultAction<std::vector<Statistic>> onComplete, Action onFail);
    void GetLeaderBoard(const std::string& statisticName, int startPosition, int maxRes,
                        ResultAction<std::vector<LeaderboardEntry>> onComplete, Action onFail);
    // An answer without any entry fails.
    void GetMyPositionInLeaderBoard(const std::string& statisticName,
                                    ResultAction<LeaderboardEntry> onComplete, Action onFail);

private:
    // The helpers that speak to the client itself (BackendManager.cpp).
    struct Calls;

    // The world's backend client, none when the world has none.
    backend::Client* client() const;
    // The client an operation of this guard may use; none means: return without calling back.
    backend::Client* Reach(Guard guard) const;
    // Runs the list of the outcome; both lists are emptied first, so that no attempt's callbacks outlive it.
    void RunLoginEvents(bool succeeded);
    void SendFacebookLogin(const std::string& accessToken);
    void ShowProgressingDialog();
    void CloseProgressingDialog();
};
