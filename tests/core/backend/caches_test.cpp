/*
 * Checks how the backend manager's copies of title and player data are filled, read and left
 * alone. Tests log in as a guest, call LoadAll to refill both copies, then read single keys
 * through ReadTitle and ReadPlayer, which answer inside the call. Writes and removals go to the
 * service only, so a test has to call LoadAll again before it can see one. Other tests inject
 * faults into single request kinds, read through the controllers that sit on the copies, use the
 * administration class directly on the service, and destroy the manager while answers are pending.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/backend/AccountDataController.h"
#include "core/backend/BackendAdministration.h"
#include "core/backend/BackendManager.h"
#include "core/backend/DataController.h"
#include "support/BackendFixture.h"

namespace {

using backend::Client;

class CachesTest : public testsupport::BackendFixture {
protected:
    BackendManager& manager() { return *BackendManager::Instance(); }

    // What a single-key read answered inside the call: the text, "!" and the failure, or "" for nothing.
    std::string ReadTitle(const std::string& key) {
        // Both callbacks write to this local by reference, so the read has to answer before it
        // returns. An answer that came later would write to a variable that no longer exists.
        std::string out;
        manager().GetTitleData(
            key, [&](const std::string& t) { out = t; }, [&](const std::string& e) { out = "!" + e; });
        return out;
    }
    std::string ReadPlayer(const std::string& key) {
        std::string out;
        manager().GetPlayerData(
            key, [&](const std::string& t) { out = t; }, [&](const std::string& e) { out = "!" + e; });
        return out;
    }

    // Runs GetAllData to its end; the failure text, "" on success.
    std::optional<std::string> LoadAll() {
        // Three outcomes stay apart: no value when neither callback ran within the limit, "" for
        // success, and any other text for a failure.
        std::optional<std::string> outcome;
        manager().GetAllData([&] { outcome = ""; }, [&](const std::string& e) { outcome = e; });
        // The result of the wait is ignored on purpose: running out of time comes back as an empty
        // optional, which the test without a login expects.
        RunUntil([&] { return outcome.has_value(); }, 30);
        return outcome;
    }

    // No failure callback is given, so a refused write shows up as the wait running out.
    // ASSERT_TRUE then leaves only this helper, not the test that called it.
    void Save(const std::string& key, const std::string& json) {
        bool done = false;
        manager().SetPlayerData(
            key, json, [&] { done = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return done; }, 10));
    }
};

TEST_F(CachesTest, ReadsAnswerAtOnceFromTheCopyTakenAtLogin) {
    ASSERT_TRUE(LoginAsGuest(false));
    // A new account answers an empty map of player data.
    ASSERT_EQ(LoadAll(), "");
    EXPECT_TRUE(log().Contains("Backend: Getting Data.."));
    EXPECT_TRUE(log().Contains("Backend: Successfully get data"));
    EXPECT_TRUE(log().Contains("Backend: Getting Player Data.."));
    EXPECT_NE(ReadTitle("GameInfoData").find("linkGooglePlay"), std::string::npos);
    // A loaded but empty map still answers, with the failure NoData. Before any login the same
    // read runs neither callback.
    EXPECT_EQ(ReadPlayer("Character"), "!NoData");

    Save("Character", R"({"Level":1})");
    Save("Items", R"({"listItem":[]})");
    EXPECT_TRUE(log().Contains("Backend: Updating Player Data.."));
    EXPECT_TRUE(log().Contains("Backend: Successfully updated Player Data"));
    // Written after the login: still absent from the copy.
    EXPECT_EQ(ReadPlayer("Character"), "!NoData");

    // A second read of everything takes the writes in; later writes and removals do not change it.
    ASSERT_EQ(LoadAll(), "");
    EXPECT_EQ(ReadPlayer("Character"), R"({"Level":1})");
    // The service now holds level 2 while the copy still holds level 1 from the last LoadAll,
    // which is what the read after the removal must return.
    Save("Character", R"({"Level":2})");
    bool removed = false;
    manager().RemovePlayerData(
        "Items", [&] { removed = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return removed; }, 10));
    // A removal has no request kind of its own: it travels as UpdateUserData with the key in a
    // list.
    EXPECT_EQ(LastBody("UpdateUserData")["KeysToRemove"], nlohmann::json::array({"Items"}));
    EXPECT_EQ(ReadPlayer("Character"), R"({"Level":1})");
    EXPECT_EQ(ReadPlayer("Items"), R"({"listItem":[]})");

    // An empty text is a value.
    ASSERT_EQ(service().SetTitleData("Empty", "\"\""), "");
    ASSERT_EQ(LoadAll(), "");
    EXPECT_EQ(ReadTitle("Empty"), "\"\"");
}

TEST_F(CachesTest, AMissingTitleKeyLogsItsTwoLinesAndAMissingPlayerKeyNone) {
    ASSERT_TRUE(LoginAsGuest());
    log().Clear();
    EXPECT_EQ(ReadTitle("NoSuchKey"), "!NoData");
    EXPECT_TRUE(log().Contains("Backend: Got error getting titleData:"));
    EXPECT_TRUE(log().Contains("No Title Data: NoSuchKey"));
    // Cleared again so that the title read's two lines do not count against the player read, which
    // must leave the log wholly empty.
    log().Clear();
    EXPECT_EQ(ReadPlayer("NoSuchKey"), "!NoData");
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(CachesTest, NothingAnswersBeforeALogin) {
    EXPECT_EQ(LoadAll(), std::nullopt);
    EXPECT_EQ(ReadTitle("GameInfoData"), "");
    EXPECT_EQ(ReadPlayer("Character"), "");
    // Checked last, so it covers the load and both reads: not one of them sent a request.
    EXPECT_TRUE(requests().empty());
}

TEST_F(CachesTest, EachFailureOfTheReadsEndsInItsText) {
    ASSERT_TRUE(LoginAsGuest());
    const std::string before = ReadTitle("GameInfoData");
    // A baseline rather than zero, because requests made during the login may already be counted.
    const size_t userReads = RequestCount("GetUserData");

    // A title-data answer without its map: the cache stays and the player data is never asked for.
    client().SetFault("GetTitleData", Client::Fault::NoResult().Times(1));
    EXPECT_EQ(LoadAll(), "Backend: No Data");
    EXPECT_TRUE(log().Contains("Backend: No Data"));
    EXPECT_EQ(ReadTitle("GameInfoData"), before);
    // The load asks for title data first and for player data only once that succeeded, so this
    // count must not move.
    EXPECT_EQ(RequestCount("GetUserData"), userReads);

    client().SetFault("GetTitleData", Client::Fault::Fail("InternalError", "disk").Times(1));
    // The title failure carries the log prefix inside its text. The player failure further down
    // hands over only "InternalError: disk" and puts its prefix in the log.
    EXPECT_EQ(LoadAll(), "Backend: Got error getting titleData:InternalError: disk");

    client().SetFault("GetUserData", Client::Fault::NoResult().Times(1));
    EXPECT_EQ(LoadAll(), "NoData");

    client().SetFault("GetUserData", Client::Fault::Fail("InternalError", "disk").Times(1));
    EXPECT_EQ(LoadAll(), "InternalError: disk");
    EXPECT_TRUE(log().Contains("Backend: Got error retrieving player data:"));

    bool failed = false;
    client().SetFault("UpdateUserData", Client::Fault::Fail().Times(1));
    // This failure callback receives no text, so the reason can be seen only in the log.
    manager().SetPlayerData("Character", "{}", nullptr, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }, 10));
    EXPECT_TRUE(log().Contains("Backend: Got error setting Player Data"));
}

TEST_F(CachesTest, TheEarlyControllersReadTheCachesAndWriteAFirstAccount) {
    ASSERT_TRUE(LoginAsGuest());
    AccountDataController::Instance()->SetInfoFirstTime();
    ASSERT_TRUE(RunUntil([&] { return log().Contains("Finish Add Fist data"); }, 30));
    // The first-time data was written after the login, so the copies must be loaded again before
    // the controller can find it.
    ASSERT_EQ(LoadAll(), "");
    DataController* data = DataController::Instance();
    int called = 0;
    // Passed as both callbacks of each controller read. The count must stay 0, because the
    // controller gives its answer as the return value, with "NO-DATA" for a missing key.
    auto count = [&](const std::string&) { ++called; };
    EXPECT_EQ(
        data->GetPlayerData("Character", count, count),
        R"({"Level":1,"EXP":0.0,"UpgradedHealth":0,"UpgradedArmor":0,"UpgradedDodge":0,"CharacterSkin":1})");
    EXPECT_EQ(
        data->GetPlayerData("Swords", count, count),
        R"({"ListSwords":[{"SwordID":"","UpgradedDamage":0,"UpgradedAttackSpeed":0,"UpgradedCritical":0}]})");
    EXPECT_EQ(data->GetPlayerData("Nothing", count, count), "NO-DATA");
    EXPECT_EQ(data->GetTitleData("Nothing", count, count), "NO-DATA");
    EXPECT_NE(data->GetTitleData("Version", count, count), "NO-DATA");
    EXPECT_EQ(called, 0);

    // A failed write ends the chain.
    client().SetFault("UpdateUserData", Client::Fault::Fail().Times(1));
    // The first run already logged the finish line, so without this the check below would find the
    // old one.
    log().Clear();
    AccountDataController::Instance()->SetInfoFirstTime();
    RunFor(1);
    EXPECT_FALSE(log().Contains("Finish Add Fist data"));
}

TEST_F(CachesTest, AdministrationWorksOnTheServiceItself) {
    BackendAdministration admin(service());
    std::vector<std::string> heard;
    // Neither callback runs while no account exists. The same call after the guest login reports
    // one player.
    admin.GetAllPlayers([&](const auto&) { heard.push_back("players"); },
                        [&](const std::string& e) { heard.push_back(e); });
    EXPECT_TRUE(heard.empty());
    admin.SetData(
        "Notices", R"({"listNotice":[]})", [&] { heard.push_back("set"); }, nullptr);
    // A lone brace is not valid JSON, so the service refuses it and the failure callback runs
    // inside the call.
    admin.SetData("Broken", "{", nullptr, [&] { heard.push_back("refused"); });
    EXPECT_TRUE(log().Contains("Backend: Set titleData successful"));
    EXPECT_TRUE(log().Contains("Backend: Got error setting titleData:"));

    ASSERT_TRUE(LoginAsGuest());
    EXPECT_EQ(ReadTitle("Notices"), R"({"listNotice":[]})");
    admin.GetAllPlayers([&](const auto& players) { heard.push_back(std::to_string(players.size())); },
                        nullptr);
    admin.segment = "Nobody";
    admin.GetAllPlayers(nullptr, [&](const std::string& e) { heard.push_back(e); });
    // One list for all callbacks checks their order too, and that each ran exactly once.
    EXPECT_EQ(heard, (std::vector<std::string>{"set", "refused", "1", "CANNOTGETPLAYERPROFILES"}));
}

// Answers that come after the manager is gone run nothing: neither its caches nor the callers hear them.
TEST_F(CachesTest, AnswersAfterTheManagerIsGoneRunNothing) {
    ASSERT_TRUE(LoginAsGuest(false));
    // The answers come a second later; the manager goes at the end of the next frame.
    client().SetFault(std::string(Client::kAnyRequest), Client::Fault::Late(1.0f));
    // Taken once so that the three reads and the Destroy reach the same manager. It must not be
    // used after the world has run on.
    BackendManager* gone = &manager();
    int heard = 0;
    gone->GetAllTitleData([&](const auto&) { ++heard; }, [&](const std::string&) { ++heard; });
    gone->GetAllData([&] { ++heard; }, [&](const std::string&) { ++heard; });
    gone->GetDateTime([&](const auto&) { ++heard; }, [&] { ++heard; });
    world().Destroy(gone->gameObject());
    RunFor(2.0f);
    // The two-second run outlasts the one-second delay. Nothing left pending shows that the
    // answers are no longer outstanding, so a count of 0 is not merely a matter of looking too
    // early.
    EXPECT_EQ(client().pendingCount(), 0u);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(log().Contains("Backend: Successfully get data"));
}

}  // namespace
