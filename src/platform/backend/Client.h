#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Answer.h"
#include "platform/backend/CatalogItem.h"
#include "platform/backend/ClientSettings.h"
#include "platform/backend/Errors.h"
#include "platform/backend/Fault.h"
#include "platform/backend/Request.h"
#include "platform/backend/Results.h"
#include "platform/backend/Transport.h"
#include "platform/engine/DateTime.h"

namespace engine {
class World;
}

namespace backend {

// The game's SDK for the backend: one per world (device), over a Transport that several worlds may share.
//
// Every request is answered on the world's main thread, in the completions pass of a later frame, never
// inside the call. A transport that answers at once (the in-process service) is asked in the frame the
// request falls due; a network transport answers a frame or more later, and no request blocks a frame.
// Requests reach the service in the order they were sent, each once its latency (ClientSettings::latency) has
// passed, and their answers come back in that order, unless the fault plan says otherwise. A request is
// handed to the service in the frame it falls due, after the frame's updates; the session ticket it carries
// is the one the client held when it was sent.
//
// Results: a callback gets nullopt when the answer carried no result object. An answer that cannot be read
// goes to the error callback with InvalidAnswer. Callbacks left empty are skipped.
class Client {
public:
    using ErrorCode = backend::ErrorCode;
    using Error = backend::Error;
    using Fault = backend::Fault;
    static constexpr std::string_view kAnyRequest = Fault::kAnyRequest;
    static constexpr std::string_view kInvalidAnswer = errors::InvalidAnswer;
    static constexpr std::string_view kServiceUnavailable = errors::ServiceUnavailable;

    // Answers (backend/Results.h).
    using LoginResult = backend::LoginResult;
    using PlayerProfileModel = backend::PlayerProfileModel;
    using UserAccountInfo = backend::UserAccountInfo;
    using UserDataRecord = backend::UserDataRecord;
    using TitleDataResult = backend::TitleDataResult;
    using UserDataResult = backend::UserDataResult;
    using PublisherDataResult = backend::PublisherDataResult;
    using ModifyCurrencyResult = backend::ModifyCurrencyResult;
    using ItemInstance = backend::ItemInstance;
    using InventoryResult = backend::InventoryResult;
    using PurchaseResult = backend::PurchaseResult;
    using Statistic = backend::Statistic;
    using LeaderboardEntry = backend::LeaderboardEntry;

    using ErrorCallback = std::function<void(const Error&)>;
    using DoneCallback = std::function<void()>;
    // The result is handed over: a callback may keep it without a copy.
    template <class T>
    using ResultCallback = std::function<void(std::optional<T>)>;
    using AnswerCallback = std::function<void(Answer&)>;
    using Keys = std::optional<std::vector<std::string>>;

    Client(engine::World& world, Transport& transport, ClientSettings settings = {});
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Makes the world's client, replacing an earlier one (whose pending requests are dropped unanswered).
    // The transport must outlive the world.
    static Client& Install(engine::World& world, Transport& transport, ClientSettings settings = {});
    // The world's client; none when none was installed.
    static Client* Of(engine::World& world);

    ClientSettings& settings() { return settings_; }

    // Session.
    bool IsClientLoggedIn() const;
    const std::string& sessionTicket() const;
    const std::string& playerId() const;
    void ForgetSession();

    // Fault plan, by request kind (or kAnyRequest).
    void SetFault(const std::string& kind, Fault fault);
    void ClearFault(const std::string& kind);
    void ClearFaults();

    // Requests sent and not yet answered (those that will never be answered excluded).
    std::size_t pendingCount() const;

    // Logins keep the session of a successful answer.
    void LoginWithCustomID(const std::string& customId, bool createAccount,
                           ResultCallback<LoginResult> onResult, ErrorCallback onError);
    void LoginWithFacebook(const std::string& accessToken, bool createAccount,
                           ResultCallback<LoginResult> onResult, ErrorCallback onError);
    void LinkFacebookAccount(const std::string& accessToken, bool forceLink, DoneCallback onDone,
                             ErrorCallback onError);
    void GetAccountInfo(ResultCallback<UserAccountInfo> onResult, ErrorCallback onError);
    // "" asks for the own profile.
    void GetPlayerProfile(const std::string& playerId, ResultCallback<PlayerProfileModel> onResult,
                          ErrorCallback onError);
    void UpdateUserTitleDisplayName(const std::string& displayName, DoneCallback onDone,
                                    ErrorCallback onError);
    void GetTitleData(const Keys& keys, ResultCallback<TitleDataResult> onResult, ErrorCallback onError);
    // "" asks for the own data (the only data a player may read).
    void GetUserData(const std::string& playerId, const Keys& keys, ResultCallback<UserDataResult> onResult,
                     ErrorCallback onError);
    void UpdateUserData(std::map<std::string, std::string> data, const std::vector<std::string>& keysToRemove,
                        DoneCallback onDone, ErrorCallback onError);
    // "" asks for the own details.
    void GetUserPublisherData(const std::string& playerId, const Keys& keys,
                              ResultCallback<PublisherDataResult> onResult, ErrorCallback onError);
    void UpdateUserPublisherData(const std::map<std::string, std::string>& data, DoneCallback onDone,
                                 ErrorCallback onError);
    void AddUserVirtualCurrency(const std::string& currency, int amount,
                                ResultCallback<ModifyCurrencyResult> onResult, ErrorCallback onError);
    void SubtractUserVirtualCurrency(const std::string& currency, int amount,
                                     ResultCallback<ModifyCurrencyResult> onResult, ErrorCallback onError);
    void GetUserInventory(ResultCallback<InventoryResult> onResult, ErrorCallback onError);
    // "" asks for the title's default catalogue.
    void GetCatalogItems(const std::string& catalogVersion, ResultCallback<std::vector<CatalogItem>> onResult,
                         ErrorCallback onError);
    void PurchaseItem(const std::string& catalogVersion, const std::string& itemId,
                      const std::string& currency, int price, ResultCallback<PurchaseResult> onResult,
                      ErrorCallback onError);
    void ValidateStoreReceipt(const std::string& catalogVersion, const std::string& itemId,
                              const std::string& receipt, ResultCallback<PurchaseResult> onResult,
                              ErrorCallback onError);
    void UpdatePlayerStatistics(const std::vector<Statistic>& statistics, DoneCallback onDone,
                                ErrorCallback onError);
    void GetPlayerStatistics(const Keys& statisticNames, ResultCallback<std::vector<Statistic>> onResult,
                             ErrorCallback onError);
    void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                        ResultCallback<std::vector<LeaderboardEntry>> onResult, ErrorCallback onError);
    void GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                    ResultCallback<std::vector<LeaderboardEntry>> onResult,
                                    ErrorCallback onError);
    void GetTime(ResultCallback<engine::DateTime> onResult, ErrorCallback onError);

    // Any request kind with a JSON body; the answer as the service gave it (after the fault plan).
    // The body goes to the transport as a value.
    void Send(const std::string& kind, nlohmann::json body, AnswerCallback onAnswer);

private:
    struct Session {
        std::string ticket;
        std::string playerId;
    };
    struct Pending {
        std::uint64_t id = 0;  // in send order
        Request request;
        std::optional<Fault> fault;
        AnswerCallback onAnswer;
        std::int64_t sentFrame = 0;
        double arrival = 0;  // real time it reaches the service
        bool answered = false;
        Answer answer;
        double answerAt = 0;
        double holdUntil = 0;
    };
    // Answers that the transport has handed back, by request id, until the next Pump takes them.
    using Arrivals = std::map<std::uint64_t, Answer>;

    template <class T, class Parse>
    void SendTyped(const std::string& kind, nlohmann::json body, Parse parse, ResultCallback<T> onResult,
                   ErrorCallback onError);
    void SendDone(const std::string& kind, nlohmann::json body, DoneCallback onDone, ErrorCallback onError);
    void Login(const std::string& kind, nlohmann::json body, ResultCallback<LoginResult> onResult,
               ErrorCallback onError);
    std::optional<Fault> TakeFault(const std::string& kind);
    void Pump();
    // The answer has come back: the fault plan applies to it now.
    void Arrive(Pending& pending, Answer answer, double now);
    void Deliver(Pending& pending);

    engine::World& world_;
    Transport& transport_;
    ClientSettings settings_;
    std::shared_ptr<Session> session_;
    std::map<std::string, Fault> faults_;
    std::deque<Pending> outbox_;  // on the way to the service, in send order
    std::deque<Pending> inbox_;   // handed to the transport, answers on the way back, in send order
    std::shared_ptr<Arrivals> arrivals_ = std::make_shared<Arrivals>();
    std::uint64_t nextId_ = 1;
    std::vector<Pending> held_;  // out-of-order answers waiting for the next answer
};

}  // namespace backend
