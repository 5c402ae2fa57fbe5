// The zombie level table from the bundle "JSON" and the zombie design table from title data.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/backend/AssetBundleManager.h"
#include "progression/ProgressionTest.h"
#include "zombie/ZombieDataController.h"
#include "zombie/ZombieMatchDataController.h"

namespace {

using Mode = ZombieMatchDataController::DifficultMode;

// Loads two tables through their singletons: the level table from a bundle asset and the design
// table from the service's title data. Each load reports through a success or a failure callback,
// which Run turns into an Outcome, so a test first puts its text in place, then loads, then reads
// baseData or the lookups.
class ZombieDataTest : public progressiontest::ProgressionTest {
protected:
    ZombieMatchDataController* levels() { return ZombieMatchDataController::Instance(); }
    ZombieDataController* zombies() { return ZombieDataController::Instance(); }

    // The bundle "JSON" holds `text` as its level table (the app's own assets stand in for the bundle).
    void BundleHolds(const std::string& text) {
        // Must happen before LoadLevels; a test that loads without this helper gets the failure
        // callback.
        world().resources().RegisterText("ZombieMatchBaseData", text);
        AssetBundleManager::Instance()->useLocalAssets = true;
    }

    // The level table that the shipped bundle holds.
    static std::string ShippedTable() {
        // The directory is a macro supplied by the build, so the test reads the data in the source
        // tree. If the file cannot be opened, parse throws and the test fails.
        std::ifstream in(std::string(ARENA_SOURCE_DATA_DIR) + "/bundles/json.bundle");
        // The table is nested JSON inside the bundle file, and dump turns it back into the string
        // that BundleHolds takes.
        return nlohmann::json::parse(in)["assets"]["ZombieMatchBaseData"]["text"].dump();
    }

    progressiontest::Outcome LoadLevels() {
        return Run([&](auto ok, auto fail) { levels()->GetAndSetData(ok, fail); });
    }
};

TEST_F(ZombieDataTest, TheShippedLevelsHaveAMapThreeDifficultiesAndOnlyKnownZombies) {
    // The design table comes from title data, so this test logs in; the tests that load just the
    // level table do not.
    Login();
    BundleHolds(ShippedTable());
    ASSERT_TRUE(LoadLevels().completed);
    ASSERT_TRUE(Run([&](auto ok, auto fail) { zombies()->GetAndSetData(ok, fail); }).completed);
    ASSERT_TRUE(levels()->baseData);
    std::vector<std::string> ids;
    for (const auto& level : levels()->baseData->ListLevelData) {
        ids.push_back(level->LevelID);
        EXPECT_FALSE(level->MapID.empty()) << level->LevelID;
        ASSERT_EQ(level->ListDetailData.size(), 3u) << level->LevelID;
        // The three detail entries asserted above answer to these three modes.
        for (Mode mode : {Mode::Easy, Mode::Normal, Mode::Hard}) {
            const auto used = levels()->GetZombieIDAtLevel(level->LevelID, mode);
            EXPECT_FALSE(used.empty());
            // Ties the two tables together: an ID named in a wave but absent from the design table
            // would leave that wave with a zombie that has no record.
            for (const std::string& zombie : used)
                EXPECT_NE(zombies()->GetZombieDataByID(zombie, false), nullptr)
                    << level->LevelID << " " << zombie;
        }
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{"Zombie_Level_Forest", "Zombie_Level_City", "Zombie_Level_Desert"}));
}

TEST_F(ZombieDataTest, AMissingOrBadLevelTableEndsTheLoadWithOnFail) {
    EXPECT_TRUE(LoadLevels().failed);  // the bundle is not loaded
    EXPECT_FALSE(levels()->baseData);
    // Well-formed JSON of the wrong type, a number where a list belongs, has to fail too and leave
    // no partly filled table behind.
    BundleHolds(R"({"ListLevelData": 3})");
    EXPECT_TRUE(LoadLevels().failed);
    EXPECT_FALSE(levels()->baseData);

    // An almost empty table: the values read below are the defaults used for absent keys.
    BundleHolds(R"({"ListLevelData": [{"LevelID": "L", "ListDetailData": [{}]}]})");
    ASSERT_TRUE(LoadLevels().completed);
    const auto& table = *levels()->baseData;
    EXPECT_EQ(table.PlayerRespawnTime, 10);
    EXPECT_EQ(table.ItemSpawnTimes, (std::vector<int>{5, 10}));
    EXPECT_EQ(table.MaxPlayersInTeam, 5);
    EXPECT_EQ(table.ListLevelData[0]->LevelName, "The Demon Forest");
    EXPECT_EQ(table.ListLevelData[0]->ListDetailData[0].LimitTime, 300);
    EXPECT_EQ(table.ListLevelData[0]->ListDetailData[0].bonusRewardsWhenComplete.TotalRewards, 5);
    // A difficulty the level lacks, a level the table lacks, a difficulty without waves: no zombies.
    EXPECT_TRUE(levels()->GetZombieIDAtLevel("L", Mode::Hard).empty());
    // An unknown level gives an empty list and not an error, so callers can loop over the result
    // without a check.
    EXPECT_TRUE(levels()->GetZombieIDAtLevel("Other", Mode::Easy).empty());
    EXPECT_TRUE(levels()->GetZombieIDAtLevel("L", Mode::Easy).empty());
    // IDs are compared with case, so "l" does not find "L".
    EXPECT_EQ(levels()->GetLevelDataByLevelID("l"), nullptr);
}

TEST_F(ZombieDataTest, ZombieIdsAreListedOnceInOrderOfFirstUse) {
    // The first wave gives Z_02 and Z_01 and its second Z_02 is dropped; the next wave adds Z_03
    // and its Z_01 is dropped. The second level with the ID "L" has no details, so the result also
    // shows that the first match is used.
    BundleHolds(R"({"ListLevelData": [{"LevelID": "L", "ListDetailData": [{"ListZombieWave": [
        {"ListSequence": [{"ZombieID": "Z_02"}, {"ZombieID": "Z_01"}, {"ZombieID": "Z_02"}]},
        {"ListSequence": [{"ZombieID": "Z_03"}, {"ZombieID": "Z_01"}]}]}]},
        {"LevelID": "L", "ListDetailData": []}]})");
    ASSERT_TRUE(LoadLevels().completed);
    EXPECT_EQ(levels()->GetZombieIDAtLevel("L", Mode::Easy),
              (std::vector<std::string>{"Z_02", "Z_01", "Z_03"}));
}

TEST_F(ZombieDataTest, AMissingDesignTableFailsAndKeepsTheDefaults) {
    // ListZombieData is a number here, so the table is found but cannot be read as a list.
    ASSERT_EQ(service().SetTitleData("ZombieBaseData", R"({"ListZombieData": 1})"), "");
    Login();
    EXPECT_TRUE(Run([&](auto ok, auto fail) { zombies()->GetAndSetData(ok, fail); }).failed);
    // Unlike the level table, which stays null on failure, this baseData is a plain value whose
    // defaults can still be read.
    EXPECT_TRUE(zombies()->baseData.ListZombieData.empty());
    EXPECT_FLOAT_EQ(zombies()->baseData.PercentAmountByPlayerAmount, 50);
    EXPECT_EQ(zombies()->GetZombieDataWithLevel("Zombie_01", 3), nullptr);
}

TEST_F(ZombieDataTest, ARecordGrowsLinearlyWithItsLevel) {
    // CurrentHealth is set below the default maximum of 100, so the checks can tell a refilled
    // zombie from an unchanged one.
    ASSERT_EQ(service().SetTitleData("ZombieBaseData", R"({"ListZombieData": [
        {"ID": "Zombie_01", "CurrentHealth": 80}, {"ID": "Zombie_01", "Name": "Second"},
        {"ID": "Rich", "GoldDrop": [0, 1]}]})"),
              "");
    Login();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { zombies()->GetAndSetData(ok, fail); }).completed);
    const auto five = zombies()->GetZombieDataWithLevel("Zombie_01", 5);
    ASSERT_NE(five, nullptr);
    // Each level above the first adds 1 percent of the base value, so level 5 adds 4 percent: 100
    // becomes 104 and a damage of 10 becomes 10.4.
    EXPECT_FLOAT_EQ(five->MaxHealth, 104);
    // Current health is filled to the grown maximum; growing the stored 80 would give 83.2.
    EXPECT_FLOAT_EQ(five->CurrentHealth, 104);
    EXPECT_FLOAT_EQ(five->Damage, 10.4f);
    EXPECT_FLOAT_EQ(five->AttackSpeed, 72.8f);
    EXPECT_FLOAT_EQ(five->MaxAttackRange, 3);
    EXPECT_EQ(five->GoldDrop, (std::vector<int>{0, 5}));
    EXPECT_EQ(five->Name, "Zombie Common");  // the first of two records with one id
    // Levels 0 and 1 leave the record as stored, including its 80 of 100 health, so the refill
    // belongs to higher levels.
    for (int level : {0, 1}) {
        const auto same = zombies()->GetZombieDataWithLevel("Zombie_01", level);
        EXPECT_FLOAT_EQ(same->CurrentHealth, 80) << level;
        EXPECT_FLOAT_EQ(same->MaxHealth, 100) << level;
    }
    // Ten steps of 1 percent of the base give 11; compounding them would give about 11.05.
    EXPECT_FLOAT_EQ(zombies()->GetZombieDataWithLevel("Zombie_01", 11)->Damage, 11);

    const struct {
        float gold;
        int level;
        std::vector<int> drop;
    } golds[] = {{30, 2, {0, 1}}, {100, 3, {0, 3}}, {100, 2, {0, 2}}};
    // The rate is changed after the load and takes effect in the next call, so grown records are
    // worked out on request. Amounts are cut to whole coins: 30 percent on 1 gives 1.3 and drops
    // 1, while two steps of 100 percent give 3.
    for (const auto& c : golds) {
        zombies()->baseData.IncreaseValueEachLevel.Gold = c.gold;
        EXPECT_EQ(zombies()->GetZombieDataWithLevel("Rich", c.level)->GoldDrop, c.drop)
            << c.gold << " " << c.level;
    }

    EXPECT_EQ(zombies()->GetZombieDataByID("zombie_01", false), nullptr);
    EXPECT_EQ(zombies()->GetZombieDataByID("", false), nullptr);
    // Who owns the result: the levelled record and the lookup with true are copies, so the table
    // still shows 10 afterwards. The lookup with false returns the shared record, and a write
    // through it changes the table for later readers.
    zombies()->GetZombieDataWithLevel("Zombie_01", 4)->Damage = 1;
    zombies()->GetZombieDataByID("Zombie_01", true)->Damage = 2;
    EXPECT_FLOAT_EQ(zombies()->GetZombieDataByID("Zombie_01", false)->Damage, 10);
    zombies()->GetZombieDataByID("Zombie_01", false)->Damage = 3;
    EXPECT_FLOAT_EQ(zombies()->baseData.ListZombieData[0]->Damage, 3);
}

}  // namespace
