// The reward cell, the frags and gemstone widgets and the congratulation dialog, over the sample tables.
#include <gtest/gtest.h>

#include "CharacterTest.h"
#include "arsenal/FragsIcon.h"
#include "arsenal/GemstoneIcon.h"
#include "arsenal/GemstoneInDetailController.h"
#include "core/framework/Extension.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "core/ui/RewardItem.h"
#include "core/ui/RewardItemInDailyLogin.h"
#include "live/VIPDataController.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/RectTransform.h"

namespace {

using Reward = RewardDataController::RewardData;
using Type = CongratulationDialog::Type;
using engine::GameObject;

// Builds widgets from their prefabs and reads back what they display. The helpers look children up
// by name, so renaming an object inside a prefab breaks these tests as well.
class RewardWidgetsTest : public progressiontest::CharacterTest {
protected:
    // Loads the tables before each test, since the widgets look names, prices and levels up in the
    // controllers when they are set.
    void SetUp() override { LoadAll(); }

    RewardItem* NewCell() {
        GameObject* go = world().Instantiate("RewardItemBig");
        return go ? go->GetComponent<RewardItem>() : nullptr;
    }
    // Joins the names of all active icon variants with commas. A comparison with one name
    // therefore also proves that no second icon is on, and an empty string means none is.
    static std::string ActiveVariant(RewardItem* cell) {
        std::string active;
        GameObject* icons = Extension::GetChildByName(cell->gameObject(), "RewardIcon", true);
        for (engine::Transform* t : icons->transform()->children())
            if (t->gameObject()->activeSelf())
                active += (active.empty() ? "" : ",") + t->gameObject()->name();
        return active;
    }
    static std::string IconSprite(RewardItem* cell, const std::string& variant) {
        // Finds the variant first and searches for "Icon" only inside it, so an icon of another
        // variant cannot be returned by mistake.
        GameObject* v = Extension::GetChildByName(cell->gameObject(), variant, true);
        GameObject* icon = Extension::GetChildByName(v, "Icon", true);
        return icon->GetComponent<ui::Image>()->sprite().path();
    }
    std::vector<RewardItem*> Cells(CongratulationDialog* d) {
        std::vector<RewardItem*> cells;
        // Cells replaced by a new Set may linger until they are destroyed, so pending ones are
        // skipped, and so are children that are not reward cells.
        for (engine::Transform* t : d->assignObjects.rewardPanel.listRewardRoot->transform()->children())
            if (!t->gameObject()->IsPendingDestroy())
                if (auto* c = t->gameObject()->GetComponent<RewardItem>()) cells.push_back(c);
        return cells;
    }
};

TEST_F(RewardWidgetsTest, TheCellPicksTheIconOfTheRewardKind) {
    // The two currencies share one icon object, as do both sorts of frags and both second weapons.
    // An unknown id must leave every variant off.
    const std::pair<const char*, const char*> cases[] = {
        {"Gold", "CurrencyIcon"},
        {"Gem", "CurrencyIcon"},
        {"BuffItem_Gold", "BuffItemIcon"},
        {"Item_Bomb", "ItemIcon"},
        {"GiftPack_01", "GiftPackIcon"},
        {"MiniGameTicket", "TicketIcon"},
        {"EXP", "EXPIcon"},
        {"CharacterSkin_01", "CharacterSkinIcon"},
        {"GunFragsBoxID_01", "GunFragBox"},
        {"SecondWeaponFragsBoxID_01", "SecondWeaponFragsBox"},
        {"GunFrags_Gun_01", "FragsIcon"},
        {"SecondWeaponFrags_Axe_03", "FragsIcon"},
        {"Gun_01", "GunIcon"},
        {"Sword_01", "SecondWeaponIcon"},
        {"Axe_01", "SecondWeaponIcon"},
        {"GemstoneChest_01", "GemstoneChest"},
        {"Gemstone_Main_Damage_1_-1", "GemstoneIcon"},
        {"Nothing_01", ""},
    };
    RewardItem* cell = NewCell();
    ASSERT_TRUE(cell);
    for (const auto& [id, variant] : cases) {
        // The same cell is reused for all ids, so each round also checks that the icon of the
        // previous one was switched off. With these flags the background is hidden; the default
        // call below shows it again.
        cell->Set({id, 7}, false, true);
        EXPECT_EQ(ActiveVariant(cell), variant) << id;
        EXPECT_EQ(cell->txtQuantity->text(), "7");
        EXPECT_FALSE(cell->bg->gameObject()->activeSelf());
    }
    cell->Set({"Gold", 100});
    EXPECT_EQ(IconSprite(cell, "CurrencyIcon"), "Gold_Icon");
    EXPECT_TRUE(cell->bg->gameObject()->activeSelf());

    // A buff item shows its first parameter as a percent.
    cell->Set({"BuffItem_Gold", 1});
    // The expected text is built from the loaded table and the device culture, so it follows the
    // data and the local decimal sign.
    const auto buff = items()->GetBuffItemDataByID("BuffItem_Gold", false);
    GameObject* value = Extension::GetChildByName(cell->gameObject(), "Value", true);
    EXPECT_EQ(value->GetComponent<ui::Text>()->text(),
              DataControllerSupport::DeviceCulture().FormatFloat(buff->Parameters->front()) + "%");

    // A gemstone shows its base id at its level.
    cell->Set({"Gemstone_Main_Damage_1_-1", 1});
    auto* gem =
        Extension::GetChildByName(cell->gameObject(), "GemstoneIcon", true)->GetComponent<GemstoneIcon>();
    // The id carries more than the base name: the trailing "_1_-1" is cut off to leave
    // "Gemstone_Main_Damage", and the level 1 is shown in its own text.
    EXPECT_EQ(gem->gemstoneID, "Gemstone_Main_Damage");
    // Compares the pointers, not the contents: the text in use must be the very object meant for
    // main gemstones.
    EXPECT_EQ(gem->assignObjects.levelTextUsing.get(), gem->assignObjects.levelGemstoneMain.get());
    EXPECT_EQ(gem->assignObjects.levelTextUsing->text(), "1");

    // Frags without details.
    cell->Set({"GunFrags_Gun_05", 3});
    auto* frags = Extension::GetChildByName(cell->gameObject(), "FragsIcon", true)->GetComponent<FragsIcon>();
    EXPECT_EQ(frags->itemID, "GunFrags_Gun_05");
    // The quantity inside the frags icon stays hidden when details are off.
    EXPECT_FALSE(frags->assignObjects.quantity->gameObject()->activeSelf());
}

TEST_F(RewardWidgetsTest, TheFragsIconShowsTierAndHeldAgainstPrice) {
    // The flag selects the thresholds: with true, 4 is still tier 1 and 5 is tier 2, while with
    // false tier 2 already starts at 3.
    EXPECT_EQ(FragsIcon::Tier(true, 4), 1);
    EXPECT_EQ(FragsIcon::Tier(true, 5), 2);
    EXPECT_EQ(FragsIcon::Tier(true, 9), 3);
    EXPECT_EQ(FragsIcon::Tier(false, 2), 1);
    EXPECT_EQ(FragsIcon::Tier(false, 3), 2);

    GameObject* go = world().Instantiate("FragsIcon");
    auto* icon = go->GetComponent<FragsIcon>();
    // The frags are added before Set because the total is read from the held amount: 12 held
    // against the price of a gun that is still locked.
    guns()->AddGunFrags("Gun_07", 12, false);
    const auto gun = guns()->GetGunDataByID("Gun_07", false);
    ASSERT_FALSE(gun->IsUnlocked);
    icon->Set("GunFrags_Gun_07", true, 3, 1);
    EXPECT_EQ(icon->assignObjects.fragsName->text(), gun->Name + " Frags");
    EXPECT_EQ(icon->assignObjects.quantity->text(), "x3");
    EXPECT_EQ(icon->assignObjects.total->text(), "Total: 12/" + std::to_string(gun->Price));
    EXPECT_EQ(icon->assignObjects.bg->sprite().path(), "bg_square_icon_2");
    EXPECT_EQ(icon->assignObjects.itemIcon->sprite().path(), "Gun_07_Icon");
    // Once the gun is unlocked the price no longer matters, so the next Set shows only the 12
    // held.
    guns()->UnlockGun("Gun_07", false);
    icon->Set("GunFrags_Gun_07", true, 3, 1);
    EXPECT_EQ(icon->assignObjects.total->text(), "Total: 12");

    // No weapon word: only the scale changes.
    icon->Set("Gold", true, 1, 0.5f);
    // The total is the text left from the call before, which proves that an id without frags does
    // not touch the labels.
    EXPECT_EQ(icon->assignObjects.total->text(), "Total: 12");
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.5f);
}

TEST_F(RewardWidgetsTest, TheGemstoneWidgetsReadTheOwnedGemstone) {
    GameObject* go = world().Instantiate("GemstoneIcon");
    auto* icon = go->GetComponent<GemstoneIcon>();
    // A range with equal ends is written as one level, "Lv 3", and otherwise as both ends, "Lv
    // 1-4".
    icon->SetGemstoneLevelInRange("Gemstone_Main", 3, 3);
    EXPECT_EQ(icon->assignObjects.levelNotIdentity->text(), "Lv 3");
    icon->SetGemstoneLevelInRange("Gemstone_Main", 1, 4);
    EXPECT_EQ(icon->assignObjects.levelNotIdentity->text(), "Lv 1-4");
    EXPECT_FALSE(icon->assignObjects.levelRoot->activeSelf());

    GemstoneDataController::GemstoneData gemstone;
    // The placeholder is replaced by the coloured value, with a percent sign because the flag is
    // set. The leading word goes through translation, so the expected text asks for the same term
    // and does not fix one language.
    gemstone.Description = "Increase <value> damage";
    gemstone.Value = 1.5f;
    gemstone.IsPercentValue = true;
    EXPECT_EQ(GemstoneInDetailController::Description(gemstone),
              localization::LocalizationManager::GetTermTranslation("Increase") +
                  " <color=#00FF2CFF>1.5%</color> damage");

    // The gemstone must be owned before the card is set, because the card shows the data of the
    // owned one.
    gemstones()->AddGemstone("Gemstone_Main_Damage_1_-1", 1);
    GameObject* cardObject = world().Instantiate("GemstoneInDetail");
    auto* card = cardObject->GetComponent<GemstoneInDetailController>();
    card->Set("Gemstone_Main_Damage_1_-1", false, nullptr);
    ASSERT_TRUE(card->gemstoneData);
    EXPECT_EQ(card->assignObjects.vertical.level->text(), "Lv 1");
    EXPECT_FALSE(card->assignObjects.horizontal.root->activeSelf());
    GemstoneController* cell = card->assignObjects.vertical.gemstoneController.get();
    // Inside a card the gemstone cell is for display only: it takes no input and draws no
    // background of its own.
    EXPECT_FALSE(cell->enableInteractive);
    EXPECT_FALSE(cell->assignObjects.bg->gameObject()->activeSelf());
}

TEST_F(RewardWidgetsTest, TheDialogFillsItsPanelAndShowsInALaterFrameEvenWhilePaused) {
    // A paused game has a time scale of 0, and the dialog must still appear after one step, so its
    // delay may not depend on scaled time.
    world().time().timeScale = 0;
    CongratulationDialog* d = DialogController::ShowCongratulationDialog(
        Type::GotReward, std::vector<Reward>{{"Gold", 1}, {"Gem", 2}, {"EXP", 3}});
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->isShowing);  // never within the frame of Set
    EXPECT_FLOAT_EQ(d->transform()->position().z, -10);
    Step();
    EXPECT_TRUE(d->isShowing);
    EXPECT_TRUE(d->assignObjects.rewardPanel.root->activeSelf());
    EXPECT_FALSE(d->assignObjects.fragsPanel.root->activeSelf());
    ASSERT_EQ(Cells(d).size(), 3u);
    EXPECT_FALSE(Cells(d)[0]->bg->gameObject()->activeSelf());
    // Setting the open dialog again replaces its cells instead of adding to them: one cell
    // remains, not four.
    d->Set(Type::GotReward, std::vector<Reward>{{"Gold", 5}});
    Step();
    EXPECT_EQ(Cells(d).size(), 1u);
    // Time runs normally again for the rest of the test.
    world().time().timeScale = 1;

    d->Set(Type::GotWeaponFrags, std::vector<Reward>{{"GunFrags_Gun_02", 4}, {"GunFrags_Gun_03", 1}});
    EXPECT_TRUE(d->assignObjects.fragsPanel.root->activeSelf());
    // The panel has room for one weapon, so of the two entries the first is shown with its own
    // quantity.
    EXPECT_EQ(d->assignObjects.fragsPanel.fragsIcon->itemID, "GunFrags_Gun_02");
    EXPECT_EQ(d->assignObjects.fragsPanel.fragsIcon->assignObjects.quantity->text(), "x4");

    d->Set(Type::LevelUp);
    // No list is passed for a level-up; the number comes from the current character data.
    EXPECT_EQ(d->assignObjects.levelUpPanel.level->text(), std::to_string(current().Level));

    // The VIP level is written straight into the controller before Set, since the panel reads it
    // from there.
    VIPDataController::Instance()->dataOnServer.CurrentVIP = 3;
    d->Set(Type::VIPLevelUp);
    EXPECT_TRUE(d->assignObjects.vipLevelUpPanel.root->activeSelf());
    EXPECT_EQ(d->assignObjects.vipLevelUpPanel.level->text(), "3");
}

TEST_F(RewardWidgetsTest, TwoCongratulationsInARowEachKeepTheirOwnClose) {
    // Separate counters show which dialog's callback ran; one shared counter could not tell them
    // apart.
    int first = 0, second = 0;
    CongratulationDialog* a =
        DialogController::ShowCongratulationDialog(Type::LevelUp, std::nullopt, [&] { ++first; });
    CongratulationDialog* b =
        DialogController::ShowCongratulationDialog(Type::LevelUp, std::nullopt, [&] { ++second; });
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    RunFor(0.5f);
    // The newer dialog is closed first. If the second request had reused the first dialog or
    // replaced its callback, the first counter would move here or stay at 0 at the end.
    b->Close();
    RunFor(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    a->Close();
    RunFor(0.5f);
    EXPECT_EQ(first, 1);
}

TEST_F(RewardWidgetsTest, ADailyLoginDayShowsItsClaimState) {
    GameObject* go = world().CreateGameObject("Day");
    go->AddComponent<ui::RectTransform>();
    auto* day = go->AddComponent<RewardItemInDailyLogin>();
    // Creates each image as a child of the day object. The widget is assembled by hand here, so
    // its references must all be filled before Set uses them.
    auto image = [&](const char* name) {
        return world().CreateGameObject(name, go)->AddComponent<ui::Image>();
    };
    day->bg = image("BG");
    day->bgClaimed = image("BGClaimed");
    day->bgIsCanClaim = image("BGCanClaim");
    day->txtQuantity = world().CreateGameObject("Quantity", go)->AddComponent<ui::Text>();
    day->txtDay = world().CreateGameObject("DayText", go)->AddComponent<ui::Text>();
    day->tickIcon = world().CreateGameObject("Tick", go);
    // Day 3 is already claimed: the plain background gives way to the claimed one and the tick
    // appears.
    day->Set(Reward{"Gold", 100}, 3, true, false);
    EXPECT_EQ(day->txtDay->text(), "3");
    EXPECT_FALSE(day->bg->gameObject()->activeSelf());
    EXPECT_TRUE(day->bgClaimed->gameObject()->activeSelf());
    EXPECT_TRUE(day->tickIcon->activeSelf());
    // The same widget now becomes a day that can be claimed, so the tick and the hidden background
    // from the call before must be turned back.
    day->Set(Reward{"Gold", 100}, 4, false, true);
    EXPECT_TRUE(day->bg->gameObject()->activeSelf());
    EXPECT_TRUE(day->bgIsCanClaim->gameObject()->activeSelf());
    EXPECT_FALSE(day->tickIcon->activeSelf());
}

}  // namespace
