// The computed character: first play, the bonus order, abilities, buff items in a match, the power-up,
// levels and points, and the stored record.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CharacterTest.h"
#include "core/ui/ConfirmAlertDialog.h"

namespace {

using progressiontest::Outcome;
using UpgradeableTypes = CharacterDataController::UpgradeableTypes;
using WeaponTypes = GameContrants::WeaponTypes;

// Compared with the stored text character for character, so the order of the fields and the
// absence of spaces are part of what is expected.
constexpr const char* kFirstPlay =
    R"({"Level":1,"EXP":0,"Points":0,"UpgradedHealth":0,"UpgradedMoveSpeed":0,"UpgradedArmor":0,)"
    R"("UpgradedDodge":0,"DefaultWeapon":0})";

// Serves both as the record a test starts from and as the exact text expected after a save, so it
// must keep the same field order as kFirstPlay.
std::string Record(int level, int exp, int points = 0) {
    return R"({"Level":)" + std::to_string(level) + R"(,"EXP":)" + std::to_string(exp) + R"(,"Points":)" +
           std::to_string(points) +
           R"(,"UpgradedHealth":0,"UpgradedMoveSpeed":0,"UpgradedArmor":0,)"
           R"("UpgradedDodge":0,"DefaultWeapon":0})";
}

// The helpers change what the character is computed from, a design row or a stored gemstone, and
// recompute nothing. A test has to call SetData afterwards, or its checks read the character as it
// was before.
class CharacterDataTest : public progressiontest::CharacterTest {
protected:
    // A design row's ability with its parameters.
    template <class Row>
    static void SetAbility(const Row& row, const std::string& ability, std::vector<float> parameters) {
        ASSERT_TRUE(row);
        row->Ability = ability;
        // The row is the controller's own, so the change is seen by the next SetData. It gets a
        // new vector instead of a write through the old pointer, which may be null.
        row->OtherParameters = std::make_shared<std::vector<float>>(std::move(parameters));
    }

    void Slot(const std::string& baseID, int level, int slot) {
        // The entry's ID joins base, level and slot: Gemstone_Main_Dodge at level 2 in slot 1
        // becomes Gemstone_Main_Dodge_2_1.
        gemstones()->dataOnServer.ListGemstone.push_back(
            {baseID + "_" + std::to_string(level) + "_" + std::to_string(slot), baseID, level, 1, slot});
    }
};

TEST_F(CharacterDataTest, FirstPlaySavesTheDefaultsAndComputesTheBaseCharacter) {
    LoadAll();
    EXPECT_EQ(Stored("Character"), kFirstPlay);
    EXPECT_TRUE(character()->isSetData);
    const auto& c = current();
    EXPECT_EQ(c.MaxHealth, 200);
    EXPECT_EQ(c.CurrentHealth, 200);
    EXPECT_EQ(c.Armor, 200);
    EXPECT_EQ(c.Dodge, 2);
    EXPECT_EQ(c.MoveSpeed, 7);
    EXPECT_EQ(c.MaxEXP, 100);
    EXPECT_EQ(c.CurrentEnergy, 0);
    EXPECT_EQ(c.MaxEnergyToPowerUp, 100);
    EXPECT_EQ(c.CharacterSkinID, "CharacterSkin_01");
    EXPECT_EQ(c.EquippedGunID, "Gun_01");
    EXPECT_EQ(c.EquippedSecondWeaponID, "Sword_01");
    EXPECT_EQ(c.DefaultWeapon, WeaponTypes::Gun);

    // The in-match record: the same values; the buff items and counts shared, the items a copy.
    EXPECT_EQ(inMatch().MaxHealth, 200);
    EXPECT_EQ(inMatch().CurrentHealth, 200);
    EXPECT_EQ(inMatch().Team, 1);
    EXPECT_EQ(inMatch().BuffItemsUsing, items()->listBuffItemUsing);
    EXPECT_EQ(inMatch().Stats, StatsDataController::Instance()->statsInMatch);
    ASSERT_TRUE(inMatch().ItemsHaving);
    EXPECT_NE(inMatch().ItemsHaving, items()->listItem);
    ASSERT_EQ(inMatch().ItemsHaving->size(), items()->listItem->size());
    ASSERT_FALSE(inMatch().ItemsHaving->empty());
    // A new list holding the same pointers would still let the match change the player's own
    // items. The elements must differ too, while their IDs agree.
    EXPECT_NE(inMatch().ItemsHaving->front(), items()->listItem->front());
    EXPECT_EQ(inMatch().ItemsHaving->front()->ID, items()->listItem->front()->ID);

    // The in-match record goes to the other players whole and comes back the same.
    const auto bytes = Master::ObjectToByteArray(inMatch());
    // Lists held by pointer travel by content: the empty buff list comes back as an empty list,
    // not as null, and can be read at once.
    const auto back = Master::ByteArrayToObject<CharacterDataController::CharacterDataInMatch>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->MaxHealth, 200);
    EXPECT_EQ(back->BuffItemsUsing->size(), 0u);
    EXPECT_EQ(back->ItemsHaving->size(), items()->listItem->size());
}

TEST_F(CharacterDataTest, AFailedFirstSaveAlertsAndEndsTheLoad) {
    // The character is loaded separately by LoadOne, so that the fault is in place before its
    // first save.
    LoadAll({}, false);
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail());
    EXPECT_TRUE(LoadOne<CharacterDataController>(*this).failed);
    EXPECT_FALSE(character()->isSetData);
    EXPECT_NE(world().FindObjectOfType<ConfirmAlertDialog>(), nullptr);
}

TEST_F(CharacterDataTest, AStoredLevelOfZeroIsReadAsOne) {
    LoadAll({{"Character", Record(0, 30)}});
    EXPECT_EQ(character()->dataOnServer.Level, 1);
    EXPECT_EQ(current().Level, 1);
    EXPECT_EQ(current().CurrentEXP, 30);
    EXPECT_EQ(Stored("Character"), Record(0, 30));  // rewritten only by the next save
}

TEST_F(CharacterDataTest, GunAbilitiesNeedTheirMarkSecondWeaponAbilitiesDoNot) {
    LoadAll();
    struct Case {
        bool onGun;
        std::string ability;
        float health;
        float moveSpeed;
    };
    // The parameters are percents, taken in the order of the comma-separated parts: 200 × 1.1 =
    // 220 and 7 × 1.1 = 7.7.
    const Case cases[] = {
        {true, "Health [BonusValue], Move Speed [BonusValue]", 220, 7.7f},
        {true, "Health, Move Speed", 200, 7},
        {false, "Health, Move Speed", 220, 7.7f},
        {false, "None", 200, 7},
        // A part that names two stats raises both with its parameter.
        {true, "Health and move speed [BonusValue], Armor", 220, 7.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        // The other weapon is set to None in each case, which leaves a single source for the
        // bonus. It also clears what the previous case wrote, since the rows live on between
        // cases.
        SetAbility(guns()->GetBaseDataByID("Gun_01", false), c.onGun ? c.ability : "None", {10, 10});
        SetAbility(secondWeapons()->GetBaseDataByID("Sword_01", false), c.onGun ? "None" : c.ability,
                   {10, 10});
        character()->SetData(true);
        EXPECT_EQ(current().MaxHealth, c.health);
        EXPECT_EQ(current().MoveSpeed, c.moveSpeed);
    }
    // The last case is the one that names armor. That part carries no mark of its own, yet the
    // second parameter raises it, 200 × 1.1 = 220: the mark in the first part of a gun's ability
    // serves the second part too.
    EXPECT_EQ(current().Armor, 220);
}

TEST_F(CharacterDataTest, MissingParametersAndUnknownRowsGiveNoBonus) {
    LoadAll();
    // One parameter for two parts: health takes the 10, armor finds none left, keeps its 200 and
    // leaves a line in the log.
    SetAbility(guns()->GetBaseDataByID("Gun_01", false), "Health [BonusValue], Armor [BonusValue]", {10});
    character()->SetData(true);
    EXPECT_EQ(current().MaxHealth, 220);
    EXPECT_EQ(current().Armor, 200);
    EXPECT_TRUE(log().Contains("has 1 parameters for more parts"));

    // The ability text still names both stats here; a null parameter list counts as no bonus.
    guns()->GetBaseDataByID("Gun_01", false)->OtherParameters = nullptr;
    character()->SetData(true);
    EXPECT_EQ(current().MaxHealth, 200);

    // Ids without a design row are kept in the computed character as they are and add nothing to
    // its stats.
    guns()->dataOnServer.EquippedGunID = "Gun_99";
    secondWeapons()->dataOnServer.EquippedSecondWeaponID = "Sword_99";
    skins()->dataOnServer.UsedCharacterSkinID = "CharacterSkin_99";
    character()->SetData(true);
    EXPECT_EQ(current().MaxHealth, 200);
    EXPECT_EQ(current().EquippedGunID, "Gun_99");
}

TEST_F(CharacterDataTest, BonusesCompoundInTheOrderSkinGunSecondWeaponGemstones) {
    LoadAll();
    const auto skin = skins()->GetDataByID("CharacterSkin_01", false);
    skin->BonusDodge = 50;
    skin->BonusHeatlh = 10;
    SetAbility(guns()->GetBaseDataByID("Gun_01", false), "Dodge [BonusValue]", {100});
    SetAbility(secondWeapons()->GetBaseDataByID("Sword_01", false), "Dodge", {50});
    // Level-2 main gemstones of the sample table are worth 3: dodge adds 3, health adds 3 percent.
    Slot("Gemstone_Main_Dodge", 2, 1);
    Slot("Gemstone_Main_Health", 2, 2);
    gemstones()->SetData();  // rebuilds the character, which is set up
    EXPECT_EQ(gemstones()->totalValuesGet.Dodge, 3);
    // Percent bonuses give the same product in any order, so the flat gemstone dodge is what shows
    // its place at the end. Added first, it would give (2 + 3) × 4.5 = 22.5.
    EXPECT_EQ(current().Dodge, 12);                // 2 × 1.5 × 2 × 1.5 + 3
    EXPECT_FLOAT_EQ(current().MaxHealth, 226.6f);  // 200 × 1.1 × 1.03
    EXPECT_EQ(current().Armor, 200);
}

TEST_F(CharacterDataTest, BuffItemsRaiseTheFighterAndAWeaponSwitchKeepsItsState) {
    LoadAll();
    items()->AddBuffItem("BuffItem_Health", 1, false, nullptr, nullptr);
    ASSERT_TRUE(Run([&](auto ok, auto fail) { items()->UseItem("BuffItem_Health", ok, fail); }).completed);
    EXPECT_EQ(current().MaxHealth, 200);  // buff items count in the match only
    EXPECT_EQ(inMatch().MaxHealth, 220);
    EXPECT_EQ(inMatch().CurrentHealth, 220);

    // Kept to check after the switch that the record still holds the same list object, not an
    // equal copy.
    const auto buffs = inMatch().BuffItemsUsing;
    // Values that a rebuild from scratch would not give, so that the checks below can tell kept
    // state from fresh state.
    inMatch().CurrentHealth = 50;
    inMatch().CurrentEnergy = 40;
    EXPECT_EQ(character()->ChangeDefaultWeapon(false, false), WeaponTypes::SecondWeapon);
    EXPECT_EQ(inMatch().CurrentHealth, 50);
    EXPECT_EQ(inMatch().MaxHealth, 220);
    // Energy is the exception: health stays at 50 across the switch, but the 40 energy is dropped.
    EXPECT_EQ(inMatch().CurrentEnergy, 0);
    EXPECT_EQ(inMatch().DefaultWeapon, WeaponTypes::SecondWeapon);
    EXPECT_EQ(inMatch().BuffItemsUsing, buffs);
    character()->SetData(true);
    // SetData(true), unlike the switch, fills health up to the maximum again: 50 becomes 220.
    EXPECT_EQ(inMatch().CurrentHealth, 220);

    ASSERT_TRUE(Run([&](auto ok, auto fail) { items()->UnUseItem("BuffItem_Health", ok, fail); }).completed);
    EXPECT_EQ(inMatch().MaxHealth, 200);

    // A buff item naming two stats raises only the first of health, armor, move speed and dodge.
    auto both = std::make_shared<ItemDataController::ItemBaseData>();
    both->ID = "BuffItem_HealthArmor";
    both->Parameters = std::make_shared<std::vector<float>>(std::vector<float>{10});
    items()->baseData.listBuffItem.push_back(both);
    items()->dataOnServer.listBuffItem.push_back({"BuffItem_HealthArmor", 1, true});
    // The item controller goes first: its SetData takes up the new stored buff item, and the
    // character then computes its match record from the buff items in use. The other way round,
    // the character would be built without the new one.
    items()->SetData();
    character()->SetData(true);
    EXPECT_EQ(inMatch().MaxHealth, 220);
    EXPECT_EQ(inMatch().Armor, 200);

    // The start of a match empties the items; the fighter's copy follows.
    items()->AddItem("Item_Health", 2, false, nullptr, nullptr);
    // The fighter holds copies of the items, so an added item shows in its record after a rebuild.
    character()->SetData(true);
    EXPECT_EQ(inMatch().ItemsHaving->front()->Quantity, 2);
    items()->ResetItem();
    // No SetData stands between the reset and this check: ResetItem itself brings the fighter's
    // copy up to date.
    EXPECT_EQ(inMatch().ItemsHaving->front()->Quantity, 0);

    // The own fighter points the item controller at its record's copy: pickups and buttons share one list.
    const auto held = inMatch().ItemsHaving;
    // From here both sides hold one list, so AddItem shows in the fighter's record with no
    // rebuild: 0 + 1 = 1.
    items()->listItem = held;
    items()->AddItem("Item_Health", 1, false, nullptr, nullptr);
    EXPECT_EQ(held->front()->Quantity, 1);
    EXPECT_EQ(items()->GetItemDataByID("Item_Health", false), held->front());
}

TEST_F(CharacterDataTest, APowerUpRaisesACopyByTheDesignPercent) {
    LoadAll();
    // -1 asks for the percent of the design data, here 40: 200 × 1.4 = 280 and 7 × 1.4 = 9.8. Any
    // other percent is passed in directly, as the 10 further down, which gives 220.
    const auto up = character()->GetDataPowerUp(inMatch(), -1);
    EXPECT_EQ(up->MaxHealth, 280);
    EXPECT_EQ(up->CurrentHealth, 280);
    EXPECT_EQ(up->Armor, 280);
    EXPECT_FLOAT_EQ(up->MoveSpeed, 9.8f);
    EXPECT_FLOAT_EQ(up->Dodge, 2.8f);
    EXPECT_NE(up->Stats, inMatch().Stats);
    // The source record must stay as it was, since the fighter needs its plain values when the
    // power-up ends.
    EXPECT_EQ(inMatch().MaxHealth, 200);
    EXPECT_EQ(character()->GetDataPowerUp(inMatch(), 10)->MaxHealth, 220);

    // The weapons' power-up reads the character's percent.
    character()->baseData.IncreasePercentPowerUp = 50;
    const auto gun = guns()->GetGunDataByID("Gun_01", false);
    // The percent is read at the time of the call, so the new 50 counts without a rebuild.
    EXPECT_FLOAT_EQ(guns()->GetDataPowerUp(gun, -1)->Damage.Final, gun->Damage.Final * 1.5f);
}

TEST_F(CharacterDataTest, EquippingAWeaponRebuildsTheCharacter) {
    LoadAll();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { guns()->EquipGun("Gun_02", ok, fail); }).completed);
    // The test calls no SetData; equipping does the rebuild before it reports success.
    EXPECT_EQ(current().EquippedGunID, "Gun_02");
    ASSERT_TRUE(
        Run([&](auto ok, auto fail) { secondWeapons()->EquipSecondWeapon("Axe_01", ok, fail); }).completed);
    EXPECT_EQ(inMatch().EquippedSecondWeaponID, "Axe_01");
}

TEST_F(CharacterDataTest, TheEXPOfEachLevelGrowsByTwentyPercent) {
    LoadAll();
    std::vector<int> needs;
    for (int level = 1; level <= 10; ++level) needs.push_back(character()->GetMaxEXPAtLevel(level));
    // The fractions must not be dropped from level to level: 172 × 1.2 is 206.4, but level 5 needs
    // 207, from 100 × 1.2 to the fourth, 207.36. Cutting the fraction of the exact power is not
    // enough either: level 4 gives 172 from 172.8, while level 9 gives 430 from 429.98.
    EXPECT_EQ(needs, (std::vector<int>{100, 120, 144, 172, 207, 248, 298, 358, 430, 516}));
    EXPECT_EQ(character()->GetMaxEXPAtLevel(-1), 100);
    EXPECT_GT(character()->GetMaxEXPAtLevel(999), 0);  // far levels do not overflow
}

TEST_F(CharacterDataTest, GotEXPRaisesLevelsAndPointsAndWritesThePublicDetails) {
    struct Case {
        int level;
        int exp;
        int grant;  // -1: the EXP of levels 29, 30 and 31 and 5 more
        std::vector<int> result;
        int levelAfter;
    };
    // The result holds the levels gained and the EXP left. First case: 90 + 200 = 290, less 100
    // for level 1 and 120 for level 2, leaves 70 at level 3. The maximum is judged by the level
    // before the grant, which is why the fourth case ends at 32.
    const Case cases[] = {
        {1, 90, 200, {2, 70}, 3},
        {1, 0, 99, {0, 99}, 1},
        {30, 10, 100000, {0, 100010}, 30},  // at MaxLevel EXP only grows
        {29, 0, -1, {3, 5}, 32},            // one below it, one grant passes it
        {5, 12, 0, {0, 12}, 5},
    };
    LoadAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " + " + std::to_string(c.grant));
        character()->dataOnServer.Level = c.level;
        character()->dataOnServer.EXP = c.exp;
        // Starting from 1 shows that the points of a grant are added to those held and do not
        // replace them.
        character()->dataOnServer.Points = 1;
        character()->SetData(true);
        // Worked out from the controller's own table, so the grant covers exactly three levels and
        // 5 more even if the EXP curve is changed.
        const int grant = c.grant != -1
                              ? c.grant
                              : character()->GetMaxEXPAtLevel(29) + character()->GetMaxEXPAtLevel(30) +
                                    character()->GetMaxEXPAtLevel(31) + 5;
        const size_t saves = Saves();
        const size_t details = RequestCount("UpdateUserPublisherData");
        EXPECT_EQ(character()->GotEXP(grant, -1, false), c.result);
        EXPECT_EQ(character()->dataOnServer.Level, c.levelAfter);
        EXPECT_EQ(character()->dataOnServer.Points, 1 + c.result[0]);
        EXPECT_EQ(current().Level, c.levelAfter);
        EXPECT_EQ(current().CurrentEXP, c.result[1]);
        // GotEXP is given no callbacks to wait on, so the world runs on until the save and the
        // public details have gone out.
        RunFor(0.3f);
        // One save for each grant, however many levels it passes, and also for the grant of 0.
        EXPECT_EQ(Saves(), saves + 1);
        EXPECT_EQ(RequestCount("UpdateUserPublisherData"), details + 1);
        EXPECT_EQ(LastBody("UpdateUserPublisherData")["Data"]["Level"], std::to_string(c.levelAfter));
    }
    // The last case granted nothing at level 5 with 12 EXP and 1 point, and exactly that is what
    // ends up stored.
    EXPECT_EQ(Stored("Character"), Record(5, 12, 1));
    const nlohmann::json data = LastBody("UpdateUserPublisherData")["Data"];
    for (const char* key : {"DisplayName", "CountryCode", "Level", "AchievementRank", "Kills", "Dead", "Wins",
                            "Losses", "Scores"})
        EXPECT_TRUE(data.contains(key)) << key;
}

TEST_F(CharacterDataTest, APointSpentRaisesItsStatAndSavesWithTheCallersCallbacks) {
    // The pointer to member lets one loop read a different stat in each case.
    struct Case {
        UpgradeableTypes type;
        float CharacterDataController::CharacterData::*stat;
        float value;
    };
    // A point is worth 3 health or armor, and 1 move speed or dodge: 200 + 3 = 203, 7 + 1 = 8, 2 +
    // 1 = 3.
    const Case cases[] = {
        {UpgradeableTypes::Health, &CharacterDataController::CharacterData::MaxHealth, 203},
        {UpgradeableTypes::Armor, &CharacterDataController::CharacterData::Armor, 203},
        {UpgradeableTypes::MoveSpeed, &CharacterDataController::CharacterData::MoveSpeed, 8},
        {UpgradeableTypes::Dodge, &CharacterDataController::CharacterData::Dodge, 3},
    };
    // Four points for the four cases below, one each, so that none are left at the end.
    LoadAll({{"Character", Record(3, 0, 4)}});
    int points = 4;
    for (const Case& c : cases) {
        const Outcome spent = Run([&](auto ok, auto fail) { character()->UpgradeValue(c.type, ok, fail); });
        EXPECT_TRUE(spent.completed);
        EXPECT_EQ(current().*c.stat, c.value);
        EXPECT_EQ(character()->dataOnServer.Points, --points);
    }
    const nlohmann::json stored = nlohmann::json::parse(Stored("Character").value_or("{}"));
    // The record stores the number of points put into a stat, not the raised value; 203 is
    // computed from this 1.
    EXPECT_EQ(stored["UpgradedHealth"], 1);
    EXPECT_EQ(stored["UpgradedDodge"], 1);
    EXPECT_EQ(stored["Points"], 0);

    // Set after the loop, so that the four saves above go through.
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail());
    EXPECT_TRUE(Run([&](auto ok, auto fail) {
                    character()->UpgradeValue(UpgradeableTypes::Health, ok, fail);
                }).failed);
    EXPECT_EQ(character()->dataOnServer.UpgradedHealth, 2);  // nothing rolled back
    EXPECT_NE(world().FindObjectOfType<ConfirmAlertDialog>(), nullptr);
}

TEST_F(CharacterDataTest, TheDefaultWeaponSwitchesAndIsSaved) {
    LoadAll();
    EXPECT_EQ(character()->ChangeDefaultWeapon(true, true), WeaponTypes::SecondWeapon);
    RunFor(0.3f);
    // The weapon is stored as a number: 0 for the gun, 1 for the second weapon.
    EXPECT_EQ(nlohmann::json::parse(Stored("Character").value_or("{}"))["DefaultWeapon"], 1);
    EXPECT_EQ(current().DefaultWeapon, WeaponTypes::SecondWeapon);
    character()->ChangeDefaultWeaponTo(WeaponTypes::Gun, true, true);
    RunFor(0.3f);
    // Switching back has to give the first-play text again, which also shows that neither switch
    // touched another field.
    EXPECT_EQ(Stored("Character"), kFirstPlay);
}

}  // namespace
