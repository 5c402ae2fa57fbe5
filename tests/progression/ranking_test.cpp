/*
 * Checks the leaderboard page and the daily PvP claim of RankingDataController by playing several
 * players against a test service. Rivals are made by direct service calls under their own session
 * tickets, while the local player logs in through Load, which has to come before MyKills because
 * that call posts under the local ticket. Page and Run turn callback calls into finished results,
 * so the assertions read settled state. The claim tests then move the server clock and compare
 * claim days as short date strings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgressionTest.h"
#include "core/services/GeoDataController.h"
#include "progression/RankingDataController.h"

namespace {

using Ranking = RankingDataController;
using Row = Ranking::PublisherData;

// Holds the service calls and the waiting, so a test body reads as a sequence of players, kills
// and checks. The ranking controller is a singleton, so tests may write its public flags and
// stored days directly to set up a situation.
class RankingTest : public progressiontest::ProgressionTest {
protected:
    Ranking* ranking() { return Ranking::Instance(); }

    // Another player of the service with a leaderboard value and, when given, public details.
    std::string OtherPlayer(const std::string& device, int kills, const nlohmann::json& details = nullptr) {
        // The account is created on first use of the device name, so names within one test must
        // differ to give different players. Statistics and details are sent with this player's own
        // ticket, which leaves the local session alone. Null details skip the publish, giving a
        // player who has a leaderboard value but nothing to show.
        const nlohmann::json login =
            Ok("LoginWithCustomID", "", {{"CustomId", device}, {"CreateAccount", true}});
        const std::string ticket = login["SessionTicket"];
        Ok("UpdatePlayerStatistics", ticket,
           {{"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", kills}}}}});
        if (!details.is_null()) Ok("UpdateUserPublisherData", ticket, {{"Data", details}});
        return login["PlayerId"];
    }

    void MyKills(int kills) {
        Ok("UpdatePlayerStatistics", Ticket(),
           {{"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", kills}}}}});
    }

    // The order matters: the session comes first, then the country list, then the ranking data. A
    // failed ASSERT leaves only this helper, not the calling test, though the test is still marked
    // as failed.
    void Load(const std::map<std::string, std::string>& stored = {}) {
        Login(stored);
        GeoDataController::Instance()->GetCountries();
        ASSERT_TRUE(Run([&](auto ok, auto fail) { ranking()->GetAndSetData(ok, fail); }).completed);
    }

    // Nullopt means the callback did not arrive, while an empty vector is a real answer with no
    // rows. Start counts from 0, but RankPosition counts from 1, so Page(0) begins with the row at
    // position 1.
    std::optional<std::vector<Row>> Page(int start) {
        std::optional<std::vector<Row>> page;
        ranking()->GetListPlayerRankingByPositions(Ranking::RankingType::TotalKills, {start, start + 50},
                                                   [&](const std::vector<Row>& rows) { page = rows; });
        if (!RunUntil([&] { return page.has_value(); })) return std::nullopt;
        // Rows are put in place order here, so the tests index by rank and do not depend on the
        // order in which the controller delivers them.
        std::sort(page->begin(), page->end(),
                  [](const Row& a, const Row& b) { return a.RankPosition < b.RankPosition; });
        return page;
    }

    // The text must match what the controller compares with, so it is formatted in the device's
    // culture and counted from server time, not from the local clock.
    std::string Day(int daysFromNow) {
        return ServerNow()
            .AddDays(daysFromNow)
            .ToShortDateString(*engine::Culture::Get(world().device().culture));
    }
};

TEST_F(RankingTest, FirstPlaySavesBothClaimDaysEmpty) {
    Load();
    EXPECT_EQ(Stored("RankingData_2.0"), R"({"DayClaimedRewardPVP":"","DayClaimedRewardZombie":""})");
    EXPECT_TRUE(log().Contains("RankingData GetBaseDataOnServer!"));
    EXPECT_FALSE(ranking()->isCanGetRankingRewardsPVP);
    EXPECT_FALSE(ranking()->isClaimedRewardsPVP);
}

TEST_F(RankingTest, APageListsEachPlayersDetailsWithTheLeaderboardValue) {
    const std::string ann = OtherPlayer("ann", 30,
                                        {{"DisplayName", "Ann"},
                                         {"CountryCode", "AT"},
                                         {"Level", "12"},
                                         {"AchievementRank", "3"},
                                         {"Kills", "28"},
                                         {"Dead", "4"},
                                         {"Wins", "2"},
                                         {"Losses", "1"},
                                         {"Scores", "900"}});
    const std::string bob = OtherPlayer("bob", 20,
                                        {{"DisplayName", "Bob"},
                                         {"CountryCode", "DE"},
                                         {"Level", "7"},
                                         {"AchievementRank", "2"},
                                         {"Kills", "20"},
                                         {"Dead", "9"},
                                         {"Wins", "0"},
                                         {"Losses", "3"}});
    const std::string quiet = OtherPlayer("quiet", 10);
    Load();
    // Posted after Load, since it needs the local ticket. With 5 kills the local player comes
    // fourth, behind 30, 20 and 10.
    MyKills(5);
    const auto page = Page(0);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->size(), 4u);
    EXPECT_EQ((*page)[0].PlayerID, ann);
    EXPECT_EQ((*page)[0].RankPosition, 1);
    EXPECT_EQ((*page)[0].DisplayName, "Ann");
    EXPECT_EQ((*page)[0].CountryCode, "AT");
    EXPECT_EQ((*page)[0].Level, 12);
    EXPECT_EQ((*page)[0].Kills, 30);  // the leaderboard's value, not the published one
    EXPECT_EQ((*page)[0].Scores, 900);
    EXPECT_EQ((*page)[1].PlayerID, bob);
    EXPECT_EQ((*page)[1].Scores, 0);  // no "Scores" published
    EXPECT_EQ((*page)[1].Dead, 9);

    // This player published nothing, so name, country, level and achievement rank are invented and
    // can only be checked by range. Kills still come from the leaderboard, and the four other
    // counters stay 0; their sum is enough as long as none is negative.
    const Row& madeUp = (*page)[2];
    EXPECT_EQ(madeUp.PlayerID, quiet);
    EXPECT_FALSE(madeUp.DisplayName.empty());
    EXPECT_FALSE(madeUp.CountryCode.empty());
    EXPECT_GE(madeUp.Level, 5);
    EXPECT_LE(madeUp.Level, 14);
    EXPECT_GE(madeUp.AchievementRank, 1);
    EXPECT_LE(madeUp.AchievementRank, 4);
    EXPECT_EQ(madeUp.Kills, 10);
    EXPECT_EQ(madeUp.Dead + madeUp.Wins + madeUp.Losses + madeUp.Scores, 0);

    EXPECT_EQ((*page)[3].PlayerID, BackendManager::Instance()->backendID);
    EXPECT_EQ((*page)[3].Kills, 5);

    // Past the last place: an empty page.
    const auto beyond = Page(50);
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(beyond->empty());
}

TEST_F(RankingTest, AFailedDetailsReadGetsTheMadeUpRowAndThePageStillCompletes) {
    OtherPlayer("ann", 30, {{"DisplayName", "Ann"}, {"Level", "12"}});
    OtherPlayer("bob", 20, {{"DisplayName", "Bob"}, {"Level", "7"}});
    Load();
    int reads = 0;
    transport().intercept = [&](const backend::Request& r) -> std::optional<backend::Answer> {
        // The kind is tested first, so the counter moves only on details reads. The first such
        // read fails, and later ones return nullopt and go through to the service.
        if (r.kind == "GetUserPublisherData" && reads++ == 0)
            return backend::Answer::Failure("ServiceUnavailable", "down");
        return std::nullopt;
    };
    const auto page = Page(0);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->size(), 2u);
    const auto known = [](const Row& r) { return r.DisplayName == "Ann" || r.DisplayName == "Bob"; };
    // Which player's read goes out first is not assumed: exactly one of the two names must
    // survive, and the other row is taken as the invented one.
    EXPECT_EQ(std::count_if(page->begin(), page->end(), known), 1);
    const Row& madeUp = known((*page)[0]) ? (*page)[1] : (*page)[0];
    EXPECT_GE(madeUp.Level, 5);
    EXPECT_LE(madeUp.Level, 14);
    EXPECT_GT(madeUp.Kills, 0);
    EXPECT_TRUE(log().Contains("cannot read the public details of"));
}

TEST_F(RankingTest, ThePlaceInABracketEarnsOneClaimPerServerDay) {
    // The sample's first PvP bracket is [1, 1].
    Load(
        {{"RankingData_2.0", R"({"DayClaimedRewardPVP":")" + Day(-1) + R"(","DayClaimedRewardZombie":""})"}});
    EXPECT_FALSE(ranking()->isCanGetRankingRewardsPVP);  // no kills yet: no place
    MyKills(12);
    OtherPlayer("ann", 3);
    ASSERT_TRUE(Run([&](auto ok, auto fail) { ranking()->CheckCanGetRankingRewards(ok, fail); }).completed);
    EXPECT_EQ(ranking()->myRankingDataPVP.RankPosition, 1);
    EXPECT_EQ(ranking()->myRankingDataPVP.Kills, 12);
    EXPECT_EQ(ranking()->myRankingDataPVP.PlayerID, BackendManager::Instance()->backendID);
    EXPECT_TRUE(ranking()->isCanGetRankingRewardsPVP);
    EXPECT_FALSE(ranking()->IsClaimedReward(Ranking::RankingType::TotalKills));

    // The screen's claim.
    ranking()->dataOnServer.DayClaimedRewardPVP = Day(0);
    // The flag is cleared together with the stored day, as a claim would leave it. The next check
    // must then keep it false because the stored day equals today.
    ranking()->isCanGetRankingRewardsPVP = false;
    ASSERT_TRUE(Run([&](auto ok, auto fail) { ranking()->CheckCanGetRankingRewards(ok, fail); }).completed);
    EXPECT_FALSE(ranking()->isCanGetRankingRewardsPVP);
    EXPECT_TRUE(ranking()->IsClaimedReward(Ranking::RankingType::TotalKills));

    // The next server day it can be claimed again.
    now += std::chrono::hours(24);
    // The controllers' server time is moved along with the clock; the stored claim day now lies
    // one day back, so the reward opens again.
    StatsDataController::Instance()->serverTime = ServerNow();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { ranking()->CheckCanGetRankingRewards(ok, fail); }).completed);
    EXPECT_TRUE(ranking()->isCanGetRankingRewardsPVP);

    // Zombie: no score, never.
    EXPECT_FALSE(ranking()->isCanGetRankingRewardsZombie);
}

TEST_F(RankingTest, APlayerWithoutKillsNeverEarnsThePvPReward) {
    Load();
    MyKills(0);
    // Starting from true proves that the check actively clears the flag and does not merely leave
    // it at false.
    ranking()->isCanGetRankingRewardsPVP = true;  // a flag left from before
    ASSERT_TRUE(Run([&](auto ok, auto fail) { ranking()->CheckCanGetRankingRewards(ok, fail); }).completed);
    EXPECT_FALSE(ranking()->isCanGetRankingRewardsPVP);
}

}  // namespace
