/*
 * These tests drive the gemstone dialog and the chest cards through the calls their buttons make,
 * then compare the visible texts with the gemstone data and the saved store. The first fixture
 * opens the menu and the panel and offers readers for slots, fitting stones and bag cells; the
 * second builds on it and adds a lookup of chest cards. Run time has to be advanced by hand with
 * RunFor, because panels, dialogs, lessons and saves are looked at only after some of it has
 * passed. The lesson tests put finished lessons into the store before the menu opens.
 */
#include <gtest/gtest.h>

#include "ArsenalTest.h"
#include "arsenal/GemstoneChestSelect.h"
#include "core/services/AdsController.h"
#include "core/ui/CongratulationDialog.h"

namespace {

using arsenaltest::ArsenalTest;
using TutorialID = TutorialDataController::TutorialID;
using GemstoneType = GemstoneDataController::GemstoneType;

class GemstoneScreenTest : public ArsenalTest {
protected:
    // Opens the menu with the given store, shows the panel and lets 0.6 seconds pass before the
    // dialog is looked up. It returns nothing because a gtest ASSERT can only be used in a void
    // function. Every other helper of this fixture except BagQuantity goes through the dialog, so
    // this or an equal opening has to come first.
    void OpenGemstones(std::map<std::string, std::string> stored = {}) {
        Open(stored);
        menu()->ShowGemstonePanel();
        RunFor(0.6f);
        ASSERT_NE(gemstoneDialog(), nullptr);
    }
    GemstoneDialog::AssignObjects& a() { return gemstoneDialog()->assignObjects; }
    GemstoneController* Slot(int n) { return gemstoneDialog()->gemstonesAtSlot[n].get(); }
    // Collects the components of type T found on the direct children of root, in child order.
    // Children already marked for destruction are passed over, because a redrawn list can still
    // hold its old cells for a while and they would spoil the counts. Children without a T are
    // left out too, so the result never contains null.
    template <class T>
    std::vector<T*> Live(const engine::Ref<engine::GameObject>& root) {
        std::vector<T*> out;
        for (engine::Transform* t : root->transform()->children())
            if (!t->gameObject()->IsPendingDestroy())
                if (auto* c = t->gameObject()->GetComponent<T>()) out.push_back(c);
        return out;
    }
    std::vector<GemstoneInDetailController*> Fitting() {
        return Live<GemstoneInDetailController>(a().listGemstoneToSet.listGemstoneRoot);
    }
    std::vector<GemstoneController*> Bag() {
        return Live<GemstoneController>(a().gemstoneInBag.listGemstoneRoot);
    }
    // Counts the copies under one id and gives 0 when the data has no such entry. A test that
    // expects 0 therefore accepts both a removed entry and one with no copies left.
    int BagQuantity(const std::string& id) {
        const auto gemstone = gemstones()->GetGemstoneData(id);
        return gemstone ? gemstone->Quantity : 0;
    }
};

// The eight slots have a fixed order of kinds: 0 and 1 are main, 2 to 4 extra attack and 5 to 7
// extra base. Other tests rely on these numbers when they click a slot to get a certain kind.
TEST_F(GemstoneScreenTest, APlayerWithoutGemstonesSeesEmptySlotsOfTheThreeLooksAndZeroTotals) {
    OpenGemstones();
    EXPECT_EQ(gemstoneDialog()->gemstonesAtSlot.size(), 8u);
    const GemstoneType looks[] = {GemstoneType::Main,        GemstoneType::Main,
                                  GemstoneType::ExtraAttack, GemstoneType::ExtraAttack,
                                  GemstoneType::ExtraAttack, GemstoneType::ExtraBase,
                                  GemstoneType::ExtraBase,   GemstoneType::ExtraBase};
    for (int n = 0; n < 8; ++n) {
        EXPECT_FALSE(Slot(n)->isSet) << n;
        EXPECT_EQ(Slot(n)->gemstoneType, looks[n]) << n;
    }
    EXPECT_EQ(Text(a().leftTitle), "Gemstones");
    EXPECT_EQ(Text(a().rightTitle), "Total Values");
    EXPECT_EQ(Text(a().totalValues.damage), "+0%");
    EXPECT_EQ(Text(a().totalValues.dodge), "+0%");
    EXPECT_EQ(Text(a().totalValues.totalScore), "0");
    gemstoneDialog()->ShowListGemstoneInBag();
    EXPECT_TRUE(Bag().empty());
}

// The only stone owned is a main one, so slot 5 has nothing to offer and shows the alert. Clicking
// slot 0 right afterwards proves that the list is filtered again for the new slot and that the
// alert goes away.
TEST_F(GemstoneScreenTest, AnEmptySlotWithoutAFittingStoneSaysSo) {
    OpenGemstones();
    gemstones()->AddGemstone("Gemstone_Main_Damage_1_-1", 1);
    Slot(5)->OnClick();  // extra base
    EXPECT_EQ(Text(a().rightTitle), "Gemstones to set");
    EXPECT_TRUE(Fitting().empty());
    EXPECT_TRUE(On(a().listGemstoneToSet.noGemstoneToSetAlert));
    Slot(0)->OnClick();
    EXPECT_EQ(Fitting().size(), 1u);
    EXPECT_FALSE(On(a().listGemstoneToSet.noGemstoneToSetAlert));
}

// Follows two copies through the whole cycle. Setting one leaves 1 in the bag, replacing it with
// the same kind gives one back and takes one, so the bag stays at 1, and removing it brings the
// count to 2 again.
TEST_F(GemstoneScreenTest, SettingAndReplacingWithTheSameKindKeepsTheCopies) {
    OpenGemstones();
    gemstones()->AddGemstone("Gemstone_Main_Damage_1_-1", 2);
    Slot(0)->OnClick();
    gemstoneDialog()->OnGemstoneToSetClick(Fitting().front());
    EXPECT_TRUE(Slot(0)->isSet);
    EXPECT_EQ(BagQuantity("Gemstone_Main_Damage_1_-1"), 1);
    EXPECT_EQ(Text(a().rightTitle), "Total Values");
    EXPECT_NE(Text(a().totalValues.damage), "+0%");
    EXPECT_EQ(Text(a().totalValues.totalScore), "1");

    // A slotted stone's detail offers replace and remove, never the upgrade.
    Slot(0)->OnClick();
    EXPECT_EQ(Text(a().rightTitle), "Gemstone Detail");
    EXPECT_TRUE(On(a().gemstoneDetail.replaceButton));
    EXPECT_TRUE(On(a().gemstoneDetail.removeButton));
    EXPECT_FALSE(On(a().gemstoneDetail.upgardeButton));
    EXPECT_FALSE(On(a().gemstoneDetail.canNotUpgradeButton));
    gemstoneDialog()->ReplaceButtonOnClick();
    ASSERT_EQ(Fitting().size(), 1u);
    gemstoneDialog()->OnGemstoneToSetClick(Fitting().front());
    EXPECT_TRUE(Slot(0)->isSet);
    EXPECT_EQ(BagQuantity("Gemstone_Main_Damage_1_-1"), 1);
    // One entry in the set list shows that the replacement took the place of the old stone and was
    // not added beside it.
    EXPECT_EQ(gemstones()->listGemstoneSet.size(), 1u);
    RunFor(1);
    ASSERT_TRUE(Stored("GemstoneData"));
    // The id in the bag ends in -1, while the id saved for the stone in slot 0 ends in 0. Finding
    // the second form in the store shows that the placement was saved, not just the ownership.
    EXPECT_NE(Stored("GemstoneData")->find("Gemstone_Main_Damage_1_0"), std::string::npos);

    Slot(0)->OnClick();
    gemstoneDialog()->RemoveGemstoneButtonOnClick();
    EXPECT_FALSE(Slot(0)->isSet);
    EXPECT_EQ(BagQuantity("Gemstone_Main_Damage_1_-1"), 2);
}

TEST_F(GemstoneScreenTest, TheRequirementIsGreenWithEnoughCopiesAndAnUpgradeLeavesTheBagShown) {
    OpenGemstones();
    // The first copy is added alone because the price can only be read from the data of an owned
    // stone. Adding price - 2 more then leaves the player exactly one short: with a price of 5
    // that is 1 + 3 = 4 copies. The ASSERT before it keeps price - 2 from being negative.
    gemstones()->AddGemstone("Gemstone_ExtraBase_Armor_1_-1", 1);
    const int price = gemstones()->GetGemstoneData("Gemstone_ExtraBase_Armor_1_-1")->PriceForNextUpgrade;
    ASSERT_GT(price, 1);
    gemstones()->AddGemstone("Gemstone_ExtraBase_Armor_1_-1", price - 2);
    struct Case {
        int add;
        const char* colour;
        bool canUpgrade;
    };
    // The two rounds build on each other and can't be swapped. The first adds nothing and sees
    // price - 1 copies in red; the second adds the last copy and sees the full price in green. The
    // bag is shown again in each round, and its single cell proves that copies of one id are
    // stacked.
    for (const Case c : {Case{0, "#FF0000FF", false}, Case{1, "#00FF2CFF", true}}) {
        if (c.add) gemstones()->AddGemstone("Gemstone_ExtraBase_Armor_1_-1", c.add);
        gemstoneDialog()->ShowListGemstoneInBag();
        ASSERT_EQ(Bag().size(), 1u);
        Bag().front()->OnClick();
        const int quantity = BagQuantity("Gemstone_ExtraBase_Armor_1_-1");
        // With 4 copies and a price of 5 the expected text is (<color=#FF0000FF>4</color>/5); the
        // colour covers the owned count only.
        EXPECT_EQ(Text(a().gemstoneDetail.upgradeCurrentRequireValue),
                  "(<color=" + std::string(c.colour) + ">" + std::to_string(quantity) + "</color>/" +
                      std::to_string(price) + ")");
        EXPECT_EQ(On(a().gemstoneDetail.upgardeButton), c.canUpgrade);
        EXPECT_EQ(On(a().gemstoneDetail.canNotUpgradeButton), !c.canUpgrade);
        EXPECT_FALSE(On(a().gemstoneDetail.replaceButton));
    }
    // The call takes no argument and works on the stone clicked last, so it depends on the loop
    // having ended with the affordable case. It uses up all the copies, adds one stone of level 2
    // and clears the selection.
    gemstoneDialog()->UpgradeGemstoneButtonOnClick();
    EXPECT_EQ(BagQuantity("Gemstone_ExtraBase_Armor_1_-1"), 0);
    EXPECT_EQ(BagQuantity("Gemstone_ExtraBase_Armor_2_-1"), 1);
    EXPECT_TRUE(On(a().gemstoneInBag.root));
    EXPECT_EQ(Text(a().rightTitle), "Total Values");
    EXPECT_EQ(gemstoneDialog()->gemstoneSelected, nullptr);
    auto* congratulation = world().FindObjectOfType<CongratulationDialog>();
    ASSERT_NE(congratulation, nullptr);
    EXPECT_EQ(congratulation->type, CongratulationDialog::Type::GotGemstone);
}

// The store names the chest lesson as done, which lets the panel begin with the slot lesson. The
// stone is added before the panel is shown and is of the extra attack kind, so slot 2, the first
// of that kind, is the one to click.
TEST_F(GemstoneScreenTest, ThePickLessonLeadsBackHome) {
    Returning({{"TutorialData", R"({"ListTutorialDone":["Tutorial_Training","Tutorial_GetGemstone"]})"}});
    OpenMenu();
    RunFor(0.6f);
    gemstones()->AddGemstone("Gemstone_ExtraAttack_Critical_1_-1", 1);
    menu()->ShowGemstonePanel();
    RunFor(0.6f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_SelectGemstoneSlotToSet_ExtraAttack);
    Slot(2)->OnClick();
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_SelectGemstoneToSet);
    ASSERT_EQ(Fitting().size(), 1u);
    // The click goes to the cell itself here, not to the dialog's method, and this one click both
    // sets the stone and completes the lesson.
    Fitting().front()->OnClick();
    EXPECT_TRUE(TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_SelectGemstoneToSet));
    EXPECT_TRUE(Slot(2)->isSet);
    RunFor(0.7f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_BackToHomeMenuFromGemstonePanel);
}

class GemstoneChestTest : public GemstoneScreenTest {
protected:
    // Returns null when no live card carries the id. Tests look a card up again after an opening
    // instead of keeping the old pointer, since the list may have been redrawn.
    GemstoneChestSelect* Card(const std::string& id) {
        for (auto* card :
             Live<GemstoneChestSelect>(GetGemstonePanel::Find()->assignObjects.listGemstoneChestRoot))
            if (card->gemstoneChestData->ID == id) return card;
        return nullptr;
    }
};

TEST_F(GemstoneChestTest, CardsShowTheirRangeAndTheirFreeState) {
    OpenGemstones();
    GemstoneChestSelect* wood = Card("GemstoneChest_01");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(Text(wood->assignObjects.description), "Gemstone <color=#FFE800FF> Lv1-2</color>");
    EXPECT_EQ(Text(wood->assignObjects.name), "Gemstone Wood Chest");
    EXPECT_TRUE(On(wood->assignObjects.openFreeButton));
    GemstoneChestSelect* gold = Card("GemstoneChest_03");
    EXPECT_TRUE(On(gold->assignObjects.openButton));
    EXPECT_FALSE(On(gold->assignObjects.openFreeButton));
    EXPECT_FALSE(gold->assignObjects.timeToFree->gameObject()->activeSelf());
}

// The 100 gems equal the price, so the balance ends at exactly 0 and the test covers the edge
// where a purchase is just possible. The free opening was ready at that moment, yet paying still
// starts its waiting time.
TEST_F(GemstoneChestTest, APaidOpenAtReadyWithTheExactPriceRestartsTheTimer) {
    OpenGemstones();
    SetGems(100);
    Card("GemstoneChest_01")->OpenChestByCurrency();
    EXPECT_EQ(currency()->Gem(), 0);
    ASSERT_EQ(gemstones()->listGemstoneNotSet.size(), 1u);
    const int level = gemstones()->listGemstoneNotSet.front()->Level;
    EXPECT_TRUE(level >= 1 && level <= 3) << level;
    RunFor(1);
    // The bound sits a little below the full waiting time because the timer has already been
    // running for a second.
    EXPECT_GT(gemstones()->GetGemstoneChestData("GemstoneChest_01")->TimeRemainingToFreeOpen, 3590);
    EXPECT_EQ(OpenBoxPanel::Find()->boxID, "GemstoneChest_01");
    RunFor(1.5f);
    auto* congratulation = world().FindObjectOfType<CongratulationDialog>();
    ASSERT_NE(congratulation, nullptr);
    EXPECT_EQ(congratulation->type, CongratulationDialog::Type::GotGemstone);
    congratulation->Close();
    RunFor(1);
    ASSERT_NE(Card("GemstoneChest_01"), nullptr);
    EXPECT_TRUE(On(Card("GemstoneChest_01")->assignObjects.openButton));
}

TEST_F(GemstoneChestTest, ShortOfTheCurrencyNothingIsDrawn) {
    OpenGemstones();
    SetGems(10);
    Card("GemstoneChest_03")->OpenChestByCurrency();
    EXPECT_EQ(CurrencyPrompt(), std::vector<std::string>{"GE"});
    // An empty list shows that the refusal comes before the draw, so no stone is given away
    // without payment.
    EXPECT_TRUE(gemstones()->listGemstoneOwns.empty());
}

TEST_F(GemstoneChestTest, DuringTheChestLessonTheFreeOpenNeedsNoVideo) {
    Returning({{"TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})"}});
    OpenMenu();
    RunFor(0.6f);
    // The advertisement setting is turned on so that the lesson alone can explain why the stone
    // arrives at once. The stone is counted directly after the click, with no run time in between.
    AdsController::Instance()->baseData.ShowAdsWhenOpenBox = true;
    menu()->ShowGemstonePanel();
    RunFor(0.6f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_ShowGetGemstonePanel);
    GetGemstonePanel::Find()->Show();
    RunFor(0.7f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_GetGemstone);
    Card("GemstoneChest_01")->OpenChestFree();
    EXPECT_EQ(gemstones()->listGemstoneOwns.size(), 1u);
    EXPECT_TRUE(TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_GetGemstone));
    RunFor(2.5f);
    world().FindObjectOfType<CongratulationDialog>()->Close();
    RunFor(1);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_BackToGemstoneManagerFromGetGemstone);
    GetGemstonePanel::Find()->Close();
    RunFor(0.8f);
    // Only the end of the back lesson is checked; which lesson follows, or whether one does, is
    // left open.
    EXPECT_NE(currentTutorial(), TutorialID::Tutorial_BackToGemstoneManagerFromGetGemstone);
}

}  // namespace
