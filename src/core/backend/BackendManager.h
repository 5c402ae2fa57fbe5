#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/backend/Client.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/WorldLocal.h"

// The game's one client of the backend service: logins, the title-data and player-data caches filled at
// login, and the account, currency, display-name, statistics and leaderboard calls. Every call answers
// through the callbacks it is given (skipped when left out), in a later frame; the cache reads answer at
// once. Most calls return without calling back while the backend client is not logged in.
class BackendManager : public Singleton<BackendManager> {
    ENGINE_CLASS(BackendManager, Singleton<BackendManager>)

    enum class LoginType { Facebook = 0, CustomID = 1 };

    using Action = std::function<void()>;
    using FailAction = std::function<void(const std::string&)>;
    template <class T>
    using ResultAction = std::function<void(const T&)>;

    using PlayerProfileModel = backend::Client::PlayerProfileModel;
    using UserAccountInfo = backend::Client::UserAccountInfo;
    using TitleDataResult = backend::Client::TitleDataResult;
    using UserDataResult = backend::Client::UserDataResult;
    using PublisherDataResult = backend::Client::PublisherDataResult;
    using ModifyCurrencyResult = backend::Client::ModifyCurrencyResult;
    using InventoryResult = backend::Client::InventoryResult;
    using PurchaseResult = backend::Client::PurchaseResult;
    using CatalogItem = backend::CatalogItem;
    using Statistic = backend::Client::Statistic;
    using LeaderboardEntry = backend::Client::LeaderboardEntry;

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
    void OnLoginSuccess(const backend::Client::LoginResult& result);
    void OnLoginFailure(const backend::Client::Error& error);
    void OnActionFail();

    // Title data and player data.
    void GetAllData(Action onComplete, FailAction onFail);
    void GetAllTitleData(ResultAction<TitleDataResult> onComplete, FailAction onFail);
    void GetAllPlayerData(ResultAction<UserDataResult> onComplete, FailAction onFail);
    void GetTitleData(const std::string& key, ResultAction<std::string> onComplete, FailAction onFail);
    void GetPlayerData(const std::string& key, ResultAction<std::string> onComplete, FailAction onFail);
    void SetPlayerData(const std::string& key, const std::string& json, Action onComplete, Action onFail);
    void SetPlayerData(const std::map<std::string, std::string>& data, Action onComplete, Action onFail);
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
    // The world's backend client, none when the world has none.
    backend::Client* client() const;
    // The client when it is logged in; none means: return without calling back.
    backend::Client* LoggedInClient() const;
    // Runs the list of the outcome; both lists are emptied first, so that no attempt's callbacks outlive it.
    void RunLoginEvents(bool succeeded);
    void SendFacebookLogin(const std::string& accessToken);
    // Both logins: the client's request by credential, whose answers end the attempt either way.
    using LoginRequest = void (backend::Client::*)(
        const std::string&, bool, backend::Client::ResultCallback<backend::Client::LoginResult>,
        backend::Client::ErrorCallback);
    void SendLogin(const std::string& kind, LoginRequest request, const std::string& credential);
    // Adding and subtracting currency differ only in the request and in their log lines.
    using CurrencyRequest = void (backend::Client::*)(const std::string&, int,
                                                      backend::Client::ResultCallback<ModifyCurrencyResult>,
                                                      backend::Client::ErrorCallback);
    struct CurrencyLog {
        const char* starting;
        const char* succeeded;
        const char* failed;
    };
    void ModifyCurrency(CurrencyRequest request, const CurrencyLog& log, const std::string& currencyCode,
                        int amount, ResultAction<ModifyCurrencyResult> onComplete, Action onFail,
                        bool isShowProgressingDialog);
    void ShowProgressingDialog();
    void CloseProgressingDialog();
};
