/*
 * Exercises the frags boxes for guns and second weapons: which button a card shows, what an
 * opening costs and credits, and how the box tutorials override the draw. Most tests swap a box's
 * random table for a known one, rebuild the panel and then call the card's open handlers. Frags
 * are credited as soon as the handler returns, while the box animation, the congratulation and the
 * closing follow over the next seconds of game time. Cards are looked up again after a rebuild, as
 * the panel may have replaced them.
 */
#include <gtest/gtest.h>

#include "ArsenalTest.h"
#include "arsenal/GunFragsBoxController.h"
#include "arsenal/SecondWeaponFragsBoxController.h"
#include "core/services/AdsController.h"
#include "core/ui/CongratulationDialog.h"

namespace {

using arsenaltest::ArsenalTest;
using TutorialID = TutorialDataController::TutorialID;
using RandomRewardData = RewardDataController::RandomRewardData;

class FragsBoxTest : public ArsenalTest {
protected:
    GetGunFragsPanel* panel() { return GetGunFragsPanel::Find(); }
    // Finds the live card of a box, or null when there is none. Cards waiting for destruction are
    // skipped, or a lookup right after FirstSet could return one from the previous build.
    GunFragsBoxController* Card(const std::string& id) {
        for (engine::Transform* t : panel()->listFragsBoxGrid->transform()->children()) {
            if (t->gameObject()->IsPendingDestroy()) continue;
            auto* card = t->gameObject()->GetComponent<GunFragsBoxController>();
            if (card && card->fragsBoxID == id) return card;
        }
        return nullptr;
    }
    // A table that draws `count` rewards from these ids (the first id is always drawn).
    static std::shared_ptr<RandomRewardData> Table(int count, std::vector<std::string> ids) {
        // Each reward has the fixed amount 7, so a gun's frags tell how many rewards were
        // credited: 7 for one, 21 for three.
        auto table = std::make_shared<RandomRewardData>();
        table->NumberOfRewards = {count};
        for (const std::string& id : ids) table->ListRewardDetail.push_back({id, 100, {7}});
        return table;
    }
    // Replaces the table in the gun data and rebuilds the panel, so that the new cards show it.
    // The box id must exist, and card pointers taken earlier should not be used afterwards.
    void UseTable(const std::string& boxID, std::shared_ptr<RandomRewardData> table) {
        guns()->GetFragsBoxDataByID(boxID)->RandomFragsData = std::move(table);
        panel()->FirstSet();
    }
    int Frags(const std::string& gun) { return guns()->GetGunDataByID(gun, false)->Frags; }
};

TEST_F(FragsBoxTest, ACardShowsOneButtonByItsFreeState) {
    Open();
    struct Case {
        const char* box;
        int remaining;
        bool free;
        bool timer;
    };
    // Columns are box, seconds left, free button, timer. Zero seconds alone does not make a box
    // free: 02 shows the paid button and no timer at 0, while 01 is free at 0 and shows the paid
    // button with a timer at 100.
    const Case cases[] = {{"GunFragsBoxID_02", 0, false, false},  // never free
                          {"GunFragsBoxID_01", 0, true, false},
                          {"GunFragsBoxID_01", 100, false, true}};
    for (const Case& c : cases) {
        guns()->GetFragsBoxDataByID(c.box)->TimeRemainingToFreeOpen = c.remaining;
        // The remaining time is changed behind the panel's back, so the cards have to be rebuilt
        // to show it.
        panel()->FirstSet();
        GunFragsBoxController* card = Card(c.box);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(On(card->openFreeButton), c.free) << c.box << " " << c.remaining;
        EXPECT_EQ(On(card->openButton), !c.free) << c.box << " " << c.remaining;
        EXPECT_EQ(card->timeToFreeOpen->gameObject()->activeSelf(), c.timer) << c.box << " " << c.remaining;
    }
    // The countdown text is read after a frame has run. The last case left 100 seconds on box 01,
    // which is 1 minute 40.
    Step();
    EXPECT_EQ(Text(Card("GunFragsBoxID_01")->timeToFreeOpen), "<color=#FF0000FF>Free in 00:01:40</color>");
    EXPECT_EQ(Text(Card("GunFragsBoxID_01")->name), "Gun Frags Box");
}

TEST_F(FragsBoxTest, ARepeatedFragsIdIsPreviewedOnce) {
    Open();
    // The third entry repeats the first; the preview keeps the order of first appearance, 05 then
    // 06.
    UseTable("GunFragsBoxID_01", Table(1, {"GunFrags_Gun_05", "GunFrags_Gun_06", "GunFrags_Gun_05"}));
    EXPECT_EQ(Card("GunFragsBoxID_01")->listFragsID,
              (std::vector<std::string>{"GunFrags_Gun_05", "GunFrags_Gun_06"}));
}

TEST_F(FragsBoxTest, APaidOpenWithTheExactPriceCreditsOnlyTheFirstRewardAndShowsTheChain) {
    Open();
    SetGems(50);
    // Exactly the price of box 01, so the balance ends at 0. The table draws three rewards of 7,
    // yet the gun gets 7 and the congratulation lists one.
    UseTable("GunFragsBoxID_01", Table(3, {"GunFrags_Gun_05"}));
    Card("GunFragsBoxID_01")->OpenByCurrency();
    EXPECT_EQ(currency()->Gem(), 0);
    EXPECT_EQ(Frags("Gun_05"), 7);
    OpenBoxPanel* box = OpenBoxPanel::Find();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boxID, "GunFragsBoxID_01");
    EXPECT_EQ(box->animator->currentStateName(), "OpenBoxPanel");
    // The chain in time: at 1.5 s the box is opening and there is no congratulation yet, and by
    // 2.5 s it is shown.
    RunFor(1.5f);
    EXPECT_EQ(box->box->GetComponent<engine::Animator>()->currentStateName(), "OpenBox");
    EXPECT_EQ(world().FindObjectOfType<CongratulationDialog>(), nullptr);
    RunFor(1);
    auto* congratulation = world().FindObjectOfType<CongratulationDialog>();
    ASSERT_NE(congratulation, nullptr);
    ASSERT_TRUE(congratulation->listReward);
    EXPECT_EQ(congratulation->listReward->size(), 1u);
    EXPECT_EQ(congratulation->type, CongratulationDialog::Type::GotWeaponFrags);
    // Closing the congratulation is what sends the box panel into its closing animation.
    congratulation->Close();
    RunFor(1);
    EXPECT_EQ(box->animator->currentStateName(), "CloseOpenBoxPanel");
    RunFor(1);
    EXPECT_EQ(Balance("GE"), 0);
    // Paid while its free open was due: the countdown starts again.
    EXPECT_GT(guns()->GetFragsBoxDataByID("GunFragsBoxID_01")->TimeRemainingToFreeOpen, 3590);
}

TEST_F(FragsBoxTest, ShortOfTheCurrencyAsksForItAndChargesNothing) {
    Open();
    // Below the price of 50, so the handler stops at the currency prompt before anything is drawn
    // into the gun data.
    SetGems(10);
    const int frags = Frags("Gun_01");
    Card("GunFragsBoxID_01")->OpenByCurrency();
    EXPECT_EQ(CurrencyPrompt(), std::vector<std::string>{"GE"});
    EXPECT_EQ(currency()->Gem(), 10);
    EXPECT_EQ(Frags("Gun_01"), frags);
}

TEST_F(FragsBoxTest, AnEmptyDrawChargesNothing) {
    Open();
    SetGems(100);
    // Asks for one reward from an empty list. The draw has to come before the charge, or the gems
    // would be gone with nothing given.
    UseTable("GunFragsBoxID_01", Table(1, {}));
    Card("GunFragsBoxID_01")->OpenByCurrency();
    EXPECT_EQ(currency()->Gem(), 100);
    EXPECT_TRUE(log().Contains("drew no reward; nothing is charged"));
}

TEST_F(FragsBoxTest, AFreeOpenRestartsTheCountdownAndAWaitingBoxDoesNotOpen) {
    Open();
    UseTable("GunFragsBoxID_01", Table(1, {"GunFrags_Gun_05"}));
    Card("GunFragsBoxID_01")->OpenFree();
    EXPECT_EQ(Frags("Gun_05"), 7);
    // The credit is immediate, but the stored record is looked at only after two seconds of game
    // time.
    RunFor(2);
    const auto* box = guns()->GetFragsBoxDataByID("GunFragsBoxID_01").get();
    EXPECT_GT(box->TimeRemainingToFreeOpen, 3590);
    ASSERT_TRUE(Stored("Guns_2.0"));
    EXPECT_NE(Stored("Guns_2.0")->find("GunFragsBoxID_01"), std::string::npos);
    // Rebuilt so that the card sees the running countdown. The second opening must do nothing: 7
    // frags stay 7 and do not become 14.
    panel()->FirstSet();
    Card("GunFragsBoxID_01")->OpenFree();
    EXPECT_EQ(Frags("Gun_05"), 7);
}

TEST_F(FragsBoxTest, DuringTheGunTutorialEveryBoxGivesTheFirstBreakthroughOfGun01) {
    Returning({{"TutorialData", R"({"ListTutorialDone":["Tutorial_Training","Tutorial_UpgradeGun"]})"}});
    OpenMenu();
    RunFor(0.6f);
    // Switched on so that the opening below shows that the lesson skips the video; with the
    // setting off the check would prove nothing.
    AdsController::Instance()->baseData.ShowAdsWhenOpenBox = true;
    TutorialController::Show(TutorialID::Tutorial_GetGunFrags);
    // The table offers Gun_05 and the panel has Gun_02 selected, so both the reward and the
    // selection must visibly be turned to Gun_01 by the lesson.
    UseTable("GunFragsBoxID_01", Table(1, {"GunFrags_Gun_05"}));
    gunPanel()->SetSelectedGun("Gun_02");
    const int frags = Frags("Gun_01");
    // No video while the lesson is the current step: it opens at once.
    Card("GunFragsBoxID_01")->OpenFree();
    // The amount is read from the gun's own data: the lesson gives just what the first
    // breakthrough costs, not the 7 of the table.
    EXPECT_EQ(Frags("Gun_01"), frags + guns()->GetGunDataByID("Gun_01", false)->FirstPriceBreakthrough);
    EXPECT_EQ(Frags("Gun_05"), 0);
    EXPECT_TRUE(TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_GetGunFrags));
    EXPECT_EQ(gunPanel()->currentID, "Gun_01");
    // Long enough for the box to open and the congratulation to appear, which is then closed
    // without a null check.
    RunFor(2.5f);
    world().FindObjectOfType<CongratulationDialog>()->Close();
    RunFor(1);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_BackToGunManagerFromGetGunFrags);
    // Closing the panel hands back to the gun screen's chain.
    panel()->Close();
    RunFor(0.8f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_SelectGun);
}

// The second weapons' counterpart, with their own stock table: whichever box comes first, opening
// it must give Sword_01.
TEST_F(FragsBoxTest, TheSecondWeaponBoxesGiveSword01DuringTheirTutorial) {
    Returning({{"TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})"}});
    OpenMenu();
    RunFor(0.6f);
    GetSecondWeaponFragsPanel* second = GetSecondWeaponFragsPanel::Find();
    ASSERT_NE(second, nullptr);
    auto* card = second->listFragsBoxGrid->transform()
                     ->children()
                     .front()
                     ->gameObject()
                     ->GetComponent<SecondWeaponFragsBoxController>();
    ASSERT_NE(card, nullptr);
    // Another weapon is selected first, so that the jump to Sword_01 at the end can only come from
    // the opening.
    secondWeaponPanel()->SetSelectedSecondWeapon("Axe_01");
    // Read before the opening, because the check is on the increase and not on a fixed total.
    const int before = secondWeapons()->GetSecondWeaponDataByID("Sword_01", false)->Frags;
    card->OpenFree();
    EXPECT_EQ(secondWeapons()->GetSecondWeaponDataByID("Sword_01", false)->Frags,
              before + secondWeapons()->GetSecondWeaponDataByID("Sword_01", false)->FirstPriceBreakthrough);
    EXPECT_EQ(secondWeaponPanel()->currentID, "Sword_01");
}

}  // namespace
