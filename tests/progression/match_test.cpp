/*
 * Checks the match table: the defaults that hold without it, the contents of the sample table, and
 * lookups by ID in a small table of the test's own. The data is read-only for the player, so a
 * load needs title data from the login but stores no record. Tests that bring their own table must
 * set it before logging in.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "progression/MatchDataController.h"

namespace {

class MatchTest : public progressiontest::ProgressionTest {
protected:
    MatchDataController* match() { return MatchDataController::Instance(); }
};

TEST_F(MatchTest, WithoutTheTableTheDefaultsHold) {
    // Passing false logs in without fetching title data, so the load fails and the values below
    // are those that baseData was constructed with.
    ASSERT_TRUE(LoginAsGuest(false));
    EXPECT_TRUE(Run([&](auto ok, auto fail) { match()->GetAndSetData(ok, fail); }).failed);
    const auto& table = match()->baseData;
    EXPECT_TRUE(table.listMap.empty());
    EXPECT_TRUE(table.listGameMode.empty());
    EXPECT_EQ(table.MaxTime, 30);
    EXPECT_EQ(table.MaxPlayers, 10);
    EXPECT_EQ(table.InitAIAmount, (std::vector<int>{2, 5}));
    EXPECT_TRUE(table.AllowInitAIDruringMatch);
    EXPECT_EQ(table.PlayerRespawnTime, 5);
    EXPECT_EQ(table.ItemSpawnTime, (std::vector<int>{10, 20}));
    EXPECT_EQ(table.EnergyRequire, 5);
    EXPECT_EQ(table.bonusRewardsInMatchOver.TotalRewards, 5);
    EXPECT_EQ(table.bonusRewardsInMatchOver.MaxRewardCanPick, 1);
    EXPECT_TRUE(table.bonusRewardsInMatchOver.RandomPickRewards.ListRewardDetail.empty());
}

TEST_F(MatchTest, TheSampleTableListsRandomFirstAndMapsThatAreScenes) {
    Login();
    const size_t saves = Saves();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { match()->GetAndSetData(ok, fail); }).completed);
    EXPECT_EQ(Saves(), saves);  // no player record
    const auto& table = match()->baseData;
    // At least four entries means "Random" and three or more real maps.
    ASSERT_GE(table.listMap.size(), 4u);
    EXPECT_EQ(table.listMap[0]->ID, "Random");
    // The loop starts at 1 because "Random" is no scene. Searching backwards from position 0 can
    // match only at the start, which makes rfind a prefix test.
    for (size_t i = 1; i < table.listMap.size(); ++i) EXPECT_EQ(table.listMap[i]->ID.rfind("Map_", 0), 0u);
    ASSERT_EQ(table.listGameMode.size(), 3u);
    EXPECT_EQ(table.listGameMode[0]->ID, "Random");
    EXPECT_NE(match()->GetGameModeBaseDataByID("FreeKilling", false), nullptr);
    EXPECT_NE(match()->GetGameModeBaseDataByID("TeamDeathmatch", false), nullptr);
    const auto& card = table.bonusRewardsInMatchOver.RandomPickRewards;
    float rates = 0;
    for (const auto& detail : card.ListRewardDetail) rates += detail.RatePick;
    // The rates are percentages that must add up to 100; the comparison allows for float rounding
    // in the sum.
    EXPECT_FLOAT_EQ(rates, 100);
}

TEST_F(MatchTest, LookupsGiveTheFirstEntryOrAnIndependentCopy) {
    // The same ID is listed twice to show that the first entry wins. The table has no game modes,
    // so looking up "Random" below finds nothing.
    ASSERT_EQ(service().SetTitleData("MatchBaseData_2.0", R"({"listMap":[{"ID":"Map_City","Name":"City"},)"
                                                          R"({"ID":"Map_City","Name":"Second"}]})"),
              "");
    Login();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { match()->GetAndSetData(ok, fail); }).completed);
    EXPECT_EQ(match()->GetMapBaseDataByID("Map_City", false)->Name, "City");
    // IDs are matched with regard to case.
    EXPECT_EQ(match()->GetMapBaseDataByID("map_city", false), nullptr);
    EXPECT_EQ(match()->GetGameModeBaseDataByID("Random", false), nullptr);

    auto copy = match()->GetMapBaseDataByID("Map_City", true);
    copy->Name = "Changed";
    EXPECT_EQ(match()->GetMapBaseDataByID("Map_City", false)->Name, "City");
    EXPECT_EQ(match()->baseData.MaxTime, 30);  // keys the table lacks keep their defaults
}

}  // namespace
