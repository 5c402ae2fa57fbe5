// Character skins: the first-play record, views, buying with gems, a refused payment, the skin in use and
// the placing of a skin's model.
#include <gtest/gtest.h>

#include <string>

#include "CharacterTest.h"
#include "core/framework/Extension.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace {

using engine::GameObject;

// Compared as exact text, both right after loading and after a refused payment, where it proves
// that nothing was written.
constexpr const char* kFirstPlay =
    R"({"UsedCharacterSkinID":"CharacterSkin_01","ListCharacterSkin":[{"CharacterSkinID":"CharacterSkin_01"}]})";

class SkinTest : public progressiontest::CharacterTest {
protected:
    // Each test therefore starts with the first-play record loaded and its views built.
    void SetUp() override { LoadAll(); }

    // Reads the view, while Owned counts entries of the record. The two can differ, as when a skin
    // is listed twice. The id must belong to a known skin, since the view is dereferenced
    // unchecked.
    bool Bought(const std::string& id) { return skins()->GetDataByID(id, false)->IsBought; }
    size_t Owned(const std::string& id) {
        size_t n = 0;
        // Each comparison adds 1 or 0, so duplicates are counted and not merged.
        for (const auto& entry : skins()->dataOnServer.ListCharacterSkin) n += entry.CharacterSkinID == id;
        return n;
    }
};

TEST_F(SkinTest, FirstPlayOwnsAndWearsTheFirstSkin) {
    EXPECT_EQ(Stored("CharacterSkins"), kFirstPlay);
    ASSERT_EQ(skins()->listCharacterSkinData.size(), 6u);
    EXPECT_TRUE(Bought("CharacterSkin_01"));
    for (const char* id : {"CharacterSkin_02", "CharacterSkin_03", "CharacterSkin_06"})
        EXPECT_FALSE(Bought(id));
    // This is the shared view, held across the change to the copy below so that a leak into it
    // would show as a price of 1.
    const auto second = skins()->GetDataByID("CharacterSkin_02", false);
    EXPECT_EQ(second->Price, 200);
    EXPECT_EQ(second->BonusHeatlh, 5);
    EXPECT_EQ(skins()->GetDataByID("CharacterSkin_99", false), nullptr);

    // A copy may be changed without reaching the view.
    skins()->GetDataByID("CharacterSkin_02", true)->Price = 1;
    EXPECT_EQ(second->Price, 200);
}

// The price is 200. A player with exactly 200 is turned down and keeps them all; with 201 the skin
// is bought and 1 gem remains.
TEST_F(SkinTest, ASkinCostsMoreGemsThanItsPrice) {
    SetGems(200);
    skins()->BuyCharacterSkin("CharacterSkin_02");
    RunFor(0.5f);
    EXPECT_FALSE(Bought("CharacterSkin_02"));
    EXPECT_EQ(Balance("GE"), 200);

    SetGems(201);
    const size_t saves = Saves();
    skins()->BuyCharacterSkin("CharacterSkin_02");
    // Checked before a frame has run: the skin counts as bought as soon as the call returns, ahead
    // of the backend's answer on the gems.
    EXPECT_TRUE(Bought("CharacterSkin_02"));
    EXPECT_EQ(Saves(), saves);  // saved once the backend has the gems
    RunFor(0.5f);
    EXPECT_EQ(Balance("GE"), 1);
    // The controller's own count must agree with the balance above, or later purchases would be
    // judged on the wrong number of gems.
    EXPECT_EQ(currency()->Gem(), 1);
    EXPECT_EQ(
        Stored("CharacterSkins"),
        R"({"UsedCharacterSkinID":"CharacterSkin_01","ListCharacterSkin":[{"CharacterSkinID":"CharacterSkin_01"},)"
        R"({"CharacterSkinID":"CharacterSkin_02"}]})");
    EXPECT_EQ(skins()->dataOnServer.UsedCharacterSkinID, "CharacterSkin_01");  // bought, not worn
}

TEST_F(SkinTest, ARefusedPaymentKeepsNoSkinAndReadsTheBalancesAgain) {
    SetGems(500);
    // Refusing the payment forces the purchase, which is granted at once, to be taken back.
    client().SetFault("SubtractUserVirtualCurrency", backend::Client::Fault::Fail());
    skins()->BuyCharacterSkin("CharacterSkin_03");
    RunFor(1.0f);
    EXPECT_FALSE(Bought("CharacterSkin_03"));
    // The entry must be gone from the record itself; if just the view were reset, the next save
    // would store an unpaid skin.
    EXPECT_EQ(Owned("CharacterSkin_03"), 0u);
    EXPECT_EQ(Stored("CharacterSkins"), kFirstPlay);
    EXPECT_EQ(currency()->Gem(), 500);
    // One read of the inventory belongs to loading, so a second one shows that the balances were
    // fetched again after the refusal.
    EXPECT_GE(RequestCount("GetUserInventory"), 2u);
}

// Unlocking appends without looking for an existing entry, so the record holds the skin twice.
// Views come one per skin of the design, so the list shown to the player still has it once.
TEST_F(SkinTest, AnUnlockedSkinCanBeOwnedTwiceAndShowsOnce) {
    skins()->UnlockCharacterSkin("CharacterSkin_04", true);
    skins()->UnlockCharacterSkin("CharacterSkin_04", true);
    EXPECT_EQ(Owned("CharacterSkin_04"), 2u);
    EXPECT_TRUE(Bought("CharacterSkin_04"));
    size_t shown = 0;
    for (const auto& view : skins()->listCharacterSkinData) shown += view->ID == "CharacterSkin_04";
    EXPECT_EQ(shown, 1u);
}

TEST_F(SkinTest, TheSkinInUseChangesOnlyWhenSavedAndItsBonusesComeWithTheCharacter) {
    GameObject* someone = world().CreateGameObject("Someone");
    const size_t saves = Saves();
    // With the third argument false neither the skin in use nor the save count changes.
    skins()->SetCharacterSkin(someone, "", false, true);
    EXPECT_EQ(Saves(), saves);
    skins()->SetCharacterSkin(someone, "CharacterSkin_06", true, true);
    // The record changes at once; the save follows within the next frames, hence the wait before
    // it is counted.
    EXPECT_EQ(skins()->dataOnServer.UsedCharacterSkinID, "CharacterSkin_06");
    RunFor(0.3f);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(current().CharacterSkinID, "CharacterSkin_01");  // the caller rebuilds the character
    // Until this rebuild the current character still has the old skin and its numbers. Afterwards
    // the bonuses are in: 200 health plus 10 % is 220.
    character()->SetData(true);
    // The arena champion: +10 % health and armor, +5 % move speed, +10 % dodge.
    EXPECT_EQ(current().MaxHealth, 220);
    EXPECT_EQ(current().Armor, 220);
    EXPECT_FLOAT_EQ(current().MoveSpeed, 7.4f);  // 7.35 in single precision lies just above the half
    EXPECT_FLOAT_EQ(current().Dodge, 2.2f);
}

TEST_F(SkinTest, AModelGoesUnderItsRootWithWeaponAndItemRootsInItsRightHand) {
    GameObject* root = world().CreateGameObject("ModelRoot");
    // Stands for the model worn before, which placing a new one has to remove.
    world().CreateGameObject("OldModel", root);
    const auto placed = CharacterSkinDataController::PlaceModel(root, "CharacterSkin_02", true);
    // The lines below dereference the model and the weapon root, so the test stops here if either
    // is missing.
    ASSERT_TRUE(placed.model);
    EXPECT_EQ(placed.model->parent(), root);
    EXPECT_TRUE(placed.animator);
    ASSERT_TRUE(placed.weaponRoot);
    EXPECT_EQ(placed.weaponRoot->name(), "WeaponRoot");
    EXPECT_EQ(placed.weaponRoot->parent()->name(), "RightHand");
    for (const char* mount : {"GunRoot", "SwordRoot", "AxeRoot"})
        EXPECT_NE(Extension::GetChildByName(placed.weaponRoot, mount), nullptr) << mount;
    EXPECT_NE(Extension::GetChildByName(placed.model, "ItemRoot"), nullptr);
    // Removal takes effect when the frame ends, so the old model can still be found under the root
    // until this step.
    Step();
    EXPECT_EQ(Extension::GetChildByName(root, "OldModel"), nullptr);  // gone at the end of the frame

    // A model whose hand holds something: cleared for a fighter, kept for the menu character.
    world().resources().RegisterTemplate("CharacterModels/TestSkin", [](engine::World& w) {
        GameObject* model = w.CreateGameObject("TestSkin");
        // The hand sits below an arm, so it has to be searched for through the whole model and not
        // just among its direct children.
        GameObject* hand = w.CreateGameObject("RightHand", w.CreateGameObject("Arm", model));
        w.CreateGameObject("Prop", hand);
        return model;
    });
    for (bool clear : {true, false}) {
        const auto held = CharacterSkinDataController::PlaceModel(root, "TestSkin", clear);
        ASSERT_TRUE(held.weaponRoot);
        // The template has no animator. That leaves this field null but does not keep the weapon
        // root from being placed.
        EXPECT_EQ(held.animator, nullptr);
        Step();
        // The hand holds the weapon root and the item root, which makes 2; when it is not cleared
        // the prop stays as well, which makes 3.
        EXPECT_EQ(held.weaponRoot->parent()->transform()->children().size(), clear ? 2u : 3u);
    }
    // Puts a known model in place so that the next case has something it could wrongly remove.
    CharacterSkinDataController::PlaceModel(root, "CharacterSkin_03", true);
    Step();

    // A skin without a model leaves the root as it was.
    const auto none = CharacterSkinDataController::PlaceModel(root, "CharacterSkin_99", true);
    EXPECT_EQ(none.model, nullptr);
    // Without a frame here, a removal that was merely scheduled would go unnoticed.
    Step();
    EXPECT_NE(Extension::GetChildByName(root, "CharacterSkin_03"), nullptr);
    EXPECT_TRUE(log().Contains("has no model"));
}

}  // namespace
