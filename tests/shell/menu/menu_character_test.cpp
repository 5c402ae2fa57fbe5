/*
 * Builds the character shown in the menu and checks that its model, weapon and idle pose follow
 * the player's records. A test writes the default weapon and the equipped ids into the current
 * character data, then instantiates the template, which reads them as it starts. Hiding and
 * showing the object makes it read them again.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "arsenal/CharacterControllerInMenu.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/Rigidbody.h"

namespace {

using WeaponTypes = GameContrants::WeaponTypes;

class MenuCharacterTest : public menutest::MenuTest {
protected:
    // The weapon templates carry a Rigidbody so that its removal from the displayed character can
    // be seen.
    MenuCharacterTest() {
        for (const char* id : {"Gun_Test", "Sword_Test", "Axe_Test", "Hammer_Test"})
            engine::Resources::Global().RegisterTemplate(id, [id](engine::World& w) {
                engine::GameObject* go = w.CreateGameObject(id);
                go->AddComponent<engine::Rigidbody>();
                return go;
            });
    }
    // The record has to be written before the character is instantiated, and the step lets it
    // start and dress before it is returned.
    CharacterControllerInMenu* Make(WeaponTypes weapon, const std::string& gun, const std::string& second) {
        auto& data = CharacterDataController::Instance()->currentCharacterData;
        data.DefaultWeapon = weapon;
        data.EquippedGunID = gun;
        data.EquippedSecondWeaponID = second;
        engine::GameObject* go = world().Instantiate(CharacterControllerInMenu::TEMPLATE);
        Step();
        return go->GetComponent<CharacterControllerInMenu>();
    }
};

TEST_F(MenuCharacterTest, TheCharacterHoldsTheWeaponOfItsDefaultKindInItsIdlePose) {
    struct Case {
        WeaponTypes weapon;
        const char* gun;
        const char* second;
        const char* shownRoot;  // "" when no weapon is mounted
        const char* idle;
    };
    Returning();
    // The pose follows the default kind, not the weapon in hand: with Gun as default and no gun
    // equipped, the sword is mounted in the gun pose. A hammer has a template but no root among
    // the three, so nothing is mounted and the axe pose is used.
    const Case cases[] = {
        {WeaponTypes::Gun, "Gun_Test", "Sword_Test", "Gun", "Base-Gun-Idle"},
        // No gun equipped: the second weapon shows, in the gun's pose all the same.
        {WeaponTypes::Gun, "", "Sword_Test", "Sword", "Base-Gun-Idle"},
        {WeaponTypes::SecondWeapon, "Gun_Test", "Sword_Test", "Sword", "Base-Sword-Idle"},
        {WeaponTypes::SecondWeapon, "Gun_Test", "Axe_Test", "Axe", "Base-Axe-Idle"},
        {WeaponTypes::SecondWeapon, "Gun_Test", "Hammer_Test", "", "Base-Axe-Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gun) + "/" + c.second);
        CharacterControllerInMenu* character = Make(c.weapon, c.gun, c.second);
        ASSERT_TRUE(character->model);
        EXPECT_EQ(character->model->name(), "CharacterSkin_01");
        EXPECT_TRUE(character->animator->IsPlaying(c.idle));
        auto& roots = character->weaponRoot;
        const std::string shown = c.shownRoot;
        for (const auto& [name, root] :
             {std::pair{"Gun", roots.Gun}, {"Sword", roots.Sword}, {"Axe", roots.Axe}}) {
            ASSERT_TRUE(root);
            // With nothing mounted, the roots' active state is left open and only their emptiness
            // is tested: an empty `shown` equals no root name, so each root must have no children.
            if (!shown.empty()) {
                EXPECT_EQ(root->activeSelf(), shown == name) << name;
            }
            EXPECT_EQ(root->transform()->childCount() > 0, shown == name) << name;
        }
        EXPECT_EQ(character->gameObject()->layer(), engine::Layers::NameToLayer("Player"));
        // A display object: the weapon's physics go.
        EXPECT_TRUE(character->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true).empty());
        // The scale is checked for the gun alone, on the mounted object and not on its root.
        if (shown == "Gun") {
            engine::Transform* gun = roots.Gun->transform()->children().front();
            EXPECT_FLOAT_EQ(gun->localScale().x, CharacterControllerInMenu::kGunScale);
        }
        // Removed before the next case changes the record, so two characters never stand in the
        // world at once.
        world().Destroy(character->gameObject());
        Step();
    }
}

TEST_F(MenuCharacterTest, ComingBackIntoViewDressesTheCharacterInTheCurrentRecord) {
    Returning();
    CharacterControllerInMenu* character = Make(WeaponTypes::Gun, "Gun_Test", "Sword_Test");
    // The record changes while the character is hidden, so the new look can only come from its
    // being shown again.
    character->gameObject()->SetActive(false);
    auto& data = CharacterDataController::Instance()->currentCharacterData;
    data.DefaultWeapon = WeaponTypes::SecondWeapon;
    CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID = "CharacterSkin_02";
    character->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(character->model->name(), "CharacterSkin_02");
    EXPECT_TRUE(character->animator->IsPlaying("Base-Sword-Idle"));
    // The gun mounted at first gives way: its root is switched off as the sword's is switched on.
    EXPECT_TRUE(character->weaponRoot.Sword->activeSelf());
    EXPECT_FALSE(character->weaponRoot.Gun->activeSelf());
}

}  // namespace
