/*
 * Checks the second-weapon controller from both ends: what it stores as JSON, and what it hands
 * out as views, prices and ratings. Each test begins with Load, which logs in and then waits for
 * GetAndSetData. Some tests then edit the server record or the design list in place and call
 * SetData, which builds the views again from both. Purchases, upgrades and equips run through Run,
 * whose outcome tells whether the success or the failure callback was reached. A few frames are
 * run before the stored record is read, because saves reach the service later than the call that
 * caused them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ProgressionTest.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/CurrencyController.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace {

using progressiontest::Outcome;
using SecondValueType = SecondWeaponDataController::ValueType;
using Types = SecondWeaponDataController::Types;

class SecondWeaponTest : public progressiontest::ProgressionTest {
protected:
    SecondWeaponDataController* weapons() { return SecondWeaponDataController::Instance(); }
    SecondWeaponDataController::DataOnServer& data() { return weapons()->dataOnServer; }

    // Logs in before fetching, with the given player data already stored; the default empty map is
    // a first play. The outcome is returned rather than asserted here, so each caller wraps it in
    // ASSERT_TRUE and stops at once if the load did not complete.
    Outcome Load(const std::map<std::string, std::string>& stored = {}) {
        Login(stored);
        return Run([&](auto ok, auto fail) { weapons()->GetAndSetData(ok, fail); });
    }

    // Null for an id without a view. Most callers dereference the result directly, so they must
    // pass an id that the design list holds.
    std::shared_ptr<SecondWeaponDataController::SecondWeaponData> View(const std::string& id) {
        return weapons()->GetSecondWeaponDataByID(id, false);
    }

    // Finds the record entry by id or appends one with just the id set, which gives a test an
    // entry for a weapon the player does not own yet. The list may grow on the next call, so use
    // the reference at once and ask again instead of keeping it. The views do not follow until
    // SetData runs.
    SecondWeaponDataController::SecondWeaponDataOnServer& Entry(const std::string& id) {
        for (auto& entry : data().ListSecondWeapon)
            if (entry.SecondWeaponID == id) return entry;
        auto& entry = data().ListSecondWeapon.emplace_back();
        entry.SecondWeaponID = id;
        return entry;
    }
};

TEST_F(SecondWeaponTest, FirstPlayOwnsTheFirstSwordAndAxeAndCarriesTheSword) {
    ASSERT_TRUE(Load().completed);
    // The text is compared as a whole, so the order of the keys and the fields left at zero are
    // part of what is expected.
    EXPECT_EQ(
        Stored("SecondWeapons_2.0"),
        R"({"EquippedSecondWeaponID":"Sword_01","ListSecondWeapon":[)"
        R"({"SecondWeaponID":"Sword_01","UpgradedTimes":[0,0,0,0],"BreakthroughTimes":0,"Frags":0,"IsUnlocked":true},)"
        R"({"SecondWeaponID":"Axe_01","UpgradedTimes":[0,0,0,0],"BreakthroughTimes":0,"Frags":0,"IsUnlocked":true}],)"
        R"("ListDateTimeToOpenFragsBoxFree":[]})");
    // There is a view for each weapon of the design, owned or not: 12 views against the 2 weapons
    // owned.
    ASSERT_EQ(weapons()->listSecondWeaponData.size(), 12u);
    EXPECT_EQ(weapons()->GetListSecondWeaponBought().size(), 2u);
    EXPECT_EQ(View("Axe_01")->Type, Types::Axe);
    EXPECT_EQ(View("Sword_06")->Type, Types::Sword);
    EXPECT_EQ(View("Sword_01")->AttackSpeed.Final, 80);  // from the design's FireRate
    EXPECT_EQ(weapons()->GetSecondWeaponDataByID("", false), nullptr);

    // A stored record without the carried weapon carries the first sword.
    WriteStored(
        {{"SecondWeapons_2.0", R"({"ListSecondWeapon":[{"SecondWeaponID":"Axe_02","IsUnlocked":true}]})"}});
    // Without this the second load could work from the player data fetched at login and miss the
    // record just written.
    FetchAllAgain();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { weapons()->GetAndSetData(ok, fail); }).completed);
    EXPECT_EQ(data().EquippedSecondWeaponID, "Sword_01");
    // The record lists one weapon, Axe_02, and the answer is 2, so this is not a count of entries.
    EXPECT_EQ(weapons()->GetMaxOwnSecondWeaponIndex(), 2);
}

TEST_F(SecondWeaponTest, OnlyAnIdBeforeItsFirstUnderscoreExactlySwordIsASword) {
    ASSERT_TRUE(Load().completed);
    struct Case {
        const char* id;
        Types type;
    };
    // The part before the first underscore is compared whole and with its case: "Swords" and
    // "sword" both miss. An id without an underscore is compared entire, so "Sword" matches.
    // Whatever does not match is an axe, even a hammer.
    const Case cases[] = {{"Sword_09", Types::Sword},
                          {"sword_09", Types::Axe},
                          {"Swords_09", Types::Axe},
                          {"Sword", Types::Sword},
                          {"Hammer_01", Types::Axe}};
    for (const Case& c : cases) {
        // A row with nothing but an id is enough here, as the type is derived from the id alone.
        auto row = std::make_shared<SecondWeaponDataController::SecondWeaponBaseData>();
        row->ID = c.id;
        weapons()->baseData.listSecondWeapon.push_back(row);
    }
    // Views are built from the design rows, so the five new ids have none until this call.
    weapons()->SetData();
    for (const Case& c : cases) EXPECT_EQ(View(c.id)->Type, c.type) << c.id;
}

// Position 1 of UpgradedTimes is attack speed, so its 3 upgrades leave damage alone; damage gains
// just the 4 % of the breakthrough, 30 * 1.04 = 31.2. In the rating the margin widens the range at
// both ends: 50 - 20 % = 40 and 90 + 20 % = 108.
TEST_F(SecondWeaponTest, GrowthPricesAndRatingsFollowTheGunRules) {
    ASSERT_TRUE(Load().completed);
    Entry("Sword_01").BreakthroughTimes = 1;
    Entry("Sword_01").UpgradedTimes = {0, 3, 0, 0};
    weapons()->SetData();
    const auto sword = View("Sword_01");
    EXPECT_EQ(sword->Damage.Final, 31.2f);  // 4 % of 30
    EXPECT_EQ(sword->AttackSpeed.Upgrade, 1.2f);
    EXPECT_EQ(sword->AttackSpeed.Final, 82);  // 80 + 1.2 + 0.8
    EXPECT_EQ(weapons()->GetPriceForNextUpgrade("Sword_01", SecondValueType::AttackSpeed), 219);
    EXPECT_EQ(weapons()->GetPriceBreakthrough("Sword_01"), 6);

    // Attack speeds 50 to 90 once the sword's 82 is in: margin 0.2 gives (80 - 40) / (108 - 40).
    EXPECT_FLOAT_EQ(weapons()->GetRatingValueOfSecondWeapon("Sword_01", SecondValueType::AttackSpeed),
                    40.0f / 68.0f);
    // Axe_06 is not owned in this record, so ratings do not depend on ownership.
    EXPECT_EQ(weapons()->GetRatingValuesOfSecondWeapon("Axe_06")->SecondWeaponID, "Axe_06");
}

TEST_F(SecondWeaponTest, ThePowerUpCopyCapsTheAttackSpeed) {
    ASSERT_TRUE(Load().completed);
    // 20 % on 90 would give 108, and the copy stops at 100. Damage meets no such stop in this
    // case.
    const auto boosted = weapons()->GetDataPowerUp(View("Sword_03"), 20);  // attack speed 90
    EXPECT_EQ(boosted->AttackSpeed.Final, 100);
    EXPECT_FLOAT_EQ(boosted->Damage.Final, 38.4f);
    EXPECT_EQ(boosted->Type, Types::Sword);
}

TEST_F(SecondWeaponTest, BuyingStoresWhatAGunPurchaseStores) {
    ASSERT_TRUE(Load().completed);
    // Buying costs 20 frags here: 21 before, 1 left in the stored entry. The new entry lands
    // third, behind the two first-play weapons, which is why index 2 is read below.
    Entry("Axe_03").Frags = 21;
    weapons()->SetData();
    const size_t saves = Saves();
    EXPECT_TRUE(Run([&](auto ok, auto fail) { weapons()->BuySecondWeapon("Axe_03", ok, fail); }).completed);
    RunFor(0.5f);
    EXPECT_EQ(Saves(), saves + 2);
    // With no stored record the fallback "{}" makes this a null value, so the comparison fails
    // with a message instead of the parser throwing.
    const auto stored =
        nlohmann::json::parse(Stored("SecondWeapons_2.0").value_or("{}"))["ListSecondWeapon"][2];
    // Both sides are parsed, so key order does not matter here, unlike in the first-play test.
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"SecondWeaponID":"Axe_03","UpgradedTimes":[0,0,0,0],)"
                                            R"("BreakthroughTimes":0,"Frags":1,"IsUnlocked":true})"));
    EXPECT_EQ(weapons()->GetMaxOwnSecondWeaponIndex(), 3);
    // Axe_04 has no frags, so the purchase ends in the failure callback.
    EXPECT_TRUE(Run([&](auto ok, auto fail) { weapons()->BuySecondWeapon("Axe_04", ok, fail); }).failed);

    // An upgrade writes its price, not the gun's line.
    CurrencyController::Instance()->set_Gold(100);
    // The gold just set equals the price of 100, so having exactly the price is enough.
    EXPECT_TRUE(Run([&](auto ok, auto fail) {
                    weapons()->UpgradeSecondWeapon("Axe_03", SecondValueType::Critical, ok, fail);
                }).completed);
    EXPECT_TRUE(log().Contains("Price:100"));
    EXPECT_FALSE(log().Contains("UpgradeGun: "));
}

TEST_F(SecondWeaponTest, EveryFailedSaveTellsThePlayerAndAGunSaveDoesNot) {
    ASSERT_TRUE(Load().completed);
    CurrencyController::Instance()->set_Gold(500);
    // No count is given, so the fault stays in force and also hits the equip at the end of the
    // test.
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail());
    // The upgrade reports success although its save fails: its callback does not wait for the
    // service's answer. Equipping, further down, does report the failed save.
    EXPECT_TRUE(Run([&](auto ok, auto fail) {
                    weapons()->UpgradeSecondWeapon("Sword_01", SecondValueType::Damage, ok, fail);
                }).completed);
    // The alert appears once the failed answer is back, which may be frames after the upgrade
    // completed.
    ASSERT_TRUE(RunUntil([&] { return world().FindObjectOfType<ConfirmAlertDialog>() != nullptr; }));
    ConfirmAlertDialog* alert = world().FindObjectOfType<ConfirmAlertDialog>();
    EXPECT_EQ(alert->assignObjects.content->text(),
              localization::LocalizationManager::GetTermTranslation("ActionFailedContent"));
    EXPECT_TRUE(alert->assignObjects.yesButton->activeSelf());
    EXPECT_FALSE(alert->assignObjects.noButton->activeSelf());
    EXPECT_EQ(View("Sword_01")->UpgradedTimes[0], 1);  // nothing rolled back
    // Closed so that the alert found at the end can be put down to the equip and not to this
    // upgrade.
    alert->CloseImmediately();

    // The caller's onFail comes after the alert.
    EXPECT_TRUE(Run([&](auto ok, auto fail) { weapons()->EquipSecondWeapon("Axe_01", ok, fail); }).failed);
    EXPECT_NE(world().FindObjectOfType<ConfirmAlertDialog>(), nullptr);
}

TEST_F(SecondWeaponTest, TheOlderRecordMovesAsTheGunsDoes) {
    ASSERT_TRUE(
        Load(
            {{"SecondWeapons",
              R"({"EquippedSecondWeaponID":"Axe_02","ListSecondWeapon":[{"SecondWeaponID":"Axe_02","UpgradedTimes":3},)"
              R"({"SecondWeaponID":"Sword_04","UpgradedTimes":1}]})"}})
            .completed);
    // Gives the removal of the old key time to reach the service.
    RunFor(0.5f);
    EXPECT_EQ(Stored("SecondWeapons"), std::nullopt);
    EXPECT_EQ(data().EquippedSecondWeaponID, "Axe_02");
    ASSERT_EQ(data().ListSecondWeapon.size(), 2u);
    // The older record holds one number per weapon; it is copied to all four values, so 1 becomes
    // {1, 1, 1, 1}.
    EXPECT_EQ(data().ListSecondWeapon[1].UpgradedTimes, (std::vector<int>{1, 1, 1, 1}));
    // The older entries carry no IsUnlocked, so being listed is what makes a weapon owned after
    // the move.
    EXPECT_TRUE(View("Sword_04")->IsUnlocked);
    EXPECT_FALSE(View("Sword_01")->IsUnlocked);  // the first-play entries were replaced
}

}  // namespace
