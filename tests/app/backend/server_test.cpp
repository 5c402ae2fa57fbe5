/*
 * Starts real backend server processes, sends them requests over HTTP and checks what must hold
 * between processes, after a kill and on shutdown. Login makes an account and hands back the
 * ticket and id that the later requests carry. State shared between two servers, or between a
 * server and its successor, passes through the database address they are both given. The last two
 * tests start no server: one opens the service on a database marked with a later layout, the other
 * drives the rate limiter with hand-made times.
 */
#include <signal.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "BackendWays.h"
#include "app/arena-backend/RateLimiter.h"
#include "platform/backend/Database.h"
#include "platform/store/StoreReceipt.h"

namespace {

using backend::Answer;
using nlohmann::json;

// An answer with no readable result becomes a discarded value, which is not an object. Login tests
// for that; elsewhere, looking up a key in it throws, which fails the test.
json Result(const Answer& answer) {
    const auto read = answer.Result();
    return read ? *read : json(json::value_t::discarded);
}

// The ticket goes with each later request as proof of login; the id is what other players and
// rankings see. Both stay empty when the login failed.
struct Player {
    std::string ticket;
    std::string id;
};

Player Login(engine::World& device, backend::Transport& transport, const std::string& customId) {
    // The ticket field is empty because there is no session yet. CreateAccount makes the first
    // login of a device id succeed on a fresh database.
    const Answer answer =
        Ask(device, transport,
            {"LoginWithCustomID", "", json{{"CustomId", customId}, {"CreateAccount", true}}.dump()});
    EXPECT_TRUE(answer.ok) << answer.error << ": " << answer.errorMessage;
    const json result = Result(answer);
    // The expectation above does not stop the test, and value() throws on anything but an object.
    // An empty player is returned instead, for the caller to notice.
    if (!result.is_object()) return {};
    return {result.value("SessionTicket", ""), result.value("PlayerId", "")};
}

}  // namespace

TEST(BackendServer, TwoProcessesOnOnePostgreSQLServeOneGame) {
    testsupport::TestPostgres postgres;
    ASSERT_FALSE(postgres.url().empty());
    auto first = StartServer(postgres.url());
    // Port 0 counts as a server that did not start; its output is then the explanation shown.
    ASSERT_NE(0, first->port()) << first->output();
    auto second = StartServer(postgres.url());
    ASSERT_NE(0, second->port()) << second->output();
    backend::HttpTransport one(AddressOf(*first)), two(AddressOf(*second));
    engine::World device;

    // A ticket issued by one process is good on the other.
    const Player a = Login(device, one, "device-a");
    const Player b = Login(device, two, "device-b");
    ASSERT_FALSE(a.ticket.empty());
    // The saved value is itself JSON text inside a string, hence the doubled escaping. It must
    // come back as the same string, not as a parsed object.
    const std::string save = R"({"Data":{"Character":"{\"Level\":4}"}})";
    // The ticket comes from the first process, the save goes through the second and is read back
    // through the first. Keeping tickets or data in one process's memory alone would fail here.
    ASSERT_TRUE(Ask(device, two, {"UpdateUserData", a.ticket, save}).ok);
    const json data = Result(Ask(device, one, {"GetUserData", a.ticket, "{}"}));
    EXPECT_EQ(R"({"Level":4})", data["Data"]["Character"]["Value"]);

    // One ranking, whichever process is asked.
    ASSERT_TRUE(Ask(device, one,
                    {"UpdatePlayerStatistics", a.ticket,
                     R"({"Statistics":[{"StatisticName":"TotalKills","Value":3}]})"})
                    .ok);
    // The lower score (3) went in through one process and the higher (8) through the other, so
    // both boards must list b before a.
    ASSERT_TRUE(Ask(device, two,
                    {"UpdatePlayerStatistics", b.ticket,
                     R"({"Statistics":[{"StatisticName":"TotalKills","Value":8}]})"})
                    .ok);
    for (backend::HttpTransport* process : {&one, &two}) {
        const json board =
            Result(Ask(device, *process, {"GetLeaderboard", a.ticket, R"({"StatisticName":"TotalKills"})"}));
        // The size is asserted before indexing, because reading past the end of a constant JSON
        // array is undefined.
        ASSERT_EQ(2u, board["Leaderboard"].size()) << board.dump();
        EXPECT_EQ(b.id, board["Leaderboard"][0]["PlayerId"]);
        EXPECT_EQ(a.id, board["Leaderboard"][1]["PlayerId"]);
    }

    // Another player's public details, never its private ones.
    ASSERT_TRUE(
        Ask(device, one, {"UpdateUserPublisherData", a.ticket, R"({"Data":{"Level":"4","Note":"mine"}})"})
            .ok);
    // The comparison is exact: Level comes back and Note must be absent. Asking for another
    // player's user data is not filtered like this but refused as a whole.
    const json details =
        Result(Ask(device, two, {"GetUserPublisherData", b.ticket, json{{"PlayerId", a.id}}.dump()}));
    EXPECT_EQ(json({{"Level", "4"}}), details["Data"]);
    EXPECT_EQ("NotAuthorized",
              Ask(device, two, {"GetUserData", b.ticket, json{{"PlayerId", a.id}}.dump()}).error);

    // A receipt is granted once, whichever process sees it again.
    const std::string receipt =
        json{{"CatalogVersion", "Currency"},
             {"ItemId", "arena.gems.60"},
             {"Receipt", store::StoreReceipt::Issue("arena.gems.60", "tx-9", a.id, kTestReceiptKey)}}
            .dump();
    // The order matters: the first process grants the receipt, then the second must know it is
    // used. Player b gets InvalidReceipt even though the receipt is used by then, because it was
    // issued to a's id.
    EXPECT_TRUE(Ask(device, one, {"ValidateStoreReceipt", a.ticket, receipt}).ok);
    EXPECT_EQ("ReceiptAlreadyUsed", Ask(device, two, {"ValidateStoreReceipt", a.ticket, receipt}).error);
    EXPECT_EQ("InvalidReceipt", Ask(device, two, {"ValidateStoreReceipt", b.ticket, receipt}).error);
}

TEST(BackendServer, AServerKilledDuringSavesLosesNoAcknowledgedSave) {
    for (const bool onPostgres : {false, true}) {
        SCOPED_TRACE(onPostgres ? "PostgreSQL" : "SQLite");
        engine::World device;
        testsupport::TestPostgres* postgres = nullptr;
        // Declared before the servers, so it is destroyed after them and the database outlives its
        // users.
        std::unique_ptr<testsupport::TestPostgres> owned;
        if (onPostgres) {
            owned = std::make_unique<testsupport::TestPostgres>();
            postgres = owned.get();
            ASSERT_FALSE(postgres->url().empty());
        }
        // The SQLite file lies in the device's data folder, and the restarted server is given this
        // same address, so it finds the killed server's data.
        const std::string db =
            postgres ? postgres->url() : "sqlite:" + (device.dataDir() / "backend.sqlite3").string();
        auto server = StartServer(db);
        ASSERT_NE(0, server->port()) << server->output();
        backend::HttpTransport transport(AddressOf(*server));
        const Player player = Login(device, transport, "device-k");

        // Saves one after another; the last is in flight when the server dies.
        constexpr int kAcknowledged = 20;
        // Each save must be answered before the next is sent, so after the loop the value 20 is
        // known to be acknowledged.
        for (int i = 1; i <= kAcknowledged; ++i) {
            const std::string save = json{{"Data", {{"Counter", std::to_string(i)}}}}.dump();
            ASSERT_TRUE(Ask(device, transport, {"UpdateUserData", player.ticket, save}).ok) << i;
        }
        bool lastAnswered = false;
        // Send does not wait for the answer as the loop above does. One step lets the request get
        // under way, and SIGKILL then ends the server with no chance to tidy up.
        transport.Send(device, {"UpdateUserData", player.ticket, R"({"Data":{"Counter":"21"}})"}, {},
                       [&](Answer) { lastAnswered = true; });
        device.Step(kFrameTime);
        server->Stop(SIGKILL);
        for (int i = 0; i < 3; ++i) device.Step(kFrameTime);

        auto again = StartServer(db);
        ASSERT_NE(0, again->port()) << again->output();
        // The restarted server may listen on another port, so it gets a transport of its own.
        backend::HttpTransport after(AddressOf(*again));
        engine::World reader;
        // The ticket was kept in the database too: the player goes on without a new login.
        const json data =
            Result(Ask(reader, after, {"GetUserData", player.ticket, R"({"Keys":["Counter"]})"}));
        const int counter = std::stoi(data["Data"]["Counter"]["Value"].get<std::string>());
        // Less than 20 means that an acknowledged save was lost. 21 is allowed too: the server may
        // have stored the last save and died before the answer got out.
        EXPECT_GE(counter, kAcknowledged);
        EXPECT_LE(counter, kAcknowledged + 1);
    }
}

TEST(BackendServer, StopsOnSigtermAfterAnsweringAndLogsRefusalsWithoutTickets) {
    engine::World device;
    auto server = StartServer("sqlite:" + (device.dataDir() / "backend.sqlite3").string(),
                              {"--rate", "1", "--burst", "3"});
    ASSERT_NE(0, server->port()) << server->output();
    backend::HttpTransport transport(AddressOf(*server));
    const Player player = Login(device, transport, "device-r");
    // The burst, then the rate: a flood from one session is refused with a clear answer.
    std::vector<std::string> errors;
    // With a burst of 3 and one request a second, five quick calls run out of allowance. The clock
    // is real, so just the first and last answers are checked, not the exact call where refusals
    // begin.
    for (int i = 0; i < 5; ++i)
        errors.push_back(Ask(device, transport, {"GetTime", player.ticket, "{}"}).error);
    EXPECT_EQ("", errors[0]);
    EXPECT_EQ("TooManyRequests", errors.back());
    EXPECT_EQ("NotLoggedIn", Ask(device, transport, {"GetTime", "no-such-ticket", "{}"}).error);

    // Stop gives a wait status, not an exit code. WIFEXITED tells a normal exit from a death by
    // the signal itself, which would mean that SIGTERM was not handled.
    const int status = server->Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << server->output();
    const std::string log = server->output();
    EXPECT_NE(std::string::npos, log.find("refused GetTime from 127.0.0.1: TooManyRequests")) << log;
    EXPECT_NE(std::string::npos, log.find("refused GetTime from 127.0.0.1: NotLoggedIn")) << log;
    EXPECT_NE(std::string::npos, log.find("arena-backend: stopped")) << log;
    // If the login had failed, the empty ticket would be found at position 0 and this would fail,
    // so the check cannot pass by accident.
    EXPECT_EQ(std::string::npos, log.find(player.ticket));
    EXPECT_EQ(std::string::npos, log.find("no-such-ticket"));
}

TEST(BackendServer, ABackendThatIsDownFailsTheRequestWithServiceUnavailableAfterItsRetries) {
    uint16_t closedPort = 0;
    {
        // A server is started just to learn a port that was free to use. Its handle goes out of
        // scope before the request is sent, so nothing should be listening there.
        engine::World device;
        auto server = StartServer("sqlite:" + (device.dataDir() / "backend.sqlite3").string());
        closedPort = server->port();
    }
    ASSERT_NE(0, closedPort);
    backend::HttpTransport transport("http://127.0.0.1:" + std::to_string(closedPort));
    engine::World device;
    const Answer answer = Ask(device, transport, {"LoginWithCustomID", "", R"({"CustomId":"d"})"});
    EXPECT_EQ("ServiceUnavailable", answer.error);
    // The message is matched up to the port, which changes from run to run.
    EXPECT_NE(std::string::npos, answer.errorMessage.find("cannot reach the backend at http://127.0.0.1:"))
        << answer.errorMessage;
}

TEST(BackendServer, ADatabaseOfALaterLayoutIsLeftAsItIsOnPostgreSQL) {
    testsupport::TestPostgres postgres;
    ASSERT_FALSE(postgres.url().empty());
    {
        // The scope closes this connection before the service opens the same database, which by
        // then carries layout 99.
        std::string error;
        auto db = backend::Database::Open(postgres.url(), error);
        ASSERT_TRUE(db) << error;
        db->SetSchemaVersion(99);
    }
    backend::Settings settings;
    settings.databasePath = postgres.url();
    const auto opened = backend::Service::Open(settings);
    EXPECT_FALSE(opened.service);
    EXPECT_NE(std::string::npos, opened.error.find("newer version of the game (layout 99")) << opened.error;
    // The address's options are not part of the message.
    EXPECT_EQ(std::string::npos, opened.error.find("search_path")) << opened.error;
}

TEST(BackendRateLimiter, ABurstPassesThenTheRateHolds) {
    // Two requests a second, a burst of three, and at most two callers remembered.
    arena_backend::RateLimiter limiter(2.0, 3.0, 2);
    // Times are passed in, so the test needs no sleeping and its results are exact.
    const auto start = arena_backend::RateLimiter::Clock::time_point{};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Take("a", start)) << i;
    EXPECT_FALSE(limiter.Take("a", start));
    EXPECT_TRUE(limiter.Take("b", start));  // each caller has its own bucket
    // Half a second at two a second gives back one request: the first call passes and the second,
    // at the same moment, is refused.
    EXPECT_TRUE(limiter.Take("a", start + std::chrono::milliseconds(500)));
    EXPECT_FALSE(limiter.Take("a", start + std::chrono::milliseconds(500)));
    // A third caller pushes out the longest quiet one, whose bucket starts full again.
    EXPECT_TRUE(limiter.Take("c", start));
    // Caller b was last seen at the start and a half a second later, so c displaced b. Had b's old
    // bucket been kept, the one request already taken would leave two, and the third here would
    // fail.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Take("b", start)) << i;
}
