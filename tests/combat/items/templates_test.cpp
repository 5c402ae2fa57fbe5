// The combat templates from their list: every shipped gun and item has its bullet, flash and pickup, and a
// list that does not read registers what it can and says what it skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "combat/input/DetectTouchItemUI.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/items/CombatTemplates.h"
#include "combat/items/ItemShowInMatchController.h"
#include "combat/weapons/BulletController.h"
#include "combat/weapons/Bullet_Gun_07.h"
#include "combat/weapons/GunController.h"
#include "combat/weapons/Gun_11.h"
#include "combat/weapons/SecondWeaponController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/WorldTest.h"

namespace {

// Returns the "ID" of every row in one list of a shipped data file, in file order. A file that
// cannot be opened leaves the text empty, and parsing that throws, as does a missing list or ID,
// so bad data fails the test and does not pass as a short list.
std::vector<std::string> Ids(const std::string& titleDataFile, const char* list) {
    std::ifstream in(engine::InstallDataDir() / "title-data" / titleDataFile);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> ids;
    nlohmann::json doc = nlohmann::json::parse(text.str());
    for (const auto& row : doc.at(list)) ids.push_back(row.at("ID"));
    return ids;
}

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class CombatTemplatesTest : public testsupport::WorldTest {};

// Takes the names from the shipped data rather than from the template list itself, so a gun or
// item added to the data without a matching template is caught here.
TEST_F(CombatTemplatesTest, EveryShippedGunAndItemHasItsTemplates) {
    ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
    std::vector<std::string> guns = Ids("GunBaseData_2.0.json", "listGun");
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(guns.empty());
    for (const std::string& gun : guns) {
        // The template names are built from the gun's id: Gun_07 needs "Bullet_Gun_07",
        // "MuzzleSplash_Gun_07" and a model named "Gun_07".
        engine::GameObject* bullet = world().Instantiate("Bullet_" + gun);
        ASSERT_NE(bullet, nullptr) << gun;
        auto* controller = bullet->GetComponent<BulletController>();
        ASSERT_NE(controller, nullptr) << gun;
        // The bullet carries its template's full name as its id, prefix included.
        EXPECT_EQ(controller->bulletData.BulletID, "Bullet_" + gun);
        EXPECT_TRUE(bullet->GetComponent<engine::SphereCollider>()->isTrigger());
        EXPECT_NE(world().Instantiate("MuzzleSplash_" + gun), nullptr) << gun;
        engine::GameObject* model = world().Instantiate(gun);
        ASSERT_NE(model, nullptr) << gun;
        ASSERT_NE(model->GetComponent<GunController>(), nullptr) << gun;
        // A gun without spawn points would have nowhere for its bullets to start.
        EXPECT_FALSE(model->GetComponent<GunController>()->bulletSpawns.empty()) << gun;
    }
    // The lookup by the base type finds any kind of gun, so the cast is what shows that this one
    // was built with its own class and not with the plain controller.
    EXPECT_NE(dynamic_cast<Gun_11*>(world().Instantiate("Gun_11")->GetComponent<GunController>()), nullptr);
    EXPECT_EQ(world().Instantiate("Gun_10")->GetComponent<GunController>()->bulletSpawns.size(), 3u);
    for (const std::string& weapon : Ids("SecondWeaponBaseData_2.0.json", "listSecondWeapon")) {
        engine::GameObject* model = world().Instantiate(weapon);
        ASSERT_NE(model, nullptr) << weapon;
        EXPECT_NE(model->GetComponent<SecondWeaponController>(), nullptr) << weapon;
    }
    EXPECT_NE(
        dynamic_cast<Bullet_Gun_07*>(world().Instantiate("Bullet_Gun_07")->GetComponent<BulletController>()),
        nullptr);
    for (const std::string& item : Ids("ItemBaseData.json", "listItem")) {
        // The pickup's template has the suffix "_Show", but the itemID it hands out is the plain
        // one: "Item_Bomb_Show" gives "Item_Bomb". With the suffix left on, the pickup would name
        // an item that the data does not have.
        engine::GameObject* pickup = world().Instantiate(item + "_Show");
        ASSERT_NE(pickup, nullptr) << item;
        EXPECT_EQ(pickup->GetComponent<ItemShowInMatchController>()->itemID, item);
    }
    // These names are written out because the loops above do not build them from an id.
    for (const char* name : {"Item_Bomb", "Item_Rocket", "GoldDrop", "Bullet_Explosition_Gun_12",
                             "Eff_ItemShowUp", "Eff_Congratulation", "Eff_PickItem", "Eff_BombExplosion",
                             "Eff_RocketExplosion", "Eff_Heal", "Eff_Shield"})
        EXPECT_NE(world().Instantiate(name), nullptr) << name;
}

TEST_F(CombatTemplatesTest, ABadListOrEntryIsReportedAndTheRestStillRegisters) {
    // Text that is not valid JSON counts as a single error, since no entry can be looked at one by
    // one.
    EXPECT_EQ(CombatTemplates::RegisterFromJson(world().resources(), "[1, 2", "broken").size(), 1u);
    // Good and bad entries are mixed so that a fault in one must not stop those after it. Gun_B
    // names an unknown component, Gun_C has a speed of 0, one bullet is null, one flash has an
    // empty name, Item_Y has no radius, the bomb's center has two numbers, and the gold section is
    // left out.
    auto errors = CombatTemplates::RegisterFromJson(world().resources(), R"({
        "guns": [], "secondWeapons": [], "scaleShowEffects": [], "itemButtons": [],
        "bullets": [
            {"gun": "Gun_A", "component": "BulletController", "BulletID": "Bullet_Gun_A", "MoveSpeed": 40,
             "PlayHitAnimationWhenHit": true, "radius": 0.2},
            {"gun": "Gun_B", "component": "NoSuchBullet", "BulletID": "Bullet_Gun_B", "MoveSpeed": 30,
             "PlayHitAnimationWhenHit": false, "radius": 0.2},
            {"gun": "Gun_C", "component": "BulletController", "BulletID": "Bullet_Gun_C", "MoveSpeed": 0,
             "PlayHitAnimationWhenHit": false, "radius": 0.2},
            null
        ],
        "muzzles": ["Gun_A", ""],
        "explosions": [],
        "pickups": [{"item": "Item_X", "radius": 1}, {"item": "Item_Y"}],
        "effects": [],
        "bomb": {"name": "Item_Bomb", "center": [0, 0], "height": 4, "radius": 3},
        "rocket": {"name": "Item_Rocket"}
    })",
                                                    "test list");
    EXPECT_EQ(errors.size(), 7u);  // three bullets, a flash, a pickup, the bomb, no gold
    // rfind with position 0 tries the start of the text only, so this asks whether each message
    // begins with the name given to the call. That name tells the reader which list is at fault.
    for (const std::string& e : errors) EXPECT_EQ(e.rfind("test list: ", 0), 0u) << e;
    engine::GameObject* bullet = world().Instantiate("Bullet_Gun_A");
    ASSERT_NE(bullet, nullptr);
    // Checks values and not just presence, to show that the fields of the good entry were carried
    // over into the template.
    EXPECT_EQ(bullet->GetComponent<BulletController>()->bulletData.MoveSpeed, 40);
    EXPECT_TRUE(bullet->GetComponent<BulletController>()->bulletData.PlayHitAnimationWhenHit);
    EXPECT_NE(world().Instantiate("MuzzleSplash_Gun_A"), nullptr);
    EXPECT_NE(world().Instantiate("Item_X_Show"), nullptr);
    EXPECT_NE(world().Instantiate("Item_Rocket"), nullptr);
    // A skipped entry must leave no template behind, not even a half-built one, so asking for its
    // name gives null.
    EXPECT_EQ(world().LoadTemplate("Bullet_Gun_B"), nullptr);
    EXPECT_EQ(world().LoadTemplate("Bullet_Gun_C"), nullptr);
    EXPECT_EQ(world().LoadTemplate("Item_Bomb"), nullptr);
}

}  // namespace
