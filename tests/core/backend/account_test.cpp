/*
 * Drives BackendManager's account operations against a simulated service and checks the callbacks,
 * the manager's own fields, the request bodies and the log. Nearly all tests follow one path: log
 * in a guest, start an operation whose callbacks write into locals, then let RunUntil step the
 * world until a local has changed. Asserting RunUntil before reading those locals keeps an
 * unanswered request from being read as a result. Faults are set by request kind and turn an
 * answer into an error, an answer without its object, or silence. The Operations table at the end
 * feeds two tests, so an operation gets their checks only if it has a row there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/backend/BackendManager.h"
#include "core/ui/DialogController.h"
#include "support/BackendFixture.h"

namespace {

using backend::Client;
using Manager = BackendManager;

class AccountTest : public testsupport::BackendFixture {
protected:
    // Looked up on each call instead of being kept. Inside a WorldScope for another device,
    // Instance() gives that device's manager, so anything needed from this device's player must be
    // read before such a scope opens.
    Manager& manager() { return *BackendManager::Instance(); }

    // Another player on its own device: logged in, named, with the given statistics set in this order.
    std::string AddPlayer(const std::string& customId, const std::string& name,
                          const std::vector<Client::Statistic>& statistics = {}) {
        // The device serves only to send these requests. What the tests use afterwards is what the
        // service has stored: the name that is taken and the places on the leaderboard.
        auto device = NewDevice();
        Client& other = *Client::Of(device->world());
        engine::WorldScope scope(device->world());
        // Counts successes only. The failure callbacks are null, so a refused request shows up as
        // a RunUntil that runs out of its budget.
        int answers = 0;
        other.LoginWithCustomID(
            customId, true, [&](const auto&) { ++answers; }, nullptr);
        // The name and the statistics belong to the logged-in player, so the login must be
        // answered before they are sent. This is EXPECT and not ASSERT because ASSERT returns
        // without a value, which a function returning a string cannot do.
        EXPECT_TRUE(device->RunUntil([&] { return answers == 1; }, 10));
        if (!name.empty())
            other.UpdateUserTitleDisplayName(
                name, [&] { ++answers; }, nullptr);
        if (!statistics.empty())
            other.UpdatePlayerStatistics(
                statistics, [&] { ++answers; }, nullptr);
        // Each bool adds one expected answer: a player with a name and statistics waits for 1 + 1
        // + 1 = 3, one with statistics alone for 2. With neither, the sum is 1 and the wait below
        // is already over.
        const int wanted = 1 + !name.empty() + !statistics.empty();
        EXPECT_TRUE(device->RunUntil([&] { return answers == wanted; }, 10));
        return other.playerId();
    }

    // Runs until an operation's outcome; "ok", "fail" or "fail:<text>".
    template <class Call>
    std::string Outcome(Call call) {
        // Shared with both callbacks, so an answer that comes after the wait has run out still
        // writes into a living string. Without an answer the result stays empty and matches
        // neither "ok" nor a "fail" text.
        auto outcome = std::make_shared<std::string>();
        call([outcome] { *outcome = "ok"; },
             [outcome](const std::string& text) { *outcome = text.empty() ? "fail" : "fail:" + text; });
        RunUntil([&] { return !outcome->empty(); }, 30);
        return *outcome;
    }
};

TEST_F(AccountTest, DisplayNamesAreUniqueByExactComparison) {
    AddPlayer("other", "Hunter");
    ASSERT_TRUE(LoginAsGuest());
    auto rename = [&](const std::string& name) {
        return Outcome([&](auto ok, auto fail) { manager().UpdateDisplayName(name, ok, fail); });
    };
    // The name held by the other player is refused, while the same word with a small h is
    // accepted, so letter case counts in the comparison.
    EXPECT_EQ(rename("Hunter"), "fail:TAKEN");
    EXPECT_EQ(rename("hunter"), "ok");
    EXPECT_TRUE(log().Contains("Backend: Update display name success"));

    // Times(1) uses the fault up on the next rename. The manager turns the service's error into
    // its own text for the caller: InternalError gives one text, ServiceUnavailable the other, and
    // the service's message "gone" appears only in the log.
    client().SetFault("UpdateUserTitleDisplayName", Client::Fault::Fail("InternalError").Times(1));
    EXPECT_EQ(rename("Other"), "fail:CANNOTGETPLAYERPROFILES");
    client().SetFault("UpdateUserTitleDisplayName",
                      Client::Fault::Fail("ServiceUnavailable", "gone").Times(1));
    EXPECT_EQ(rename("Other"), "fail:CANNOTUPDATEDISPLAYNAME");
    EXPECT_TRUE(log().Contains("Backend: Got error update display name"));
    EXPECT_TRUE(log().Contains("gone"));

    // The profile shows the stored name; the cached one is left to the caller.
    std::optional<std::string> name;
    // The optional tells "no answer yet" from "answered without a name", which becomes "-". The
    // name expected is "hunter", since both renames to "Other" failed and must not have changed
    // what is stored.
    manager().GetPlayerProfile([&](const auto& profile) { name = profile.displayName.value_or("-"); },
                               nullptr);
    ASSERT_TRUE(RunUntil([&] { return name.has_value(); }, 10));
    EXPECT_EQ(*name, "hunter");
    EXPECT_TRUE(log().Contains("Backend: Get player profile success!.."));
}

TEST_F(AccountTest, CurrencyChangesAnswerTheNewBalanceUnderTheServiceRules) {
    ASSERT_TRUE(LoginAsGuest());
    std::vector<std::string> outcomes;
    // Makes the two callbacks for one request. The tag is copied into them, while the results go
    // into the one shared vector, so its order is the order in which the answers arrived.
    auto note = [&](const std::string& tag) {
        return std::make_pair(
            [&outcomes, tag](const Manager::ModifyCurrencyResult& r) {
                outcomes.push_back(tag + ":" + std::to_string(r.balance));
            },
            [&outcomes, tag] { outcomes.push_back(tag + ":fail"); });
    };
    auto [addOk, addFail] = note("add");
    // The three requests are started without waiting for one another, and their answers are
    // expected in the order of sending.
    manager().AddCurrency("GO", 100, addOk, addFail);
    auto [subOk, subFail] = note("sub");
    manager().SubtractCurrency("GE", 1000, subOk, subFail);
    auto [sub2Ok, sub2Fail] = note("sub");
    manager().SubtractCurrency("GE", 5, sub2Ok, sub2Fail);
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 3; }, 10));
    // The figures imply a guest who starts with 500 GO and 20 GE: 500 + 100 = 600, then 1000 is
    // more than 20 and is refused, then 20 - 5 = 15. The refused request takes nothing, or the
    // last balance would not be 15.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"add:600", "sub:fail", "sub:15"}));
    EXPECT_TRUE(log().Contains("Backend: Add currency success!.."));
    EXPECT_TRUE(log().Contains("Backend: Error: "));
    EXPECT_TRUE(log().Contains("Backend: Subtract currency success!"));

    // Reads the balances back from the service, which shows that the changes were stored and not
    // just reported in the answers.
    std::optional<Manager::InventoryResult> inventory;
    manager().GetCurrentInventory([&](const auto& r) { inventory = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return inventory.has_value(); }, 10));
    EXPECT_EQ(inventory->virtualCurrency.at("GO"), 600);
    EXPECT_EQ(inventory->virtualCurrency.at("GE"), 15);

    // An answer without its object fails.
    outcomes.clear();
    // The callbacks from note still write into the same vector, so they serve again once it has
    // been cleared.
    client().SetFault("AddUserVirtualCurrency", Client::Fault::NoResult().Times(1));
    manager().AddCurrency("GO", 1, addOk, addFail);
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 10));
    EXPECT_EQ(outcomes, std::vector<std::string>{"add:fail"});
}

TEST_F(AccountTest, TheProgressOptionShowsTheBusyDialogUntilTheAnswer) {
    ASSERT_TRUE(LoginAsGuest());
    int completions = 0;
    manager().AddCurrency(
        "GO", 5, [&](const auto&) { ++completions; }, nullptr, true, "ignored");
    // Looked up before the world takes a step, so the call itself must have opened the dialog;
    // waiting for the answer first would miss it.
    engine::GameObject* dialog = world().Find("ProgressingAlertDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->GetComponent<DialogController>()->isShowing);
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 10));
    // Runs on after the answer, which gives the dialog time to close and a wrongly repeated
    // completion time to be counted.
    RunFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(dialog->GetComponent<DialogController>()->isShowing);
}

TEST_F(AccountTest, StatisticsAreSetAndLeaderboardsCountPlacesFromZero) {
    const std::string early = AddPlayer("early", "Early", {{"TotalKills", 9}});
    // Has the same 9 kills as the player before but gets them later. The order of these two lines
    // decides the tie that the board check below relies on.
    const std::string late = AddPlayer("late", "Late", {{"TotalKills", 9}});
    const std::string top = AddPlayer("top", "", {{"TotalKills", 20}});
    ASSERT_TRUE(LoginAsGuest());

    // Not ranked yet: after all others, with 0.
    std::optional<Manager::LeaderboardEntry> mine;
    manager().GetMyPositionInLeaderBoard(
        "TotalKills", [&](const auto& e) { mine = e; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mine.has_value(); }, 10));
    // The three others hold 20, 9 and 9 kills and take places 0, 1 and 2, so a player without the
    // statistic gets place 3.
    EXPECT_EQ(mine->position, 3);
    EXPECT_EQ(mine->statValue, 0);
    EXPECT_EQ(LastBody("GetLeaderboardAroundPlayer")["MaxResultsCount"], 1);

    bool sent = false;
    manager().UpdatePlayerStatistics(
        {{"TotalKills", 5}}, [&] { sent = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return sent; }, 10));
    sent = false;
    // A second value for the same statistic. The read below expects 12: the new value replaces the
    // old one, where adding them up would give 17.
    manager().UpdatePlayerStatistics(
        {{"TotalKills", 12}}, [&] { sent = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return sent; }, 10));
    EXPECT_TRUE(log().Contains("UpdatePlayerStatistics Done!"));

    std::optional<std::vector<Manager::Statistic>> statistics;
    manager().GetPlayerStatistics([&](const auto& s) { statistics = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return statistics.has_value(); }, 10));
    ASSERT_EQ(statistics->size(), 1u);
    EXPECT_EQ(statistics->front().value, 12);

    std::vector<Manager::LeaderboardEntry> board;
    // Asks for two entries from place 1. The order is now 20, 12, 9, 9, so place 0 is left out,
    // the guest with 12 comes first, and of the two players with 9 the one who reached it earlier
    // follows.
    manager().GetLeaderBoard(
        "TotalKills", 1, 2, [&](const auto& b) { board = b; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !board.empty(); }, 10));
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].position, 1);
    EXPECT_EQ(board[0].playerId, manager().backendID);
    EXPECT_EQ(board[1].playerId, early);
    EXPECT_EQ(board[1].displayName, "Early");
    (void)late;
    (void)top;

    // An around-player answer without any entry fails.
    transport().intercept = [](const backend::Request& r) -> std::optional<backend::Answer> {
        // A success with an empty list, so the failure expected below has to come from how the
        // manager reads the answer. Returning nullopt leaves requests of other kinds to their
        // usual handling.
        if (r.kind == "GetLeaderboardAroundPlayer") return backend::Answer::Success(R"({"Leaderboard":[]})");
        return std::nullopt;
    };
    bool failed = false;
    manager().GetMyPositionInLeaderBoard("TotalKills", nullptr, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }, 10));
}

TEST_F(AccountTest, PublicDetailsAreWrittenForOneselfAndReadByAnyone) {
    const std::string silent = AddPlayer("silent", "");
    ASSERT_TRUE(LoginAsGuest());
    bool written = false;
    manager().SetUserPublisherData(
        {{"DisplayName", "Me"}, {"Level", "3"}, {"Secret", "x"}}, [&] { written = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return written; }, 10));
    EXPECT_TRUE(log().Contains("Complete setting Regular User Publisher Data"));

    std::optional<std::map<std::string, std::string>> own;
    manager().GetUserPublisherData(
        "", [&](const auto& r) { own = *r.data; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return own.has_value(); }, 10));
    EXPECT_EQ(LastBody("GetUserPublisherData")["PlayerId"], manager().backendID);
    EXPECT_EQ(own->size(), 3u);

    // Another player reads the listed keys only.
    const std::string me = manager().backendID;
    auto device = NewDevice();
    {
        // Ends with the block, so that the fault and the calls after it belong to the first device
        // again.
        engine::WorldScope scope(device->world());
        std::optional<std::map<std::string, std::string>> seen;
        std::optional<std::map<std::string, std::string>> empty;
        bool loggedIn = false;
        BackendManager::Instance()->Login([&] { loggedIn = true; }, nullptr, Manager::LoginType::CustomID);
        ASSERT_TRUE(device->RunUntil([&] { return loggedIn; }, 10));
        BackendManager::Instance()->GetUserPublisherData(
            me, [&](const auto& r) { seen = *r.data; }, nullptr);
        BackendManager::Instance()->GetUserPublisherData(
            silent, [&](const auto& r) { empty = *r.data; }, nullptr);
        ASSERT_TRUE(device->RunUntil([&] { return seen && empty; }, 10));
        EXPECT_EQ(*seen, (std::map<std::string, std::string>{{"DisplayName", "Me"}, {"Level", "3"}}));
        // A player who has written nothing gives an empty map and a success. That differs from the
        // answer without a map further down, which is a failure.
        EXPECT_TRUE(empty->empty());
    }

    // No map in the answer fails.
    client().SetFault("GetUserPublisherData", Client::Fault::NoResult().Times(1));
    bool failed = false;
    manager().GetUserPublisherData("", nullptr, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }, 10));
    EXPECT_TRUE(log().Contains("No SomeKey"));
}

TEST_F(AccountTest, TheServerClockIsStoredBeforeTheCallerHearsIt) {
    ASSERT_TRUE(LoginAsGuest());
    // Moves the service's clock well away from the login, so that a time stored back then cannot
    // pass for the answer.
    now += std::chrono::hours(3);
    std::optional<bool> storedFirst;
    // The comparison runs inside the callback. If the manager stored the time only after calling
    // back, serverTime would still hold the old value here and the result would be false.
    manager().GetDateTime([&](const engine::DateTime& t) { storedFirst = manager().serverTime == t; },
                          nullptr);
    ASSERT_TRUE(RunUntil([&] { return storedFirst.has_value(); }, 10));
    EXPECT_TRUE(*storedFirst);
    EXPECT_EQ(manager().serverTime, engine::DateTime::FromTimePoint(now));

    now += std::chrono::minutes(1);
    // Takes no callback, so the test polls the field. The extra minute makes the expected time
    // differ from the one GetDateTime has just stored.
    manager().SetLastLoginTime();
    ASSERT_TRUE(
        RunUntil([&] { return manager().lastLoginTime == engine::DateTime::FromTimePoint(now); }, 10));
}

TEST_F(AccountTest, AccountInfoCatalogueAndPurchases) {
    ASSERT_EQ(service().AddCatalogItem({"Main", "Box_01", "Box", {{"GO", 50}}, {}}), "");
    ASSERT_EQ(service().AddCatalogItem({"GUNS", "Gun_02", "Gun", {{"GO", 80}}, {}}), "");
    ASSERT_TRUE(LoginAsGuest());

    std::optional<Manager::UserAccountInfo> info;
    manager().GetUserAccountInfo([&](const auto& r) { info = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return info.has_value(); }, 10));
    EXPECT_TRUE(log().Contains("Backend: Get User Account Info success!.."));
    EXPECT_FALSE(manager().isConnectedFacebook);
    EXPECT_EQ(manager().userAccountInfo->playerId, manager().backendID);

    std::vector<std::string> items;
    // Names no catalogue and is expected to read "Main", where Box_01 was put; the next call names
    // "GUNS". The answers are collected in the order of sending.
    manager().GetCatalogItems([&](const auto& list) { items.push_back(list.at(0).itemId); }, nullptr);
    manager().GetCatalogItems([&](const auto& list) { items.push_back(list.at(0).itemId); }, nullptr, "GUNS");
    ASSERT_TRUE(RunUntil([&] { return items.size() == 2; }, 10));
    EXPECT_EQ(items, (std::vector<std::string>{"Box_01", "Gun_02"}));

    std::optional<Manager::PurchaseResult> bought;
    manager().PurchaseItem(
        "Gun_02", "GUNS", 80, "GO", [&](const auto& r) { bought = r; }, nullptr);
    // Checked before the world steps, so this line is logged when the purchase starts and not when
    // it is answered.
    EXPECT_TRUE(log().Contains("Backend: Purchasing Item <Gun_02>.."));
    ASSERT_TRUE(RunUntil([&] { return bought.has_value(); }, 10));
    EXPECT_EQ(bought->items.at(0).itemId, "Gun_02");
    EXPECT_TRUE(log().Contains("Backend: Purchase item success!"));

    // The error report is logged only for a caller that listens.
    client().SetFault("GetAccountInfo", Client::Fault::Fail("InternalError", "account store down"));
    manager().GetUserAccountInfo(nullptr, nullptr);
    Step(3);
    EXPECT_FALSE(log().Contains("account store down"));
    bool failed = false;
    manager().GetUserAccountInfo(nullptr, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }, 10));
    EXPECT_TRUE(log().Contains("account store down"));
}

// Every operation that sends a request, with the request kind it sends.
struct Operation {
    std::string name;
    // Has to equal the kind the operation really sends. With a wrong kind the faults would hit
    // nothing, and the request count would not move.
    std::string kind;
    // True when the operation, called before a login, sends no request and runs neither callback.
    bool guarded;
    // Starts the operation; ok and fail run on its two outcomes.
    std::function<void(std::function<void()> ok, std::function<void()> fail)> start;
};

std::vector<Operation> Operations() {
    // Finds the manager when an operation starts and not when the table is built.
    auto m = [] { return BackendManager::Instance(); };
    using Fail = std::function<void()>;
    return {
        {"GetAllTitleData", "GetTitleData", true,
         [m](auto ok, Fail fail) {
             // Operations that answer with a value or a failure text are wrapped to drop it, so
             // that all rows share one signature. The wrappers copy ok and fail, because the
             // answer arrives after start has returned.
             m()->GetAllTitleData([ok](const auto&) { ok(); }, [fail](const std::string&) { fail(); });
         }},
        {"GetAllPlayerData", "GetUserData", true,
         [m](auto ok, Fail fail) {
             m()->GetAllPlayerData([ok](const auto&) { ok(); }, [fail](const std::string&) { fail(); });
         }},
        {"SetPlayerData", "UpdateUserData", true,
         [m](auto ok, Fail fail) { m()->SetPlayerData("K", "{}", ok, fail); }},
        {"RemovePlayerData", "UpdateUserData", false,
         [m](auto ok, Fail fail) { m()->RemovePlayerData("K", ok, fail); }},
        {"GetPlayerProfile", "GetPlayerProfile", true,
         [m](auto ok, Fail fail) { m()->GetPlayerProfile([ok](const auto&) { ok(); }, fail); }},
        {"GetUserAccountInfo", "GetAccountInfo", true,
         [m](auto ok, Fail fail) { m()->GetUserAccountInfo([ok](const auto&) { ok(); }, fail); }},
        {"AddCurrency", "AddUserVirtualCurrency", true,
         [m](auto ok, Fail fail) {
             m()->AddCurrency(
                 "GO", 1, [ok](const auto&) { ok(); }, fail);
         }},
        {"SubtractCurrency", "SubtractUserVirtualCurrency", true,
         [m](auto ok, Fail fail) {
             m()->SubtractCurrency(
                 "GO", 1, [ok](const auto&) { ok(); }, fail);
         }},
        {"PurchaseItem", "PurchaseItem", true,
         [m](auto ok, Fail fail) {
             // Succeeds only if the catalogue holds X for 1 GO, which the test that expects a
             // success has to arrange beforehand.
             m()->PurchaseItem(
                 "X", "", 1, "GO", [ok](const auto&) { ok(); }, fail);
         }},
        {"GetCurrentInventory", "GetUserInventory", true,
         [m](auto ok, Fail fail) { m()->GetCurrentInventory([ok](const auto&) { ok(); }, fail); }},
        {"UpdateDisplayName", "UpdateUserTitleDisplayName", true,
         [m](auto ok, Fail fail) {
             m()->UpdateDisplayName("N", ok, [fail](const std::string&) { fail(); });
         }},
        {"GetCatalogItems", "GetCatalogItems", true,
         [m](auto ok, Fail fail) { m()->GetCatalogItems([ok](const auto&) { ok(); }, fail); }},
        {"GetDateTime", "GetTime", true,
         [m](auto ok, Fail fail) { m()->GetDateTime([ok](const auto&) { ok(); }, fail); }},
        {"SetUserPublisherData", "UpdateUserPublisherData", true,
         [m](auto ok, Fail fail) {
             m()->SetUserPublisherData({{"Level", "1"}}, ok, fail);
         }},
        {"GetUserPublisherData", "GetUserPublisherData", true,
         [m](auto ok, Fail fail) {
             m()->GetUserPublisherData(
                 "", [ok](const auto&) { ok(); }, fail);
         }},
        {"UpdatePlayerStatistics", "UpdatePlayerStatistics", true,
         [m](auto ok, Fail fail) {
             m()->UpdatePlayerStatistics({{"TotalKills", 1}}, ok, fail);
         }},
        {"GetPlayerStatistics", "GetPlayerStatistics", false,
         [m](auto ok, Fail fail) { m()->GetPlayerStatistics([ok](const auto&) { ok(); }, fail); }},
        {"GetLeaderBoard", "GetLeaderboard", true,
         [m](auto ok, Fail fail) {
             m()->GetLeaderBoard(
                 "TotalKills", 0, 50, [ok](const auto&) { ok(); }, fail);
         }},
        {"GetMyPositionInLeaderBoard", "GetLeaderboardAroundPlayer", true,
         [m](auto ok, Fail fail) {
             m()->GetMyPositionInLeaderBoard(
                 "TotalKills", [ok](const auto&) { ok(); }, fail);
         }},
    };
}

TEST_F(AccountTest, EveryOperationFailsOrStaysSilentAsItsFaultSays) {
    ASSERT_EQ(service().AddCatalogItem({"Main", "X", "X", {{"GO", 1}}, {}}), "");
    ASSERT_TRUE(LoginAsGuest());
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        std::vector<std::string> heard;
        auto ok = [&heard] { heard.push_back("ok"); };
        auto fail = [&heard] { heard.push_back("fail"); };

        // First round, without a fault. Comparing the whole list also catches an operation that
        // runs both callbacks or one of them twice.
        op.start(ok, fail);
        ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 10));
        EXPECT_EQ(heard, std::vector<std::string>{"ok"});

        heard.clear();
        client().SetFault(op.kind, Client::Fault::Fail("InternalError").Times(1));
        op.start(ok, fail);
        ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 10));
        EXPECT_EQ(heard, std::vector<std::string>{"fail"});

        heard.clear();
        // Third round: the service stays silent, and the manager must not make up an outcome of
        // its own during the time that follows.
        client().SetFault(op.kind, Client::Fault::Never().Times(1));
        op.start(ok, fail);
        RunFor(2);
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(AccountTest, GuardedOperationsSendNothingBeforeALogin) {
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        // Taken anew for each operation because SetPlayerData and RemovePlayerData share the kind
        // UpdateUserData; a total would mix the two.
        const size_t before = RequestCount(op.kind);
        bool heard = false;
        op.start([&] { heard = true; }, [&] { heard = true; });
        Step(3);
        // RemovePlayerData and GetPlayerStatistics are the unguarded ones: they send one request
        // even now and hear an outcome. Which outcome it is does not matter here, as both
        // callbacks set the same flag.
        EXPECT_EQ(heard, !op.guarded);
        EXPECT_EQ(RequestCount(op.kind), before + (op.guarded ? 0 : 1));
    }
}

}  // namespace
