/*
 * Checks how statistics are stored and how leaderboards rank players, through the same requests a
 * game client sends. The fixture logs players in under short names, writes values with one helper
 * and turns each board into short texts, so an expected ranking reads as a list. Players have to
 * be added before a value is set or a page is asked for, because the helpers look up their tickets
 * and ids by name. The tests go from plain values through ties, limits and windows around a player
 * to a database file shared by two services.
 */
#include <filesystem>
#include <vector>

#include "BackendTest.h"

namespace {

// Keeps the players of a test under short names, so that rankings can be compared as plain lists
// of texts.
class StatisticsTest : public BackendTest {
protected:
    // Goes through Ok, so a refused update fails the test here and not later as a puzzling board.
    void Set(const Player& player, const std::string& name, int value) {
        Ok("UpdatePlayerStatistics", player.ticket,
           {{"Statistics", {{{"StatisticName", name}, {"Value", value}}}}});
    }

    // The leaderboard as "player:position:value" texts.
    std::vector<std::string> Board(const json& answer) {
        std::vector<std::string> rows;
        for (const auto& entry : answer["Leaderboard"]) {
            const std::string id = entry["PlayerId"];
            // The lookup throws for an id that AddPlayers did not record, so a stranger on the
            // board fails the test. A row reads like "b:0:20": player b, first place, value 20.
            rows.push_back(names.at(id) + ":" + std::to_string(entry["Position"].get<int>()) + ":" +
                           std::to_string(entry["StatValue"].get<int>()));
        }
        return rows;
    }

    // The request is sent with the ticket of player "a", so a test that uses this must have added
    // a player of that name.
    std::vector<std::string> Page(int start, int count, const std::string& name = "TotalKills") {
        return Board(Ok("GetLeaderboard", players.at("a").ticket,
                        {{"StatisticName", name}, {"StartPosition", start}, {"MaxResultsCount", count}}));
    }

    // Each player asks about themselves here: no PlayerId is sent, and the ticket decides who
    // stands in the centre.
    std::vector<std::string> Around(const std::string& who, int count,
                                    const std::string& name = "TotalKills") {
        return Board(Ok("GetLeaderboardAroundPlayer", players.at(who).ticket,
                        {{"StatisticName", name}, {"MaxResultsCount", count}}));
    }

    void AddPlayers(const std::vector<std::string>& list) {
        for (const auto& name : list) {
            // The device id is built from the name, so a second service can reach the same account
            // by logging in as "device-" plus the name.
            players[name] = Login("device-" + name);
            names[players[name].id] = name;
        }
    }

    // The two maps are the inverse of each other: name to player for sending requests, id to name
    // for reading answers.
    std::map<std::string, Player> players;
    std::map<std::string, std::string> names;
};

TEST_F(StatisticsTest, UpdateSetsTheValueSent) {
    AddPlayers({"a", "b"});
    const Player& a = players["a"];
    Set(a, "TotalKills", 5);
    // A lower value replaces a higher one, so the result is 3: neither the best value 5 nor the
    // sum 8 is kept.
    Set(a, "TotalKills", 3);
    Ok("UpdatePlayerStatistics", a.ticket,
       {{"Statistics",
         {{{"StatisticName", "TotalDead"}, {"Value", 4}},
          {{"StatisticName", "TotalScores"}, {"Value", 0}}}}});
    // The answer is sorted by name and not by time of writing, and a value of 0 counts as a stored
    // entry.
    EXPECT_EQ(
        Ok("GetPlayerStatistics", a.ticket)["Statistics"],
        json::parse(R"([{"StatisticName":"TotalDead","Value":4},{"StatisticName":"TotalKills","Value":3},
                              {"StatisticName":"TotalScores","Value":0}])"));
    // A name without a stored value, here TotalWins, is left out of the answer instead of being
    // reported as 0.
    EXPECT_EQ(
        Ok("GetPlayerStatistics", a.ticket, {{"StatisticNames", {"TotalKills", "TotalWins"}}})["Statistics"],
        json::parse(R"([{"StatisticName":"TotalKills","Value":3}])"));
    EXPECT_EQ(Ok("GetPlayerStatistics", players["b"].ticket)["Statistics"], json::array());

    // One bad entry refuses the whole update.
    EXPECT_EQ(
        Error("UpdatePlayerStatistics", a.ticket,
              {{"Statistics",
                {{{"StatisticName", "TotalKills"}, {"Value", 9}}, {{"StatisticName", ""}, {"Value", 1}}}}}),
        "InvalidParams");
    // A player may not write for someone else: the ticket belongs to b while the PlayerId names a.
    EXPECT_EQ(Error("UpdatePlayerStatistics", players["b"].ticket,
                    {{"PlayerId", a.id}, {"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", 9}}}}}),
              "NotAuthorized");
    EXPECT_EQ(
        Ok("GetPlayerStatistics", a.ticket, {{"StatisticNames", {"TotalKills"}}})["Statistics"][0]["Value"],
        3);
}

TEST_F(StatisticsTest, TiesGoToWhoReachedTheValueFirst) {
    AddPlayers({"a", "b", "c", "d"});
    // The players reach 10 in the order c, a, d, which differs from their order by name and by
    // login, so only the time of reaching the value can explain the expected ranking.
    Set(players["c"], "TotalKills", 10);
    Set(players["a"], "TotalKills", 10);
    Set(players["b"], "TotalKills", 20);
    Set(players["d"], "TotalKills", 10);
    Set(players["a"], "TotalScores", 1);
    EXPECT_EQ(Page(0, 50), (std::vector<std::string>{"b:0:20", "c:1:10", "a:2:10", "d:3:10"}));

    // Sending the same value again keeps the place; reaching it anew goes behind the others.
    Set(players["c"], "TotalKills", 10);
    EXPECT_EQ(Page(0, 50), (std::vector<std::string>{"b:0:20", "c:1:10", "a:2:10", "d:3:10"}));
    // Dropping to 9 gives up the place, so c returns to 10 behind a and d, although it was once
    // the first there.
    Set(players["c"], "TotalKills", 9);
    Set(players["c"], "TotalKills", 10);
    EXPECT_EQ(Page(0, 50), (std::vector<std::string>{"b:0:20", "a:1:10", "d:2:10", "c:3:10"}));

    // The start position counts from 0 and keeps its number in the rows, so a page of two from
    // position 1 holds places 1 and 2.
    EXPECT_EQ(Page(1, 2), (std::vector<std::string>{"a:1:10", "d:2:10"}));
    EXPECT_EQ(Page(3, 50), (std::vector<std::string>{"c:3:10"}));
    // A start just past the last of the four entries gives an empty page, not an error, and so
    // does a count of 0.
    EXPECT_EQ(Page(4, 50), std::vector<std::string>{});
    EXPECT_EQ(Page(0, 0), std::vector<std::string>{});
    EXPECT_EQ(Page(0, 50, "TotalScores"), (std::vector<std::string>{"a:0:1"}));
    EXPECT_EQ(Page(0, 50, "TotalWins"), std::vector<std::string>{});
}

TEST_F(StatisticsTest, EntriesCarryDisplayNamesAndLongAsksAreCut) {
    settings.maxLeaderboardResults = 2;
    // The limit has to be set before the service opens, and the players log in afterwards so that
    // their tickets belong to this service.
    Open();
    AddPlayers({"a", "b", "c"});
    Ok("UpdateUserTitleDisplayName", players["b"].ticket, {{"DisplayName", "Bee"}});
    for (const auto& [name, player] : players) Set(player, "TotalKills", name == "b" ? 5 : 1);
    const json board =
        Ok("GetLeaderboard", players["a"].ticket, {{"StatisticName", "TotalKills"}, {"MaxResultsCount", 50}});
    // Fifty entries were asked for and three exist, but the setting cuts the answer to two. A
    // player who has set no display name gets an empty text.
    ASSERT_EQ(board["Leaderboard"].size(), 2u);
    EXPECT_EQ(board["Leaderboard"][0]["DisplayName"], "Bee");
    EXPECT_EQ(board["Leaderboard"][1]["DisplayName"], "");
}

TEST_F(StatisticsTest, AroundThePlayerCentresTheWindow) {
    AddPlayers({"p0", "p1", "p2", "p3", "p4", "p5", "p6"});
    // The values fall from 100 to 94, so p0 to p6 stand at places 0 to 6 and the number in a name
    // is also its place.
    for (int i = 0; i < 7; ++i) Set(players["p" + std::to_string(i)], "TotalKills", 100 - i);

    EXPECT_EQ(Around("p3", 1), (std::vector<std::string>{"p3:3:97"}));
    EXPECT_EQ(Around("p3", 3), (std::vector<std::string>{"p2:2:98", "p3:3:97", "p4:4:96"}));
    // At either end of the board the window slides inward instead of shrinking: p0 with a count of
    // 3 gets places 0 to 2, and p6 gets 4 to 6.
    EXPECT_EQ(Around("p0", 3), (std::vector<std::string>{"p0:0:100", "p1:1:99", "p2:2:98"}));
    EXPECT_EQ(Around("p6", 3), (std::vector<std::string>{"p4:4:96", "p5:5:95", "p6:6:94"}));
    EXPECT_EQ(Around("p1", 20).size(), 7u);
    EXPECT_EQ(Around("p1", 0), std::vector<std::string>{});

    // A PlayerId moves the centre to another player: p0 asks, yet the single row is that of p5.
    const json ofOther =
        Ok("GetLeaderboardAroundPlayer", players["p0"].ticket,
           {{"StatisticName", "TotalKills"}, {"MaxResultsCount", 1}, {"PlayerId", players["p5"].id}});
    EXPECT_EQ(Board(ofOther), (std::vector<std::string>{"p5:5:95"}));
}

TEST_F(StatisticsTest, UnrankedPlayerComesAfterAllOthersWithZero) {
    AddPlayers({"a", "b", "c", "new"});
    Set(players["a"], "TotalKills", 3);
    Set(players["b"], "TotalKills", 0);
    Set(players["c"], "TotalKills", 1);

    // Three players have a value, so the one without gets place 3, behind b, whose stored value is
    // also 0. On a board without entries that place is 0.
    EXPECT_EQ(Around("new", 1), (std::vector<std::string>{"new:3:0"}));
    EXPECT_EQ(Around("new", 3), (std::vector<std::string>{"c:1:1", "b:2:0", "new:3:0"}));
    EXPECT_EQ(Around("new", 10), (std::vector<std::string>{"a:0:3", "c:1:1", "b:2:0", "new:3:0"}));
    EXPECT_EQ(Around("new", 1, "TotalScores"), (std::vector<std::string>{"new:0:0"}));
    // The unranked player is not listed on the board itself.
    EXPECT_EQ(Page(0, 10).size(), 3u);
    EXPECT_EQ(Error("GetLeaderboardAroundPlayer", players["a"].ticket,
                    {{"StatisticName", "TotalKills"}, {"PlayerId", "NOBODY"}}),
              "AccountNotFound");
}

// The places are kept in memory: they follow only what was committed, and what another service wrote to
// the same file.
TEST_F(StatisticsTest, PlacesFollowCommittedChangesOnlyAndOtherWritersOfTheFile) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("arena-places-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(folder);
    // A real file is needed, because the second service below must open the same database.
    settings.databasePath = (folder / "backend.sqlite3").string();
    Open();
    AddPlayers({"a", "b"});
    Set(players["a"], "TotalKills", 5);
    Set(players["b"], "TotalKills", 3);
    EXPECT_EQ(Page(0, 10), (std::vector<std::string>{"a:0:5", "b:1:3"}));

    // Refused as a whole: b's first entry is rolled back and stays off the board.
    EXPECT_EQ(
        Error("UpdatePlayerStatistics", players["b"].ticket,
              {{"Statistics",
                {{{"StatisticName", "TotalKills"}, {"Value", 9}}, {{"StatisticName", ""}, {"Value", 1}}}}}),
        "InvalidParams");
    EXPECT_EQ(Page(0, 10), (std::vector<std::string>{"a:0:5", "b:1:3"}));

    {
        auto other = backend::Service::Open(settings);
        ASSERT_TRUE(other.service) << other.error;
        const auto answer =
            other.service->Call({"UpdatePlayerStatistics", "", json{{"Statistics", json::array()}}.dump()});
        EXPECT_EQ(answer.error, "NotLoggedIn");
        // The login finds the account that AddPlayers made through the first service, so the value
        // 8 goes to the b already on the board.
        const json login =
            *other.service->Call({"LoginWithCustomID", "", json{{"CustomId", "device-b"}}.dump()}).Result();
        other.service->Call({"UpdatePlayerStatistics", login["SessionTicket"].get<std::string>(),
                             json{{"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", 8}}}}}.dump()});
    }
    // The first service did not make this change itself; it has to notice the write in the file
    // and put b ahead of a.
    EXPECT_EQ(Page(0, 10), (std::vector<std::string>{"b:0:8", "a:1:5"}));
    EXPECT_EQ(Around("a", 1), (std::vector<std::string>{"a:1:5"}));
    // The database is closed before its folder is deleted, so no open file is removed.
    Close();
    std::filesystem::remove_all(folder);
}

}  // namespace
