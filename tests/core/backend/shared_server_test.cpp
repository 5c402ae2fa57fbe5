/*
 * Starts a real backend server process and points two separate simulated devices at it over
 * loopback HTTP. Device ties one world to its own transport; the test logs each device in, saves
 * details and kills from it, then reads from the first device what the second one stored. Every
 * request is asynchronous: its callback sets a flag, counter or optional, and Until steps that
 * device's frames until the condition built on it holds. Failed waits during the set-up print the
 * device log and the server output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackendExe.h"
#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "platform/backend/Client.h"
#include "platform/backend/HttpTransport.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

std::string Log(testsupport::TestWorld& device) {
    std::string text;
    for (const auto& line : device.log().lines()) text += line.text + "\n";
    return text;
}

// A device whose game talks to an arena-backend server.
struct Device {
    // Both members are built before this body runs, so UseBackend is handed a finished world and
    // transport.
    explicit Device(const std::string& server) : http(server) {
        backend::ClientSettings settings;
        settings.timeout = 0;  // stepped frames are no measure of a server: the deadline of Until counts
        UseBackend(tw.world(), http, settings);
    }

    // Steps frames until the condition holds; the server answers on loopback well within the deadline.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                // The condition runs with this device's world as the current one, which matters
                // with two worlds alive; the block closes the scope again before Step.
                engine::WorldScope scope(tw.world());
                if (done()) return true;
            }
            tw.Step();
        }
        return false;
    }
    BackendManager& manager() { return *BackendManager::Instance(); }

    backend::HttpTransport http;  // outlives the world's client
    testsupport::TestWorld tw;
};

}  // namespace

TEST(SharedBackendServer, TwoDevicesSeeEachOtherInTheRankingsAndOnlyEachOthersPublicDetails) {
    // Lends its data folder to the server's database. Declared before the server, it is destroyed
    // after it.
    testsupport::TestWorld serverFolder;
    // Port 0 lets the system pick a free port, read back through server.port().
    testsupport::ChildProcess server(
        ARENA_BACKEND_EXE,
        {"--port", "0", "--db", "sqlite:" + (serverFolder->dataDir() / "backend.sqlite3").string(),
         "--title-data", ARENA_TITLE_DATA_DIR});
    ASSERT_NE(0, server.port()) << server.output();
    const std::string address = "http://127.0.0.1:" + std::to_string(server.port());
    Device a(address), b(address);

    // Each plays, then saves its details and its kills, as the ranking controller does.
    int kills = 4;
    std::vector<std::string> ids;
    for (Device* device : {&a, &b}) {
        engine::WorldScope scope(device->tw.world());
        bool done = false;
        device->manager().Login([&] { done = true; }, nullptr, BackendManager::LoginType::CustomID);
        ASSERT_TRUE(device->Until([&] { return done; })) << Log(device->tw) << server.output();
        ids.push_back(device->manager().backendID);
        int saved = 0;
        device->manager().SetUserPublisherData(
            {{"DisplayName", "Player" + std::to_string(kills)}, {"Level", "2"}, {"Secret", "mine"}},
            [&] { ++saved; }, nullptr);
        device->manager().UpdatePlayerStatistics(
            {{"TotalKills", kills}}, [&] { ++saved; }, nullptr);
        // Both saves must have called back; a missing one leaves the count below 2 and fails at
        // the deadline.
        ASSERT_TRUE(device->Until([&] { return saved == 2; })) << saved << Log(device->tw) << server.output();
        kills += 5;
    }
    ASSERT_NE(ids[0], ids[1]);

    engine::WorldScope scope(a.tw.world());
    std::optional<std::vector<backend::LeaderboardEntry>> board;
    std::optional<std::map<std::string, std::string>> details;
    std::optional<backend::Error> privateRead;
    a.manager().GetLeaderBoard(
        "TotalKills", 0, 10, [&](const auto& entries) { board = entries; }, nullptr);
    a.manager().GetUserPublisherData(
        ids[1], [&](const auto& r) { details = r.data; }, nullptr);
    // Only an error callback is passed, so a read that succeeded would leave privateRead empty and
    // fail the wait below.
    backend::Client::Of(a.tw.world())
        ->GetUserData(ids[1], std::nullopt, nullptr, [&](const backend::Error& e) { privateRead = e; });
    ASSERT_TRUE(a.Until([&] { return board && details && privateRead; }));

    ASSERT_EQ(2u, board->size());
    // The second device saved 4 + 5 = 9 kills against the first one's 4, so it ranks first.
    EXPECT_EQ(ids[1], (*board)[0].playerId);
    EXPECT_EQ(9, (*board)[0].statValue);
    EXPECT_EQ(ids[0], (*board)[1].playerId);
    // Secret was saved in the same call but is not handed to another player.
    EXPECT_EQ(details, (std::map<std::string, std::string>{{"DisplayName", "Player9"}, {"Level", "2"}}));
    EXPECT_EQ(backend::ErrorCode::NotAuthorized, privateRead->code);
}
