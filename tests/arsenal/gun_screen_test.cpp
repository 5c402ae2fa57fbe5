/*
 * These tests run the gun screen from opening to purchase, upgrade and breakthrough, and check the
 * detail panel, the sliding grid, the alerts and the saved data together. The fixture fills the
 * store with a known player and opens the panel, and each test then selects a gun by id and calls
 * what a button would call. Selecting a gun also redraws the details, so tests that change limits
 * or language select again before they read. Slides, dialogs and the breakthrough run on game
 * time, which makes the RunFor lengths part of what is tested.
 */
#include <gtest/gtest.h>

#include "ArsenalTest.h"
#include "arsenal/BreakThroughGunCompletedDialog.h"
#include "arsenal/GunValueItem.h"
#include "arsenal/ListGunItem.h"
#include "arsenal/WeaponBreakthroughCompleteValueItem.h"
#include "core/ui/TouchController.h"
#include "platform/engine/Animator.h"
#include "platform/localization/LocalizationManager.h"

namespace {

using arsenaltest::ArsenalTest;
using TutorialID = TutorialDataController::TutorialID;

// A level 5 player: Gun_01 (20 frags) and Gun_02 owned, 25 frags of the locked Gun_03 (level 3, 20 frags).
const std::string kGuns =
    R"({"EquippedGunID":"Gun_01","ListGun":[{"GunID":"Gun_01","IsUnlocked":true,"Frags":20},)"
    R"({"GunID":"Gun_02","IsUnlocked":true},{"GunID":"Gun_03","Frags":25}]})";
// Level 5 just meets the need of Gun_04, which shows no level note, and falls short of the 8 that
// Gun_05 asks for.
const std::string kCharacter = R"({"Level":5,"EXP":0,"Points":0})";

class GunScreenTest : public ArsenalTest {
protected:
    // emplace leaves existing keys alone, so a test that passes its own Guns_2.0 keeps it and
    // still gets the default character. The map is taken by value because the defaults are written
    // into it.
    void OpenGuns(std::map<std::string, std::string> stored = {}) {
        stored.emplace("Guns_2.0", kGuns);
        stored.emplace("Character", kCharacter);
        Open(stored);
        menu()->HomeToGunPanel();
        RunFor(1.5f);
        ASSERT_NE(gunPanel(), nullptr);
    }
    GunPanelController::DetailInfoObjects& detail() { return gunPanel()->detailInfoObjects; }
    // Reads the live rows in child order and skips those waiting to be destroyed. Rows 0 to 3 are
    // the upgradable values and row 4 is the ability. Call it again after selecting a gun, because
    // the rows may have been replaced.
    std::vector<GunValueItem*> Rows() {
        std::vector<GunValueItem*> rows;
        for (engine::Transform* t : detail().goValuesRoot->transform()->children())
            if (!t->gameObject()->IsPendingDestroy())
                if (auto* row = t->gameObject()->GetComponent<GunValueItem>()) rows.push_back(row);
        return rows;
    }
    // Joins the ids in grid order with a space after each one. An id such as Gun_01 takes 7
    // characters that way, so the first 21 characters cover exactly three cells.
    std::string GridOrder() {
        std::string order;
        for (const auto& [index, go] : gunPanel()->listItemsByIndex)
            order += go->GetComponent<ListGunItem>()->weaponID + " ";
        return order;
    }
};

TEST_F(GunScreenTest, OpeningShowsTheEquippedGunOwnedGunsFirst) {
    OpenGuns();
    GunPanelController* panel = gunPanel();
    EXPECT_TRUE(Active(panel->main));
    EXPECT_EQ(panel->currentID, "Gun_01");
    EXPECT_EQ(GridOrder().substr(0, 21), "Gun_01 Gun_02 Gun_03 ");
    EXPECT_EQ(Text(detail().txtName), "Lase Gun");
    EXPECT_TRUE(On(detail().buttons.btnEquiped));
    EXPECT_FALSE(On(detail().buttons.btnBuy));
    ASSERT_EQ(Rows().size(), 5u);
    EXPECT_EQ(Text(Rows()[1]->assignObjects.txtTitle), "Fire Rate");
    EXPECT_EQ(Text(Rows()[4]->assignObjects.valueContent), "None");
}

TEST_F(GunScreenTest, TheSelectedGunsNameReadsInThePlayersLanguage) {
    OpenGuns();
    ASSERT_TRUE(localization::LocalizationManager::Of(world()).SetLanguage("Français"));
    // The language changes while the screen is open, and the name is read only after a selection
    // has drawn the details again.
    gunPanel()->SetSelectedGun("Gun_02");
    EXPECT_EQ(Text(detail().txtName), "Fusil d'éclaireur");
}

// From the third cell on, the grid moves 265 units for each index above 2. Index 5 gives 3 * 265 =
// 795, index 6 gives 4 * 265 = 1060 and index 2 gives 0.
TEST_F(GunScreenTest, TheGridSlidesOnlyFromTheThirdCell) {
    OpenGuns();
    GunPanelController* panel = gunPanel();
    const float start = panel->firstListGridPositionX;
    struct Case {
        const char* gun;
        int index;
        float x;
    };
    // Index 0 and 1 leave the grid where the last slide left it.
    const Case cases[] = {{"Gun_06", 5, start - 795},
                          {"Gun_01", 0, start - 795},
                          {"Gun_03", 2, start},
                          {"Gun_07", 6, start - 1060},
                          {"Gun_02", 1, start - 1060}};
    // The order of the cases matters: Gun_01 and Gun_02 expect the position left by the case
    // before them, so moving a row changes what is right for them.
    for (const Case& c : cases) {
        panel->SetSelectedGun(c.gun);
        // Two seconds outlast the longest slide here, 1060 units at a thousand a second, so the
        // position is final and selectChanged has been cleared.
        RunFor(2);
        EXPECT_EQ(panel->currentSelectedItemIndex, c.index) << c.gun;
        EXPECT_FLOAT_EQ(X(panel->listGrid), c.x) << c.gun;
        EXPECT_FALSE(panel->selectChanged) << c.gun;
    }
}

TEST_F(GunScreenTest, TheGridSlidesAtAThousandUnitsASecond) {
    OpenGuns();
    GunPanelController* panel = gunPanel();
    const float start = X(panel->listGrid);
    panel->SetSelectedGun("Gun_06");
    // Half a second in, the grid has covered about 500 of its 795 units and is still marked as
    // moving.
    RunFor(0.5f, 0.1f);
    EXPECT_NEAR(X(panel->listGrid), start - 500, 1);
    EXPECT_TRUE(panel->selectChanged);
    // At 0.9 seconds the speed alone would give 900 units. The exact match with 795 shows that the
    // slide stops at its target and does not run past it.
    RunFor(0.4f, 0.1f);
    EXPECT_FLOAT_EQ(X(panel->listGrid), start - 795);
}

// Gun_01 is the first cell and Gun_12 the last. Going beyond either one keeps the selection and
// does not wrap round to the other end.
TEST_F(GunScreenTest, NextAndPrevStopAtTheEnds) {
    OpenGuns();
    GunPanelController* panel = gunPanel();
    panel->PrevGun();
    EXPECT_EQ(panel->currentID, "Gun_01");
    panel->NextGun();
    EXPECT_EQ(panel->currentID, "Gun_02");
    panel->SetSelectedGun("Gun_12");
    panel->NextGun();
    EXPECT_EQ(panel->currentID, "Gun_12");
    panel->PrevGun();
    EXPECT_EQ(panel->currentID, "Gun_11");
}

TEST_F(GunScreenTest, ALockedGunOffersBuyWithGreyUpgradesAndItsFragsInRed) {
    OpenGuns();
    gunPanel()->SetSelectedGun("Gun_04");  // 0 frags of 25, level 5 needed
    auto& b = detail().buttons;
    EXPECT_TRUE(On(b.btnBuy));
    EXPECT_FALSE(On(b.btnEquip));
    EXPECT_FALSE(On(b.btnEquiped));
    EXPECT_FALSE(b.btnBreakthrough->gameObject()->activeSelf());
    EXPECT_FALSE(On(detail().txtUnlockAtLevelAlert));
    FragsRequire* unlock = detail().fragsRequireToUnlock.get();
    EXPECT_EQ(Text(unlock->txtCurrentValue), "0");
    EXPECT_EQ(Text(unlock->txtRequireValue), "25");
    EXPECT_EQ(unlock->txtCurrentValue->color(), GameContrants::Colors::Red);
    // Only the four value rows are checked, as the ability row has no upgrade to offer. For a
    // locked gun the button is disabled while its price stays visible.
    for (int v = 0; v < 4; ++v) {
        const auto& row = Rows()[v]->assignObjects;
        EXPECT_FALSE(row.upgradeButton->enabled()) << v;
        EXPECT_TRUE(On(row.priceRoot)) << v;
        EXPECT_EQ(Text(row.upgradePrice), "100") << v;
    }
}

// The 99 frags are there so that the level is what stands in the way. The alert title confirms it,
// because a lack of frags has a title of its own.
TEST_F(GunScreenTest, BelowTheGunsLevelTheNoteShowsAndBuyIsRefused) {
    OpenGuns({{"Guns_2.0", R"({"EquippedGunID":"Gun_01","ListGun":[{"GunID":"Gun_01","IsUnlocked":true},)"
                           R"({"GunID":"Gun_05","Frags":99}]})"}});
    gunPanel()->SetSelectedGun("Gun_05");  // level 8
    EXPECT_TRUE(On(detail().txtUnlockAtLevelAlert));
    EXPECT_EQ(Text(detail().txtUnlockAtLevelVale), "8");
    gunPanel()->BuyGunButtonOnClick();
    ConfirmAlertDialog* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(AlertTitle(alert), "CAN NOT BUY");
    EXPECT_EQ(Text(alert->assignObjects.yesButtonText), "Ok");
    EXPECT_FALSE(On(alert->assignObjects.noButton));
    EXPECT_FALSE(guns()->GetGunDataByID("Gun_05", false)->IsUnlocked);
}

TEST_F(GunScreenTest, BuyingMovesTheGunAmongTheOwnedAndOpensItsDialogHalfASecondLater) {
    OpenGuns();
    gunPanel()->SetSelectedGun("Gun_03");
    EXPECT_TRUE(On(gunPanel()->alerts.unlockAlert));
    gunPanel()->BuyGunButtonOnClick();
    // The bought gun joins the owned ones behind Gun_01 and Gun_02, so its index is 2.
    EXPECT_EQ(gunPanel()->currentSelectedItemIndex, 2);
    EXPECT_TRUE(On(detail().buttons.btnEquip));
    RunFor(0.4f);
    // The two checks, at 0.4 and 0.6 seconds after the purchase, enclose the half second delay of
    // the dialog.
    EXPECT_EQ(Shown("BuyGunCompleteDialog"), nullptr);
    RunFor(0.2f);
    engine::GameObject* dialog = Shown("BuyGunCompleteDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(*dialog->GetComponent<DialogController>()->parameters, std::vector<std::string>{"Gun_03"});
    RunFor(1);
    const nlohmann::json stored = StoredGun("Gun_03");
    EXPECT_EQ(stored["IsUnlocked"], true);
    // The price of 20 is taken from the 25 frags, and the remaining 5 are kept with the unlocked
    // gun.
    EXPECT_EQ(stored["Frags"], 5);

    // Its Equip makes it the gun in use and the screen shows the mark.
    dialog->SendMessage("EquipButtonOnClick");
    EXPECT_EQ(guns()->dataOnServer.EquippedGunID, "Gun_03");
    EXPECT_TRUE(On(detail().buttons.btnEquiped));
}

TEST_F(GunScreenTest, TooFewFragsOffersTheFragsPanel) {
    OpenGuns();
    gunPanel()->SetSelectedGun("Gun_04");
    gunPanel()->BuyGunButtonOnClick();
    ConfirmAlertDialog* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(AlertTitle(alert), "NOT ENOUGH FRAGS");
    alert->YesButtonOnClick();
    RunFor(0.5f);
    // The Main child tells whether the panel is open; finding the panel object alone would not
    // show that.
    EXPECT_TRUE(Active(GetGunFragsPanel::Find()->gameObject()->transform()->Find("Main")->gameObject()));
}

// A maximum of -1 stands for no limit. The stored gun already has 30 upgrades and 30
// breakthroughs, so a plain comparison of 30 with -1 would wrongly count it as finished. The case
// with 30 shows the same gun exactly at its limit, where the buttons close and the max marks
// appear.
TEST_F(GunScreenTest, NoLimitMaximaNeverStopAButtonOrADot) {
    OpenGuns({{"Guns_2.0", R"({"EquippedGunID":"Gun_01","ListGun":[{"GunID":"Gun_01","IsUnlocked":true,)"
                           R"("Frags":50,"BreakthroughTimes":30,"UpgradedTimes":[30,0,0,0]}]})"}});
    struct Case {
        int max;
        bool open;
    };
    for (const Case c : {Case{-1, true}, Case{30, false}}) {
        guns()->baseData.MaxBreakthroughTimes = c.max;
        guns()->baseData.MaxUpgradeTimes = c.max;
        // Changing the limits does not touch what is already drawn. The gun is selected again,
        // though it is the current one, so that buttons, dots and rows are worked out from the new
        // values.
        gunPanel()->SetSelectedGun("Gun_01");
        EXPECT_EQ(detail().buttons.btnBreakthrough->enabled(), c.open) << c.max;
        EXPECT_EQ(On(detail().buttons.max), !c.open) << c.max;
        EXPECT_EQ(On(gunPanel()->alerts.breakthroughAlert), c.open) << c.max;
        EXPECT_EQ(Rows()[0]->assignObjects.upgradeButton->enabled(), c.open) << c.max;
        EXPECT_EQ(On(Rows()[0]->assignObjects.maxRoot), !c.open) << c.max;
    }
    // The loop ended with a limit of 30, so the upgrade limit has to be lifted again before the
    // step from 30 to 31 can succeed.
    guns()->baseData.MaxUpgradeTimes = -1;
    gunPanel()->SetSelectedGun("Gun_01");
    currency()->set_Gold(1000000);
    Rows()[0]->Upgrade();
    EXPECT_EQ(guns()->GetGunDataByID("Gun_01", false)->UpgradedTimes[0], 31);
}

// The row is filled directly, without a gun that has such an ability. A placeholder in square
// brackets is dropped and the space before it stays, while Slowing is replaced by a sentence that
// takes 50 and 2 from the parameters.
TEST_F(GunScreenTest, TheAbilityRowShowsItsTerm) {
    OpenGuns();
    GunValueItem* row = Rows()[4];
    const auto params = std::make_shared<std::vector<float>>(std::vector<float>{50, 2});
    struct Case {
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"None", "None"},
        {"Health [BonusValue]", "Health "},
        {"Slowing",
         "Slows the enemy hit to <color=#00FF2CFF>50%</color> of its speed for "
         "<color=#00FF2CFF>2</color> s"},
    };
    gunPanel()->currentID = "Gun_08";
    for (const Case& c : cases) {
        row->Set("Ability", c.value, params, 4);
        EXPECT_EQ(Text(row->assignObjects.valueContent), c.shown) << c.value;
        EXPECT_TRUE(On(row->assignObjects.bgContent));
        EXPECT_FALSE(row->assignObjects.upgradeButton->gameObject()->activeSelf());
    }
}

// The first upgrade costs 100 of the 150 gold and leaves 50. The next one costs 130, so it asks
// for gold and changes nothing. The row pointer is kept across both calls, which works because an
// upgrade redraws the row in place.
TEST_F(GunScreenTest, AnUpgradeChargesGoldRedrawsItsRowAndShortGoldAsksForMore) {
    OpenGuns();
    currency()->set_Gold(150);
    GunValueItem* row = Rows()[0];
    row->Upgrade();
    EXPECT_EQ(currency()->Gold(), 50);
    EXPECT_EQ(Text(row->assignObjects.upgradedTimes), "+1");
    EXPECT_EQ(Text(row->assignObjects.upgradePrice), "130");
    row->Upgrade();
    EXPECT_EQ(CurrencyPrompt(), std::vector<std::string>{"GO"});
    EXPECT_EQ(currency()->Gold(), 50);
    RunFor(1);
    EXPECT_EQ(StoredGun("Gun_01")["UpgradedTimes"][0], 1);
}

TEST_F(GunScreenTest, TheBreakthroughRunsItsTimelineUnderATouchBlock) {
    OpenGuns();
    // Fixed percentages make the dialog's rows predictable. Fire Rate is not set here, and its 1%
    // comes from the loaded data.
    auto& percent = guns()->baseData.percentIncreasePerBreakthrough;
    percent.Damage = 5;
    percent.Accuracy = 3;
    percent.Critical = 4;
    engine::Animator* camera = objects().animatorCamera.get();
    GunPanelController* panel = gunPanel();
    // Frags and price are read before the start, because the payment changes the data they come
    // from.
    const int frags = panel->currentData->Frags;
    const int price = guns()->GetPriceBreakthrough("Gun_01");
    panel->BreakthroughGun();
    EXPECT_NE(world().Find("BlockTouchRoot"), nullptr);
    EXPECT_EQ(camera->currentStateName(), "GunToCenterGun");
    // The breakthrough is not applied at the click. After 0.5 seconds nothing has been paid or
    // counted, and by 0.7 seconds both have happened.
    RunFor(0.5f);
    EXPECT_FALSE(On(panel->goStatus));
    EXPECT_EQ(guns()->GetGunDataByID("Gun_01", false)->BreakthroughTimes, 0);
    RunFor(0.2f);
    // The status is written, and the frags payment's redraw clears it again.
    EXPECT_EQ(Text(panel->txtStatus), "Upgrading...");
    EXPECT_TRUE(On(detail().blackPanel));
    EXPECT_EQ(guns()->GetGunDataByID("Gun_01", false)->BreakthroughTimes, 1);
    EXPECT_EQ(guns()->GetGunDataByID("Gun_01", false)->Frags, frags - price);
    // This brings the time since the start to 2.6 seconds, just before the dialog; the next 0.2
    // seconds bring it up.
    RunFor(1.9f);
    EXPECT_EQ(Shown("BreakThroughGunCompletedDialog"), nullptr);
    RunFor(0.2f);
    engine::GameObject* dialog = Shown("BreakThroughGunCompletedDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(On(panel->goStatus));
    std::vector<std::string> rows;
    for (auto* row : dialog->GetComponentsInChildren<WeaponBreakthroughCompleteValueItem>())
        rows.push_back(Text(row->txtTitle) + " " + Text(row->txtValueBefore) + " " + Text(row->txtValueNow));
    // Each row holds title, value before and value now. With 0 breakthroughs before and 1 now,
    // damage goes from 0 * 5 to 1 * 5 percent.
    EXPECT_EQ(rows, (std::vector<std::string>{"Damage +0% +5%", "Fire Rate +0% +1%", "Accuracy +0% +3%",
                                              "Critical +0% +4%"}));
    // Until the dialog has closed the touch stays blocked and the camera stays in the centre.
    RunFor(1);
    EXPECT_NE(world().Find("BlockTouchRoot"), nullptr);
    PressAnywhere();
    RunFor(0.5f);
    EXPECT_EQ(world().Find("BlockTouchRoot"), nullptr);
    EXPECT_EQ(camera->currentStateName(), "CenterGunToGun");
    EXPECT_EQ(Text(panel->txtStatus), "Upgrading...");
    EXPECT_TRUE(Active(panel->main));
    RunFor(1);
    EXPECT_EQ(StoredGun("Gun_01")["BreakthroughTimes"], 1);

    // The second breakthrough reads the snapshot of its own start.
    panel->BreakthroughGun();
    RunFor(2.8f);
    dialog = Shown("BreakThroughGunCompletedDialog");
    ASSERT_NE(dialog, nullptr);
    rows.clear();
    for (auto* row : dialog->GetComponentsInChildren<WeaponBreakthroughCompleteValueItem>())
        rows.push_back(Text(row->txtValueBefore) + " " + Text(row->txtValueNow));
    // The values before must equal the values now of the first dialog. A snapshot left over from
    // the first run would show +0% here again.
    EXPECT_EQ(rows, (std::vector<std::string>{"+5% +10%", "+1% +2%", "+3% +6%", "+4% +8%"}));
}

// At 2.75 seconds the dialog exists but has not finished opening, and a press has to be accepted
// even then. Otherwise the touch block would stay in place.
TEST_F(GunScreenTest, APressDuringTheDialogsOpeningClosesItAndLaterPressesDoNothing) {
    OpenGuns();
    GunPanelController* panel = gunPanel();
    panel->BreakthroughGun();
    RunFor(2.75f);
    ASSERT_NE(Shown("BreakThroughGunCompletedDialog"), nullptr);
    EXPECT_FALSE(
        world().Find("BreakThroughGunCompletedDialog")->GetComponent<DialogController>()->isOpenCompleted);
    PressAnywhere();
    RunFor(0.5f);
    EXPECT_EQ(world().Find("BlockTouchRoot"), nullptr);
    EXPECT_EQ(objects().animatorCamera->currentStateName(), "CenterGunToGun");
    // Another camera state is played on purpose. If the press were still handled, the camera would
    // go back to CenterGunToGun, so an unchanged GunToHome shows that the closing runs only once.
    objects().animatorCamera->Play("GunToHome");
    PressAnywhere();
    RunFor(0.5f);
    EXPECT_EQ(objects().animatorCamera->currentStateName(), "GunToHome");
}

// The same selection lesson appears twice and leads to different places. While the upgrade lesson
// is open a cell click leads to it; once the upgrade and frags lessons are done, a click leads to
// the breakthrough lesson.
TEST_F(GunScreenTest, TheTutorialChainHandsOnFromTheScreen) {
    Returning({{"TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})"}});
    OpenMenu();
    RunFor(0.6f);
    menu()->HomeToGunPanel();
    RunFor(1.7f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_SelectGun);
    // A cell shows the upgrade lesson, an upgrade marks it done and shows the way to the frags.
    gunPanel()->listItems["Gun_02"]->GetComponent<ListGunItem>()->OnClick();
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_UpgradeGun);
    currency()->set_Gold(1000);
    Rows()[0]->Upgrade();
    EXPECT_TRUE(TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_UpgradeGun));
    RunFor(0.8f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_ShowGetGunFrags);
    // The frags lesson is marked as done by hand to skip the visit to the frags panel, so
    // CheckTutorial has to be called to choose the next lesson.
    TutorialDataController::Instance()->DoneTutorial(TutorialID::Tutorial_GetGunFrags);
    gunPanel()->CheckTutorial();
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_SelectGun);
    gunPanel()->listItems["Gun_01"]->GetComponent<ListGunItem>()->OnClick();
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_BreakthroughGun);
}

}  // namespace
