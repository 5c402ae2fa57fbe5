// Gemstones: stacks, slots, merges, the level rule, totals, chest rolls and the free chest.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CharacterTest.h"
#include "core/ui/ConfirmAlertDialog.h"

namespace {

using GemstoneType = GemstoneDataController::GemstoneType;
using Stack = GemstoneDataController::DataOnServer::Gemstone;

// Hold writes stacks straight into the record, and Quantity reads them back from there. The views
// such as listGemstoneOwns are built from the record by SetData, so a test that edits the record
// by hand has to call it before reading a view.
class GemstoneTest : public progressiontest::CharacterTest {
protected:
    void SetUp() override { LoadAll(); }

    // Builds the id as kind, level and slot, where slot -1 is the bag: level 1 of
    // Gemstone_Main_Damage in the bag becomes Gemstone_Main_Damage_1_-1. It appends without
    // looking for a stack of the same id; joining stacks is the work of AddGemstone and
    // UpgradeGemstone.
    void Hold(const std::string& baseID, int level, int quantity, int slot = -1) {
        gemstones()->dataOnServer.ListGemstone.push_back(
            {baseID + "_" + std::to_string(level) + "_" + std::to_string(slot), baseID, level, quantity,
             slot});
        gemstones()->SetData();
    }
    // The quantity of a stored stack; 0 when there is none.
    int Quantity(const std::string& id) {
        // Asks the record and not the views, so a stack that has no view would be found as well.
        const Stack* stack = gemstones()->GetGemstoneDataOnServer(id);
        return stack ? stack->Quantity : 0;
    }
    std::shared_ptr<GemstoneDataController::GemstoneChestData> Chest(const std::string& id) {
        return gemstones()->GetGemstoneChestData(id);
    }
};

TEST_F(GemstoneTest, FirstPlaySavesNothingAndEveryChestStartsFree) {
    // Unlike energy and guns, gemstones write no starting record; the key stays absent until
    // something changes.
    EXPECT_EQ(Stored("GemstoneData"), std::nullopt);
    EXPECT_TRUE(gemstones()->listGemstoneOwns.empty());
    EXPECT_EQ(gemstones()->baseData.ListGemstone.size(), 16u);
    ASSERT_EQ(gemstones()->listGemstoneChest.size(), 3u);
    EXPECT_EQ(Chest("GemstoneChest_01")->TimeRemainingToFreeOpen, 0);
    EXPECT_TRUE(gemstones()->IsCanOpenAnyGemstoneChest());
    // Long enough for one tick, which takes the count from 0 to -1. Both values mean that the
    // chest can be opened.
    RunFor(1.05f);
    EXPECT_EQ(Chest("GemstoneChest_01")->TimeRemainingToFreeOpen, -1);
    EXPECT_TRUE(gemstones()->IsCanOpenAnyGemstoneChest());
    EXPECT_EQ(gemstones()->GetTotalScore(), 0);
}

TEST_F(GemstoneTest, AddedGemstonesStackInTheBag) {
    Hold("Gemstone_Main_Damage", 1, 3);
    gemstones()->AddGemstone("Gemstone_Main_Damage_1_-1", 2);
    EXPECT_EQ(Quantity("Gemstone_Main_Damage_1_-1"), 5);

    // A reward naming a slot still goes to the bag, under the bag's id.
    gemstones()->AddGemstone("Gemstone_ExtraBase_Armor_2_3", 1);
    EXPECT_EQ(Quantity("Gemstone_ExtraBase_Armor_2_3"), 0);
    const Stack* armor = gemstones()->GetGemstoneDataOnServer("Gemstone_ExtraBase_Armor_2_-1");
    ASSERT_TRUE(armor);
    EXPECT_EQ(armor->BaseID, "Gemstone_ExtraBase_Armor");
    EXPECT_EQ(armor->Level, 2);
    EXPECT_EQ(armor->Slot, -1);
    // This add finds the bag stack and raises it in place, which is why the pointer taken earlier
    // sees 2. After an add that makes a new stack the pointer could dangle, because a growing list
    // may move its elements.
    gemstones()->AddGemstone("Gemstone_ExtraBase_Armor_2_-1", 1);
    EXPECT_EQ(armor->Quantity, 2);

    const size_t stacks = gemstones()->dataOnServer.ListGemstone.size();
    // The first id has too few parts and the second has no number for its level. A refused id is
    // logged and adds no stack.
    for (const char* bad : {"Gemstone_Main", "Gemstone_Main_Damage_x_-1", ""})
        gemstones()->AddGemstone(bad, 1);
    EXPECT_EQ(gemstones()->dataOnServer.ListGemstone.size(), stacks);
    EXPECT_TRUE(log().Contains("is no gemstone id"));
    // AddGemstone returns before its save is done, so the stored text is read only after some
    // frames.
    RunFor(0.3f);
    EXPECT_NE(Stored("GemstoneData")->find("Gemstone_ExtraBase_Armor_2_-1"), std::string::npos);
}

TEST_F(GemstoneTest, SlottingTakesOneFromTheBagAndRemovingPutsItBack) {
    Hold("Gemstone_Main_Health", 1, 3);
    Hold("Gemstone_Main_Dodge", 2, 1);
    // Slotting splits a stack: of three Health gemstones two stay in the bag and one gets an entry
    // of its own whose id ends in the slot number.
    gemstones()->SetGemstoneToSlot(*gemstones()->GetGemstoneData("Gemstone_Main_Health_1_-1"), 1);
    gemstones()->SetGemstoneToSlot(*gemstones()->GetGemstoneData("Gemstone_Main_Dodge_2_-1"), 2);
    EXPECT_EQ(Quantity("Gemstone_Main_Health_1_-1"), 2);
    EXPECT_EQ(Quantity("Gemstone_Main_Health_1_1"), 1);
    // The only Dodge gemstone was moved, so its bag entry is gone and not kept with a quantity of
    // 0.
    EXPECT_EQ(gemstones()->GetGemstoneDataOnServer("Gemstone_Main_Dodge_2_-1"), nullptr);
    EXPECT_EQ(gemstones()->listGemstoneSet.size(), 2u);
    // The 3 matches the levels of the two slotted gemstones, 1 + 2. The two Health gemstones still
    // in the bag are not in it.
    EXPECT_EQ(gemstones()->GetTotalScore(), 3);
    // Counts stacks, not pieces: the bag holds two Health gemstones in one stack.
    EXPECT_EQ(gemstones()->GetListGemstoneNotSetByType(GemstoneType::Main).size(), 1u);
    EXPECT_TRUE(gemstones()->GetListGemstoneNotSetByType(GemstoneType::ExtraBase).empty());

    // Back to a bag that holds the kind and level: merged; otherwise the gemstone becomes the bag stack.
    gemstones()->RemoveGemstoneFromSlot("Gemstone_Main_Health_1_1");
    EXPECT_EQ(Quantity("Gemstone_Main_Health_1_-1"), 3);
    EXPECT_EQ(gemstones()->GetGemstoneDataOnServer("Gemstone_Main_Health_1_1"), nullptr);
    // No Dodge stack is left in the bag, so the slotted entry itself turns into one. Its id has to
    // change along with its slot, or later adds would not find it.
    gemstones()->RemoveGemstoneFromSlot("Gemstone_Main_Dodge_2_2");
    const Stack* dodge = gemstones()->GetGemstoneDataOnServer("Gemstone_Main_Dodge_2_-1");
    ASSERT_TRUE(dodge);
    EXPECT_EQ(dodge->Slot, -1);
    EXPECT_TRUE(gemstones()->listGemstoneSet.empty());
    gemstones()->RemoveGemstoneFromSlot("Gemstone_Main_Dodge_2_9");  // nothing there: nothing happens
    EXPECT_EQ(gemstones()->dataOnServer.ListGemstone.size(), 2u);
}

TEST_F(GemstoneTest, AMergeTakesLevelTimesTheStepPlusOne) {
    struct Case {
        int level;
        int held;
        bool merged;
        int left;
    };
    // The price is level * step + 1, with a step of 1 here. Level 1 costs 2, so five held leave 3.
    // Level 3 costs 4, so three held are one short and stay. Level 12 costs 13.
    const Case cases[] = {
        {1, 2, true, 0},  {1, 1, false, 1},  {1, 5, true, 3},
        {3, 3, false, 3}, {12, 13, true, 0},  // past the design's highest level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " x" + std::to_string(c.held));
        // Hold only appends, so a stack left from the case before would distort this one, above
        // all the question whether any gemstone can be upgraded.
        gemstones()->dataOnServer.ListGemstone.clear();
        Hold("Gemstone_ExtraAttack_Critical", c.level, c.held);
        const std::string id = "Gemstone_ExtraAttack_Critical_" + std::to_string(c.level) + "_-1";
        EXPECT_EQ(gemstones()->GetGemstoneData(id)->PriceForNextUpgrade, c.level + 1);
        const std::string next = "Gemstone_ExtraAttack_Critical_" + std::to_string(c.level + 1) + "_-1";
        // Has to be asked before the upgrade, which spends the pieces it depends on.
        EXPECT_EQ(gemstones()->IsCanUpgradeAnyGemstone(), c.merged);
        // A merge returns the id of the resulting stack, and a refused one returns an empty id and
        // takes nothing.
        EXPECT_EQ(gemstones()->UpgradeGemstone(id), c.merged ? next : "");
        EXPECT_EQ(Quantity(id), c.left);
        EXPECT_EQ(Quantity(next), c.merged ? 1 : 0);
    }
    Hold("Gemstone_ExtraAttack_Critical", 13, 1);
    // Thirteen pieces of level 12 are the exact price. The result joins the level 13 stack already
    // in the bag and raises it from 1 to 2.
    gemstones()->dataOnServer.ListGemstone.push_back(
        {"Gemstone_ExtraAttack_Critical_12_-1", "Gemstone_ExtraAttack_Critical", 12, 13, -1});
    gemstones()->SetData();
    gemstones()->UpgradeGemstone("Gemstone_ExtraAttack_Critical_12_-1");
    EXPECT_EQ(Quantity("Gemstone_ExtraAttack_Critical_13_-1"), 2);
}

TEST_F(GemstoneTest, TheLevelRuleGrowsByPercentOrByAmount) {
    GemstoneDataController::BaseData::Gemstone kind;
    kind.Value = 10;
    kind.IncreaseValue = 10;
    kind.IsPercentIncreaseValue = true;
    // By percent the growth compounds and already applies at level 1: 10 * 1.1 = 11, then 11 * 1.1
    // = 12.1.
    EXPECT_FLOAT_EQ(GemstoneDataController::ValueAtLevel(kind, 1), 11);
    EXPECT_FLOAT_EQ(GemstoneDataController::ValueAtLevel(kind, 2), 12.1f);
    kind.IsPercentIncreaseValue = false;
    // By amount, level 1 is the plain Value, and level 2 adds one IncreaseValue: 10 + 10 = 20.
    EXPECT_FLOAT_EQ(GemstoneDataController::ValueAtLevel(kind, 1), 10);
    EXPECT_FLOAT_EQ(GemstoneDataController::ValueAtLevel(kind, 2), 20);
    kind.IncreasePriceForUpgrade = 3;
    // Two levels times a step of 3, plus one.
    EXPECT_EQ(GemstoneDataController::PriceForUpgradeAtLevel(kind, 2), 7);
}

TEST_F(GemstoneTest, SlottedGemstonesRaiseTheWeaponsAndTheCharacter) {
    const auto gun = guns()->GetGunDataByID("Gun_01", false);
    // These numbers are copied before any gemstone is slotted. They are the baseline for the
    // comparison with the rebuilt gun.
    const float base = gun->Damage.Base;
    const float final = gun->Damage.Final;
    const float critical = gun->Critical.Final;
    Hold("Gemstone_Main_Damage", 1, 1, 1);      // worth 2: +2 % damage
    Hold("Gemstone_Main_Critical", 1, 1, 2);    // worth 2: +2 critical
    Hold("Gemstone_ExtraBase_Dodge", 3, 1, 3);  // worth 2: +2 dodge
    // The three slotted gemstones are summed by stat, and a stat that none of them raises stays 0.
    const auto& totals = gemstones()->totalValuesGet;
    EXPECT_EQ(totals.Damage, 2);
    EXPECT_EQ(totals.Critical, 2);
    EXPECT_EQ(totals.Dodge, 2);
    EXPECT_EQ(totals.Health, 0);
    // Fetched again because the pointer above may still lead to the view from before the rebuild.
    const auto rebuilt = guns()->GetGunDataByID("Gun_01", false);
    // The percentage is taken from Base and added to Final, so it does not compound with other
    // bonuses. Critical differs: its 2 is added as it stands.
    EXPECT_FLOAT_EQ(rebuilt->Damage.Final, final + base * 0.02f);
    EXPECT_FLOAT_EQ(rebuilt->Critical.Final, critical + 2);
    EXPECT_EQ(current().Dodge, 4);
}

TEST_F(GemstoneTest, AChestRollsAGemstoneOfItsTypesStatsAndLevels) {
    // A fixed seed makes the 200 rolls repeatable. Without it the check that each type turned up
    // could fail by chance.
    world().random().Seed(3);
    const std::set<std::string> attack{"Damage", "AttackSpeed", "Accuracy", "Critical"};
    const std::set<std::string> base{"Health", "Armor", "MoveSpeed", "Dodge"};
    std::set<std::string> types;
    for (int i = 0; i < 200; ++i) {
        const auto rolls = gemstones()->GetGemstoneFromChest("GemstoneChest_01");
        ASSERT_EQ(rolls.size(), 1u);
        EXPECT_EQ(rolls[0].Quantity, 1);
        const std::string& id = rolls[0].RewardID;
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            // Cuts the id at its underscores, so Gemstone_Main_Damage_2_-1 gives five parts. For
            // the last part find returns npos; the length npos - start is then larger than what is
            // left, substr stops at the end, and the loop breaks.
            const size_t end = id.find('_', start);
            parts.push_back(id.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // An ASSERT, because the lines below index up to parts[4].
        ASSERT_EQ(parts.size(), 5u) << id;
        EXPECT_EQ(parts[0], "Gemstone");
        EXPECT_EQ(parts[4], "-1");
        const int level = std::stoi(parts[3]);
        EXPECT_TRUE(level >= 1 && level <= 3) << id;
        // The two Extra types are limited to their own group of stats. Main is not, so for it only
        // the lookup in the design table further down checks the stat.
        if (parts[1] == "ExtraAttack") {
            EXPECT_TRUE(attack.count(parts[2])) << id;
        }
        if (parts[1] == "ExtraBase") {
            EXPECT_TRUE(base.count(parts[2])) << id;
        }
        EXPECT_NE(gemstones()->GetGemstoneBaseData(parts[0] + "_" + parts[1] + "_" + parts[2]), nullptr)
            << id;
        types.insert(parts[1]);
    }
    EXPECT_EQ(types, (std::set<std::string>{"Main", "ExtraBase", "ExtraAttack"}));
    EXPECT_TRUE(gemstones()->GetGemstoneFromChest("GemstoneChest_99").empty());

    // A roll is added as a bag stack.
    const auto roll = gemstones()->GetGemstoneFromChest("GemstoneChest_03");
    // A rolled id ends in -1 and so already names a bag stack; it can be handed to AddGemstone
    // unchanged. The bag was empty, so the stack holds exactly the rolled quantity.
    gemstones()->AddGemstone(roll[0].RewardID, roll[0].Quantity);
    EXPECT_EQ(Quantity(roll[0].RewardID), roll[0].Quantity);

    // Through the random-reward roll, a chest id comes out as a gemstone.
    RewardDataController::RandomRewardData table;
    // The second argument of GetRandomRewards picks the entry of this list: index 0 asks for two
    // rewards, while -1 picks none and gives an empty result.
    table.NumberOfRewards = {2};
    table.ListRewardDetail.push_back({"GemstoneChest_02", 100, {1}});
    const auto rewards = RewardDataController::GetRandomRewards(table, 0);
    ASSERT_EQ(rewards.size(), 2u);
    // A match at position 0 means that the id starts with this text. The underscore matters:
    // GemstoneChest_02 has a C in that place, so an unconverted chest id would fail.
    EXPECT_EQ(rewards[0].RewardID.rfind("Gemstone_", 0), 0u);
    EXPECT_TRUE(RewardDataController::GetRandomRewards(table, -1).empty());
}

TEST_F(GemstoneTest, AFreeOpeningStartsTheChestsNextPeriod) {
    gemstones()->SetDateTimeToOpenGemstoneChestFree("GemstoneChest_01");
    RunFor(0.3f);
    ASSERT_EQ(gemstones()->dataOnServer.ListDateTimeToOpenGemstoneChestFree.size(), 1u);
    EXPECT_EQ(gemstones()->dataOnServer.ListDateTimeToOpenGemstoneChestFree[0].DateTimeToOpenFree,
              DeadlineIn(3600));
    EXPECT_EQ(Chest("GemstoneChest_01")->TimeRemainingToFreeOpen, 3600);
    RunFor(1.0f);
    EXPECT_EQ(Chest("GemstoneChest_01")->TimeRemainingToFreeOpen, 3599);
    // The first chest is waiting now, but the second is still free, and one is enough.
    EXPECT_TRUE(gemstones()->IsCanOpenAnyGemstoneChest());

    // Once the second waits too, only the chest that is never free is left: no chest counts as free.
    gemstones()->SetDateTimeToOpenGemstoneChestFree("GemstoneChest_02");
    RunFor(0.3f);
    EXPECT_FALSE(gemstones()->IsCanOpenAnyGemstoneChest());
    // Opening the first chest again replaces its moment, so the list stays at two entries.
    gemstones()->SetDateTimeToOpenGemstoneChestFree("GemstoneChest_01");
    RunFor(0.3f);
    EXPECT_EQ(gemstones()->dataOnServer.ListDateTimeToOpenGemstoneChestFree.size(), 2u);
    EXPECT_TRUE(log().Contains("SetDateTimeToOpenGemstoneChestFree 2: GemstoneChest_01"));
}

TEST_F(GemstoneTest, AStackOfAnUnknownKindIsKeptButNotShownAndAFailedSaveAlerts) {
    // One stack of a kind the design table lacks, and one known gemstone in slot 4.
    WriteStored(
        {{"GemstoneData",
          R"({"ListGemstone":[{"ID":"Gemstone_Main_Luck_1_-1","BaseID":"Gemstone_Main_Luck","Level":1,)"
          R"("Quantity":2,"Slot":-1},{"ID":"Gemstone_Main_Armor_1_4","BaseID":"Gemstone_Main_Armor",)"
          R"("Level":1,"Quantity":1,"Slot":4}],"ListDateTimeToOpenGemstoneChestFree":[]})"}});
    // The store was changed behind the client's back, so the records must be fetched again before
    // the controller can load them.
    FetchAllAgain();
    ASSERT_TRUE(LoadOne<GemstoneDataController>(*this).completed);
    // The unknown kind stays in the record, where a later save keeps it for the player, but it
    // gets no view and adds nothing to the totals.
    EXPECT_EQ(gemstones()->dataOnServer.ListGemstone.size(), 2u);
    ASSERT_EQ(gemstones()->listGemstoneOwns.size(), 1u);
    EXPECT_EQ(gemstones()->listGemstoneSet.size(), 1u);
    // The slotted Armor gemstone alone makes the difference: 200 * 1.02 = 204.
    EXPECT_EQ(current().Armor, 204);  // rebuilt: +2 %

    client().SetFault("UpdateUserData", backend::Client::Fault::Fail());
    gemstones()->AddGemstone("Gemstone_Main_Damage_1_-1", 1);
    // AddGemstone takes no completions, so a failed save cannot be reported to the caller and
    // shows as a dialog instead.
    ASSERT_TRUE(RunUntil([&] { return world().FindObjectOfType<ConfirmAlertDialog>() != nullptr; }));
    EXPECT_EQ(Quantity("Gemstone_Main_Damage_1_-1"), 1);  // nothing rolled back
}

}  // namespace
