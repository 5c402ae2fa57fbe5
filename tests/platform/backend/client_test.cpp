/*
 * Drives the game-side client against an in-process backend and checks when its callbacks run,
 * what they receive and what reaches the service. A request goes from a Client through the
 * recording transport to the shared service, and its answer comes back while the test runs the
 * client's world, so expectations on answers follow a Step, RunFor or RunUntil. Faults set on the
 * client fail, delay or drop chosen answers, while the transport's intercept hook supplies an
 * answer body in the service's place. Tests that need a ticket log in first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Client.h"
#include "platform/backend/Service.h"
#include "support/RecordingTransport.h"
#include "support/TestWorld.h"

namespace {

using backend::Client;
using nlohmann::json;

class ClientTest : public ::testing::Test {
protected:
    // The transport's lambda reaches service_ through this when a request is made. Members are
    // destroyed in reverse order of declaration, so the world goes first, then the transport, and
    // the service last; keep that order when adding members.
    ClientTest()
        : service_(backend::Service::Open({}).service),
          transport_([this](const backend::Request& request) { return service_->Call(request); }) {
        client_ = &Client::Install(tw_.world(), transport_);
    }

    // A guest login that must succeed.
    void LogIn(Client& client, testsupport::TestWorld& tw, const std::string& customId) {
        bool done = false;
        client.LoginWithCustomID(
            customId, true, [&](const auto& result) { done = result.has_value(); }, nullptr);
        // ASSERT_TRUE returns from this helper alone, so after a failed login the calling test
        // runs on with the failure recorded.
        ASSERT_TRUE(tw.RunUntil([&] { return done; }, 10));
    }

    // The display names that answered, "!<error>" for failures and "none" for answers without a result.
    void AskProfile(std::vector<std::string>& out) {
        client_->GetPlayerProfile(
            "",
            [&out](const std::optional<Client::PlayerProfileModel>& p) {
                // A profile without a display name still adds an entry, which keeps it apart from
                // "none", where no result came at all.
                out.push_back(p ? p->displayName.value_or("") : "none");
            },
            [&out](const Client::Error& e) { out.push_back("!" + e.error); });
    }

    std::unique_ptr<backend::Service> service_;
    testsupport::RecordingTransport transport_;
    testsupport::TestWorld tw_;
    // Set in the constructor body to the client that Install returned for tw_'s world; nothing
    // here deletes it.
    Client* client_;
};

TEST_F(ClientTest, AnswersComeInALaterFrameInSendOrderWithTheTicketOfTheirSending) {
    std::vector<std::string> order;
    client_->GetTime(nullptr, [&](const Client::Error& e) { order.push_back("time:" + e.error); });
    client_->LoginWithCustomID(
        "device-a", true,
        [&](const auto& r) { order.push_back(r && r->newlyCreated ? "login:new" : "login"); }, nullptr);
    client_->GetTime(nullptr, [&](const Client::Error& e) { order.push_back("time:" + e.error); });
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(client_->IsClientLoggedIn());
    // All three requests wait until the first frame: no callback has run inside the calls
    // themselves.
    EXPECT_EQ(client_->pendingCount(), 3u);

    tw_.Step();
    // The third request went out before the login answered, so without a ticket.
    EXPECT_EQ(order, (std::vector<std::string>{"time:NotLoggedIn", "login:new", "time:NotLoggedIn"}));
    EXPECT_TRUE(client_->IsClientLoggedIn());
    EXPECT_FALSE(client_->playerId().empty());

    order.clear();
    // Sent after the login has answered, so this request carries the ticket and gets a time
    // instead of an error.
    client_->GetTime([&](const auto& t) { order.push_back(t ? "time" : "time:none"); }, nullptr);
    tw_.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"time"}));
}

TEST_F(ClientTest, LatencyCountsRealTimeSoAPausedGameStillHearsBack) {
    // Frames last 1/30 s: 14 of them make about 0.467 s, short of the 0.5 s latency, and two more
    // make about 0.533 s. A timeScale of 0 stops scaled game time, so the wait has to run on
    // unscaled time.
    client_->settings().latency = 0.5f;
    tw_.world().time().timeScale = 0.0f;
    bool answered = false;
    // Nobody is logged in, so the answer is an error; that is enough here, since only its moment
    // matters.
    client_->GetTime(nullptr, [&](const Client::Error&) { answered = true; });
    tw_.Step(14, 1.0f / 30.0f);
    EXPECT_FALSE(answered);
    // The client holds the request itself back during the latency; it does not send at once and
    // delay the answer.
    EXPECT_EQ(transport_.requests.size(), 0u);
    tw_.Step(2, 1.0f / 30.0f);
    EXPECT_TRUE(answered);
}

// Both clients use one transport and so one service, but each is installed in a world of its own.
// Every wait therefore runs the world of the client that asked: other for second, tw_ for client_.
TEST_F(ClientTest, TwoDevicesShareOneService) {
    testsupport::TestWorld other;
    Client& second = Client::Install(other.world(), transport_);
    LogIn(*client_, tw_, "device-a");
    LogIn(second, other, "device-b");
    EXPECT_NE(client_->playerId(), second.playerId());

    bool stored = false;
    second.UpdatePlayerStatistics(
        {{"TotalKills", 7}}, [&] { stored = true; }, nullptr);
    // The write has to be answered before the leaderboard is asked for, as nothing else orders
    // requests from two separate worlds.
    ASSERT_TRUE(other.RunUntil([&] { return stored; }, 10));
    std::vector<Client::LeaderboardEntry> board;
    // An answer without a result leaves board as it was, so the wait below goes on until an entry
    // arrives.
    client_->GetLeaderboard(
        "TotalKills", 0, 10, [&](const auto& r) { board = r.value_or(board); }, nullptr);
    ASSERT_TRUE(tw_.RunUntil([&] { return !board.empty(); }, 10));
    EXPECT_EQ(board[0].playerId, second.playerId());
    EXPECT_EQ(board[0].statValue, 7);
}

TEST_F(ClientTest, FailAndNeverDecideWhetherTheServiceDoesTheWork) {
    LogIn(*client_, tw_, "device-a");
    struct Case {
        Client::Fault fault;
        bool answered;
        bool written;
    };
    // Whether a callback runs and whether the service stores the key are independent. Fail answers
    // without storing, Never() stores without answering, Never(false) does neither, and NoResult()
    // does both.
    const std::vector<Case> cases{
        {Client::Fault::Fail("InternalError", "disk full"), true, false},
        {Client::Fault::Never(), false, true},
        {Client::Fault::Never(false), false, false},
        {Client::Fault::NoResult(), true, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Each case writes a key of its own, so a value stored by an earlier case cannot pass for
        // this one's.
        const std::string key = "Key" + std::to_string(i);
        // The fault covers one UpdateUserData, so the GetUserData further down reads what was
        // really stored.
        client_->SetFault("UpdateUserData", cases[i].fault.Times(1));
        std::string outcome;
        client_->UpdateUserData(
            {{key, "{}"}}, {}, [&] { outcome = "done"; },
            [&](const Client::Error& e) { outcome = e.error + ": " + e.GenerateErrorReport(); });
        // A fixed number of frames instead of RunUntil, because two of the cases have no answer to
        // wait for.
        tw_.Step(30);
        EXPECT_EQ(!outcome.empty(), cases[i].answered) << outcome;
        if (cases[i].fault.kind == Client::Fault::Kind::Fail) {
            // The callback puts the error name before GenerateErrorReport(), whose own text is
            // "InternalError: disk full", so the name appears twice.
            EXPECT_EQ(outcome, "InternalError: InternalError: disk full");
        }

        std::optional<Client::UserDataResult> data;
        client_->GetUserData(
            "", std::nullopt, [&](const auto& r) { data = r; }, nullptr);
        ASSERT_TRUE(tw_.RunUntil([&] { return data.has_value(); }, 10));
        EXPECT_EQ(data->data->count(key), cases[i].written ? 1u : 0u);
    }
    // Requests whose answer was dropped do not stay in the pending count.
    EXPECT_EQ(client_->pendingCount(), 0u);
}

TEST_F(ClientTest, LateAnswersHoldTheQueueAndOutOfOrderOnesComeAfterTheNext) {
    LogIn(*client_, tw_, "device-a");
    std::vector<std::string> answers;

    // The late profile also holds the time answer queued behind it: at 0.9 s neither has come, and
    // by 1.1 s both have, still in send order.
    client_->SetFault("GetPlayerProfile", Client::Fault::Late(1.0f).Times(1));
    AskProfile(answers);
    client_->GetTime([&](const auto&) { answers.push_back("time"); }, nullptr);
    tw_.RunFor(0.9f);
    EXPECT_TRUE(answers.empty());
    tw_.RunFor(0.2f);
    EXPECT_EQ(answers, (std::vector<std::string>{"", "time"}));

    answers.clear();
    // The held answer lets the next one pass. Alone in the queue it stays away for five frames;
    // once GetTime is sent, a single frame brings both, the later request first.
    client_->SetFault("GetPlayerProfile", Client::Fault::OutOfOrder().Times(1));
    AskProfile(answers);
    tw_.Step(5);
    EXPECT_TRUE(answers.empty());
    client_->GetTime([&](const auto&) { answers.push_back("time"); }, nullptr);
    tw_.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"time", ""}));

    // With nothing behind it, an out-of-order answer still comes once its hold is over.
    answers.clear();
    // The argument limits the hold in seconds: nothing has come at 0.9 s, and the answer is there
    // by 1.1 s.
    client_->SetFault("GetPlayerProfile", Client::Fault::OutOfOrder(1.0f).Times(1));
    AskProfile(answers);
    tw_.RunFor(0.9f);
    EXPECT_TRUE(answers.empty());
    tw_.RunFor(0.2f);
    EXPECT_EQ(answers, (std::vector<std::string>{""}));
}

TEST_F(ClientTest, FaultsCountDownAndTheWildcardCoversEveryKind) {
    // The login has to come before the wildcard fault, which would cover it too.
    LogIn(*client_, tw_, "device-a");
    std::vector<std::string> answers;
    client_->SetFault(std::string(Client::kAnyRequest), Client::Fault::Fail("Down"));
    // A fault for a named kind goes before the wildcard. Its two uses turn the first two profiles
    // into "none"; the third profile and GetTime then fall to the wildcard, which has no Times
    // limit and so applies to both.
    client_->SetFault("GetPlayerProfile", Client::Fault::NoResult().Times(2));
    for (int i = 0; i < 3; ++i) AskProfile(answers);
    client_->GetTime(nullptr, [&](const Client::Error& e) { answers.push_back("time!" + e.error); });
    tw_.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none", "!Down", "time!Down"}));
    // A request failed by a fault is answered by the client and does not get to the transport.
    EXPECT_EQ(transport_.Count("GetTime"), 0u);

    client_->ClearFaults();
    answers.clear();
    AskProfile(answers);
    tw_.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{""}));
}

// Each answer text, and the same answer as a JSON value where it is JSON, as the in-process service sends it.
std::vector<std::pair<std::string, backend::Body>> BothForms(const std::vector<std::string>& texts) {
    std::vector<std::pair<std::string, backend::Body>> out;
    for (const auto& text : texts) {
        out.emplace_back(text, backend::Body(text));
        // With false as the last argument, parse returns a discarded value for bad text instead of
        // throwing. So "not json" gives one pair, the text alone, while "[1]" gives two.
        auto value = nlohmann::json::parse(text, nullptr, false);
        if (!text.empty() && !value.is_discarded())
            out.emplace_back(text + " as a value", backend::Body(value));
    }
    return out;
}

// The intercept answers in place of the service, so no login is needed. The answer itself reports
// success; it is the client that finds the time missing, of the wrong type or unreadable and calls
// the error callback instead of the result one.
TEST_F(ClientTest, UnreadableAnswersFailWithInvalidAnswer) {
    for (const auto& [name, body] :
         BothForms({"not json", "[1]", R"({"Time":"yesterday"})", R"({"Time":7})", "{}"})) {
        // The init-capture copies the structured binding, which a C++17 lambda cannot capture by
        // its plain name.
        transport_.intercept = [body = body](const backend::Request&) {
            return backend::Answer::Success(body);
        };
        std::string error;
        bool result = false;
        client_->GetTime([&](const auto&) { result = true; },
                         [&](const Client::Error& e) { error = e.error; });
        tw_.Step();
        EXPECT_FALSE(result) << name;
        EXPECT_EQ(error, Client::kInvalidAnswer) << name;
    }
    // "null" and "" are answers without a result, not unreadable ones.
    for (const auto& [name, body] : BothForms({"null", ""})) {
        transport_.intercept = [body = body](const backend::Request&) {
            return backend::Answer::Success(body);
        };
        // The outer optional tells that the callback ran, the inner one whether it was given a
        // time.
        std::optional<std::optional<engine::DateTime>> got;
        client_->GetTime([&](const auto& t) { got = t; }, nullptr);
        tw_.Step();
        ASSERT_TRUE(got) << name;
        EXPECT_FALSE(*got) << name;
    }
}

TEST_F(ClientTest, AnswersReadTheSameAsTextAndAsValue) {
    for (const auto& [name, body] : BothForms({R"({"Time":"2026-01-02T03:04:05Z"})"})) {
        transport_.intercept = [body = body](const backend::Request&) {
            return backend::Answer::Success(body);
        };
        std::optional<engine::DateTime> got;
        // value_or sets got even when no time came, so the ASSERT below proves that the callback
        // ran and the day check proves that the text was read.
        client_->GetTime([&](const auto& t) { got = t.value_or(engine::DateTime{}); }, nullptr);
        tw_.Step();
        ASSERT_TRUE(got) << name;
        EXPECT_EQ(got->Day(), 2) << name;
    }
}

// The client moves the texts out of an answer it reads; an answer whose value another holder shares (here
// the transport, which hands out the same body twice) is read from a copy and stays whole.
TEST_F(ClientTest, AnAnswerSharedWithAnotherHolderIsReadWholeEachTime) {
    for (const auto& [name, body] : BothForms({R"({"Data":{"A":"first text","B":"second text"}})"})) {
        transport_.intercept = [body = body](const backend::Request&) {
            return backend::Answer::Success(body);
        };
        std::vector<std::map<std::string, std::string>> got;
        // The Step inside the loop lets the first answer be read before the second request is
        // sent, so texts moved out of the shared body would be missing from got[1].
        for (int ask = 0; ask < 2; ++ask) {
            client_->GetTitleData(
                std::nullopt,
                [&](const auto& r) {
                    // An answer without data adds an empty map, so the size of got counts answers
                    // and its maps show their content.
                    got.push_back(r && r->data ? *r->data : std::map<std::string, std::string>{});
                },
                nullptr);
            tw_.Step();
        }
        const std::map<std::string, std::string> whole{{"A", "first text"}, {"B", "second text"}};
        ASSERT_EQ(got.size(), 2u) << name;
        EXPECT_EQ(got[0], whole) << name;
        EXPECT_EQ(got[1], whole) << name;
    }
}

TEST_F(ClientTest, TypedAnswersCarryTheServiceFields) {
    // The two lists are the price and the grants: 10 GO buys 60 GE.
    service_->AddCatalogItem({"Currency", "GemPack_01", "Pouch", {{"GO", 10}}, {{"GE", 60}}});
    LogIn(*client_, tw_, "device-a");
    std::optional<Client::UserAccountInfo> account;
    std::optional<Client::InventoryResult> inventory;
    std::optional<std::vector<backend::CatalogItem>> catalog;
    client_->GetAccountInfo([&](const auto& r) { account = r; }, nullptr);
    client_->GetUserInventory([&](const auto& r) { inventory = r; }, nullptr);
    client_->GetCatalogItems(
        "Currency", [&](const auto& r) { catalog = r; }, nullptr);
    // All three requests were sent after the login and wait together, so one frame brings their
    // answers.
    tw_.Step();
    ASSERT_TRUE(account && inventory && catalog);
    EXPECT_EQ(account->customId, "device-a");
    EXPECT_FALSE(account->facebookId);
    EXPECT_FALSE(account->displayName);
    // A new player starts with 20 GE, and nothing has been bought here.
    EXPECT_EQ(inventory->virtualCurrency.at("GE"), 20);
    ASSERT_EQ(catalog->size(), 1u);
    EXPECT_EQ(catalog->front().grants.at("GE"), 60);
}

}  // namespace
