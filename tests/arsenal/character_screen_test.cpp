/*
 * Drives the character screen through the handlers its buttons call and reads back labels,
 * buttons, data and stored records. A test seeds the stored records, lets the menu open the panel,
 * then acts on rows or skin cells. Labels and in-memory data are checked right after a click,
 * while gem balances and stored records are read after a further second of game time. The helpers
 * reach into the live panel, so they are usable only once it is open.
 */
#include <gtest/gtest.h>

#include "ArsenalTest.h"
#include "arsenal/CharacterValueItem.h"
#include "arsenal/ListCharacterSkinItem.h"

namespace {

using arsenaltest::ArsenalTest;
using TutorialID = TutorialDataController::TutorialID;

class CharacterScreenTest : public ArsenalTest {
protected:
    // Both this emplace and the one in Open keep an entry that is already there, so a "Character"
    // or "TutorialData" record passed in stored wins over the default.
    void OpenCharacter(const std::string& character = R"({"Level":3,"EXP":0,"Points":2})",
                       std::map<std::string, std::string> stored = {}) {
        stored.emplace("Character", character);
        Open(stored);
        menu()->HomeToCharacterPanel();
        RunFor(1.5f);
        ASSERT_NE(characterPanel(), nullptr);
    }
    CharacterPanelController::AssignObjects& a() { return characterPanel()->assignObjects; }
    // Rows come in child order: 0 Health, 1 Armor, 2 Move Speed, 3 Dodge. Children marked for
    // destruction are skipped, since they can still hang under the root after the list is rebuilt
    // and would be counted twice.
    std::vector<CharacterValueItem*> Rows() {
        std::vector<CharacterValueItem*> rows;
        for (engine::Transform* t : a().goValuesRoot->transform()->children())
            if (!t->gameObject()->IsPendingDestroy())
                if (auto* row = t->gameObject()->GetComponent<CharacterValueItem>()) rows.push_back(row);
        return rows;
    }
    // The id must name a cell the panel has built, for the result is used unchecked.
    ListCharacterSkinItem* Cell(const std::string& id) {
        return characterPanel()->listCharacterSkinItems[id]->GetComponent<ListCharacterSkinItem>();
    }
};

TEST_F(CharacterScreenTest, TheHeaderAndFourRowsShowTheCharacter) {
    OpenCharacter();
    EXPECT_EQ(Text(a().txtLevel), "3");
    EXPECT_EQ(Text(a().txtPoints), "2");
    EXPECT_FALSE(On(a().maxLevelAlert));
    std::vector<std::string> titles;
    for (auto* row : Rows()) titles.push_back(Text(row->txtTitle));
    EXPECT_EQ(titles, (std::vector<std::string>{"Health", "Armor", "Move Speed", "Dodge"}));
    // The skin in use is selected; bought skins come first.
    EXPECT_EQ(characterPanel()->currentCharacterSkinData->ID, "CharacterSkin_01");
    EXPECT_TRUE(On(a().buttons.btnCharacterSkinUsed));
    EXPECT_EQ(Text(a().txtSkinBonus), "None");
}

// With a single point, one upgrade must disable all four rows, not just the clicked one. Rows are
// fetched anew for each look, so no pointer is kept across a refresh.
TEST_F(CharacterScreenTest, TheLastPointGreysEveryButtonAtOnce) {
    OpenCharacter(R"({"Level":3,"EXP":0,"Points":1})");
    const float health = current().MaxHealth;
    Rows()[0]->UpgradeButtonOnClick();
    EXPECT_EQ(Text(a().txtPoints), "0");
    EXPECT_GT(current().MaxHealth, health);
    for (auto* row : Rows()) EXPECT_FALSE(row->upgradeButton->enabled()) << Text(row->txtTitle);
    // Calling the handler directly gets past the disabled button: the handler itself has to
    // refuse, or the points would drop to -1.
    Rows()[1]->UpgradeButtonOnClick();
    EXPECT_EQ(character()->dataOnServer.Points, 0);
    RunFor(1);
    ASSERT_TRUE(Stored("Character"));
    EXPECT_NE(Stored("Character")->find("\"Points\":0"), std::string::npos);
}

// The counterpart of the first test, where level 3 leaves the mark hidden.
TEST_F(CharacterScreenTest, TheMaxLevelMarkFollowsTheStoredLevel) {
    OpenCharacter(R"({"Level":30,"EXP":0,"Points":0})");
    EXPECT_TRUE(On(a().maxLevelAlert));
}

TEST_F(CharacterScreenTest, BonusTextsListThePositiveBonusesInGreen) {
    OpenCharacter();
    // Selecting is enough to show a skin's bonuses and price; it is not bought, so the buy button
    // takes the place of the "used" mark.
    characterPanel()->SetSelectedCharacterSkin("CharacterSkin_04");
    EXPECT_EQ(Text(a().txtSkinBonus),
              "<color=#00FF2CFF>+5%</color> Move Speed, <color=#00FF2CFF>+5%</color> Dodge");
    EXPECT_TRUE(On(a().buttons.btnBuyCharacterSkin));
    EXPECT_EQ(Text(a().txtCharacterSkinPrice), "400");
}

TEST_F(CharacterScreenTest, SelectingAnEarlySkinDoesNotScrollBack) {
    OpenCharacter();
    CharacterPanelController* panel = characterPanel();
    // Taken before anything is selected, because the later positions are compared relative to it.
    const float start = panel->firstListCharacterSkinGridPositionX;
    panel->SetSelectedCharacterSkin("CharacterSkin_05");
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(X(panel->listCharacterSkinsGrid), start - 530);
    // The grid stays where skin 05 had moved it, although the selection goes back to 02.
    panel->SetSelectedCharacterSkin("CharacterSkin_02");
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(X(panel->listCharacterSkinsGrid), start - 530);
    // The first step goes from 02 to 01 and the second has nowhere to go: the selection stops at
    // the first skin and does not wrap round to the last.
    panel->PrevCharacterSkin();
    panel->PrevCharacterSkin();
    EXPECT_EQ(panel->currentCharacterSkinData->ID, "CharacterSkin_01");
}

TEST_F(CharacterScreenTest, BuyingAndUsingASkinStoresIt) {
    OpenCharacter();
    // One gem above the price of 200, which leaves 1. With exactly 200 the data would refuse the
    // charge, as the next test shows.
    SetGems(201);
    characterPanel()->SetSelectedCharacterSkin("CharacterSkin_02");
    characterPanel()->BuyCharacterSkinButtonOnClick();
    EXPECT_FALSE(Cell("CharacterSkin_02")->lockIcon->gameObject()->activeSelf());
    // Kept among the locked cells until the list is rebuilt.
    EXPECT_EQ(characterPanel()->currentSelectedCharacterSkinItemIndex, 1);
    EXPECT_TRUE(On(a().buttons.btnUseCharacterSkin));
    RunFor(1);
    EXPECT_EQ(Balance("GE"), 1);
    // Buying does not put the skin on; that takes this second click, and only then does the stored
    // id change.
    characterPanel()->UseCharacterSkinButtonOnClick();
    EXPECT_EQ(skins()->dataOnServer.UsedCharacterSkinID, "CharacterSkin_02");
    EXPECT_TRUE(On(a().buttons.btnCharacterSkinUsed));
    RunFor(1);
    ASSERT_TRUE(Stored("CharacterSkins"));
    EXPECT_NE(Stored("CharacterSkins")->find(R"("UsedCharacterSkinID":"CharacterSkin_02")"),
              std::string::npos);
}

TEST_F(CharacterScreenTest, ShortGemsAskForGemsAndARefusedChargeNeverBecomesTheSkinInUse) {
    OpenCharacter();
    // Half the price: the screen itself stops here, asks for gems and leaves the lock on the cell.
    SetGems(100);
    characterPanel()->SetSelectedCharacterSkin("CharacterSkin_02");
    characterPanel()->BuyCharacterSkinButtonOnClick();
    EXPECT_EQ(CurrencyPrompt(), std::vector<std::string>{"GE"});
    EXPECT_TRUE(Cell("CharacterSkin_02")->lockIcon->gameObject()->activeSelf());
    // With exactly the price the screen goes ahead, the data keeps its gems, and Use refuses the skin.
    SetGems(200);
    characterPanel()->BuyCharacterSkinButtonOnClick();
    RunFor(1);
    EXPECT_EQ(Balance("GE"), 200);
    // The skin was never paid for, so the one in use stays 01 and the buy button is offered again.
    characterPanel()->UseCharacterSkinButtonOnClick();
    EXPECT_EQ(skins()->dataOnServer.UsedCharacterSkinID, "CharacterSkin_01");
    EXPECT_TRUE(On(a().buttons.btnBuyCharacterSkin));
}

TEST_F(CharacterScreenTest, ThePointLessonLeadsBackHome) {
    // Every lesson before the character ones is marked done, so the menu begins with the character
    // lesson. OpenCharacter is not used because the step shown before the panel opens is checked
    // too.
    Returning({{"TutorialData",
                R"({"ListTutorialDone":["Tutorial_Training","Tutorial_UpgradeGun",)"
                R"("Tutorial_GetGunFrags","Tutorial_BreakthroughGun","Tutorial_UpgradeSecondWeapon",)"
                R"("Tutorial_GetSecondWeaponFrags","Tutorial_BreakthroughSecondWeapon"]})"},
               {"Character", R"({"Level":3,"EXP":0,"Points":2})"}});
    OpenMenu();
    RunFor(0.6f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_ShowCharacterManager);
    menu()->HomeToCharacterPanel();
    RunFor(2);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_UpgradeCharacterPoint);
    Rows()[2]->UpgradeButtonOnClick();
    EXPECT_TRUE(
        TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_UpgradeCharacterPoint));
    // The upgrade finishes the lesson at once, but the next step follows with a delay: not yet
    // after 0.5 s, there after 0.7 s.
    RunFor(0.5f);
    EXPECT_NE(currentTutorial(), TutorialID::Tutorial_BackToHomeMenu);
    RunFor(0.2f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_BackToHomeMenu);
}

}  // namespace
