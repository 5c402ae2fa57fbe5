/*
 * These tests cover the second weapon screen where it has its own data table, wording, camera
 * states and dialogs. The fixture opens the panel with a fixed store, and the tests then select a
 * weapon, call the button methods and read rows, dialogs and saved text. As gold, frags and limits
 * are set up before each action, the results follow from simple sums. Dialogs are looked up only
 * after enough run time has passed for them to appear.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "ArsenalTest.h"
#include "arsenal/ListSecondWeaponItem.h"
#include "arsenal/SecondWeaponValueItem.h"
#include "arsenal/SecondWeaponValueItemAfterUpgraded.h"
#include "arsenal/UpgradeSecondWeaponCompletedDialog.h"
#include "arsenal/WeaponBreakthroughCompleteValueItem.h"

namespace {

using arsenaltest::ArsenalTest;

// Sword_01 (20 frags) and Axe_01 owned, 40 frags of the locked Sword_02 (15 frags).
const std::string kSecondWeapons =
    R"({"EquippedSecondWeaponID":"Sword_01","ListSecondWeapon":[)"
    R"({"SecondWeaponID":"Sword_01","IsUnlocked":true,"Frags":20},{"SecondWeaponID":"Axe_01","IsUnlocked":true},)"
    R"({"SecondWeaponID":"Sword_02","Frags":40}]})";

class SecondWeaponScreenTest : public ArsenalTest {
protected:
    void OpenSecondWeapons() {
        Open({{"SecondWeapons_2.0", kSecondWeapons}, {"Character", R"({"Level":5,"EXP":0,"Points":0})"}});
        menu()->HomeToSecondWeaponPanel();
        RunFor(1.7f);
        ASSERT_NE(secondWeaponPanel(), nullptr);
    }
    SecondWeaponPanelController::DetailInfoObjects& detail() {
        return secondWeaponPanel()->detailInfoObjects;
    }
    // Finds the n-th live value row, counting from 0, or returns null when there are fewer. The
    // counter moves on only for children that have the row component, so other objects under the
    // root do not shift the numbers.
    SecondWeaponValueItem* Row(int n) {
        int i = 0;
        for (engine::Transform* t : detail().goValuesRoot->transform()->children())
            if (!t->gameObject()->IsPendingDestroy())
                if (auto* row = t->gameObject()->GetComponent<SecondWeaponValueItem>(); row && i++ == n)
                    return row;
        return nullptr;
    }
};

TEST_F(SecondWeaponScreenTest, NoLimitMaximaOfItsOwnTableNeverStopTheDotOrTheUpgrade) {
    OpenSecondWeapons();
    SecondWeaponPanelController* panel = secondWeaponPanel();
    EXPECT_EQ(Text(Row(1)->assignObjects.txtTitle), "Attack Speed");
    // The weapon has no upgrades or breakthroughs yet. A limit of 0 is therefore already reached
    // and closes everything, while -1 means no limit and leaves it open.
    for (const int max : {-1, 0}) {
        secondWeapons()->baseData.MaxBreakthroughTimes = max;
        secondWeapons()->baseData.MaxUpgradeTimes = max;
        panel->SetSelectedSecondWeapon("Sword_01");
        EXPECT_EQ(On(panel->alerts.breakthroughAlert), max == -1) << max;
        EXPECT_EQ(detail().buttons.btnBreakthrough->enabled(), max == -1) << max;
        EXPECT_EQ(Row(0)->assignObjects.upgradeButton->enabled(), max == -1) << max;
    }
    // The loop leaves the upgrade limit at 0, so it is lifted and the weapon selected again before
    // the purchase of an upgrade. Row 2 raises the counter at index 2, which ties the row order to
    // the stored array.
    secondWeapons()->baseData.MaxUpgradeTimes = -1;
    panel->SetSelectedSecondWeapon("Sword_01");
    currency()->set_Gold(10000);
    Row(2)->Upgrade();
    EXPECT_EQ(secondWeapons()->GetSecondWeaponDataByID("Sword_01", false)->UpgradedTimes[2], 1);
}

TEST_F(SecondWeaponScreenTest, APurchaseUnlocksTheCellAndItsDialogEquipsTheWeapon) {
    OpenSecondWeapons();
    SecondWeaponPanelController* panel = secondWeaponPanel();
    panel->SetSelectedSecondWeapon("Sword_02");
    EXPECT_TRUE(log().Contains("Set SetSecondWeaponDetailInfo : "));
    auto* cell = panel->listItems["Sword_02"]->GetComponent<ListSecondWeaponItem>();
    EXPECT_TRUE(cell->lockIcon->gameObject()->activeSelf());
    panel->BuySecondWeaponButtonOnClick();
    // The cell is fetched again because the purchase reorders the grid and the earlier pointer may
    // belong to a replaced cell.
    cell = panel->listItems["Sword_02"]->GetComponent<ListSecondWeaponItem>();
    EXPECT_FALSE(cell->lockIcon->gameObject()->activeSelf());
    EXPECT_EQ(panel->currentSelectedItemIndex, 1) << "among the owned, at its table place";
    RunFor(0.6f);
    engine::GameObject* dialog = Shown("BuySecondWeaponCompleteDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(*dialog->GetComponent<DialogController>()->parameters, std::vector<std::string>{"Sword_02"});
    dialog->SendMessage("EquipButtonOnClick");
    EXPECT_EQ(secondWeapons()->dataOnServer.EquippedSecondWeaponID, "Sword_02");
    EXPECT_TRUE(On(detail().buttons.btnEquiped));
    RunFor(1);
    const auto stored = Stored("SecondWeapons_2.0");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find(R"("EquippedSecondWeaponID":"Sword_02")"), std::string::npos);
    // The text is compared literally, so key order and the lack of spaces count as well. The 25
    // frags are the 40 owned minus the price of 15.
    EXPECT_NE(stored->find(R"({"SecondWeaponID":"Sword_02","UpgradedTimes":[0,0,0,0],"BreakthroughTimes":0,)"
                           R"("Frags":25,"IsUnlocked":true})"),
              std::string::npos)
        << *stored;
}

TEST_F(SecondWeaponScreenTest, TheBreakthroughUsesItsOwnTermsCameraAndDialog) {
    OpenSecondWeapons();
    SecondWeaponPanelController* panel = secondWeaponPanel();
    panel->BreakthroughSecondWeapon();
    EXPECT_EQ(objects().animatorCamera->currentStateName(), "SecondWeaponToCenterSecondWeapon");
    // At 0.7 seconds the status text has been written, and the dialog is looked for at 2.8
    // seconds, the same timing as on the gun screen.
    RunFor(0.7f);
    EXPECT_EQ(Text(panel->txtStatus), "Breaking through...");
    RunFor(2.1f);
    engine::GameObject* dialog = Shown("BreakThroughSecondWeaponCompletedDialog");
    ASSERT_NE(dialog, nullptr);
    auto rows = dialog->GetComponentsInChildren<WeaponBreakthroughCompleteValueItem>();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Text(rows[1]->txtTitle), "Attack Speed");
    PressAnywhere();
    RunFor(0.5f);
    EXPECT_EQ(objects().animatorCamera->currentStateName(), "CenterSecondWeaponToSecondWeapon");
    EXPECT_TRUE(log().Contains("Closed Second Weapon Breakthrough"));
    EXPECT_EQ(world().Find("BlockTouchRoot"), nullptr);
}

// One damage upgrade is bought and the dialog is then opened by name, without the screen leading
// to it. Its first row must show the gain of that single upgrade, and the untouched second row
// must show +0.00.
TEST_F(SecondWeaponScreenTest, TheUpgradeResultShownByNameListsTheGainsSinceTheSnapshot) {
    OpenSecondWeapons();
    currency()->set_Gold(10000);
    Row(0)->Upgrade();
    secondWeaponPanel()->SetSelectedSecondWeapon("Sword_01");
    const float gain = secondWeaponPanel()->currentData->Damage.Upgrade;
    // A gain of zero would make both rows read +0.00, and the test could no longer tell an
    // upgraded value from an untouched one.
    ASSERT_GT(gain, 0);
    engine::GameObject* go = DialogController::Show("UpgradeSecondWeaponCompletedDialog");
    ASSERT_NE(go, nullptr);
    Step(2);
    auto rows = go->GetComponentsInChildren<SecondWeaponValueItemAfterUpgraded>();
    ASSERT_EQ(rows.size(), 4u);
    char expected[32];
    // The text has a plus sign and two decimals, so a gain of 1.5 would read +1.50.
    std::snprintf(expected, sizeof expected, "+%.2f", static_cast<double>(gain));
    EXPECT_EQ(Text(rows[0]->txtUpgradeValue), expected);
    EXPECT_EQ(Text(rows[1]->txtUpgradeValue), "+0.00");
    RunFor(0.5f);
    PressAnywhere();
    RunFor(0.5f);
    EXPECT_EQ(Shown("UpgradeSecondWeaponCompletedDialog"), nullptr);
}

}  // namespace
