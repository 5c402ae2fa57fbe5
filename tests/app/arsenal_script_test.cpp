// The example script of the arsenal screens, played by the game as the terminal plays it: a gun bought,
// upgraded and broken through, a free frags box, a stat point, a skin bought and worn, a gemstone chest and
// its gemstone set; each step is read back from the stored records.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"

namespace {

class ArsenalScriptTest : public apptest::PlayerScriptTest {
protected:
    // What the script's steps need: Gun_03's frags, a level that unlocks it, a stat point, gems for a skin.
    void Prepare() {
        ChangePlayer([&](const std::string& ticket) {
            Ok("UpdateUserData", ticket,
               {{"Data",
                 {{"Guns_2.0", R"({"EquippedGunID":"Gun_01","ListGun":[{"GunID":"Gun_01","IsUnlocked":true},)"
                               R"({"GunID":"Gun_02","IsUnlocked":true},{"GunID":"Gun_03","Frags":20}]})"},
                  {"Character", R"({"Level":3,"EXP":0,"Points":1})"}}}});
            Ok("AddUserVirtualCurrency", ticket, {{"VirtualCurrency", "GE"}, {"Amount", 500}});
            Ok("AddUserVirtualCurrency", ticket, {{"VirtualCurrency", "GO"}, {"Amount", 1000}});
        });
    }
};

TEST_F(ArsenalScriptTest, EveryArsenalScreenChangesItsStoredRecord) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchAndTraining());
    ASSERT_NO_FATAL_FAILURE(Prepare());
    std::string scene;
    GunDataController::GunData gun3, gun1;
    std::string equipped, skin;
    int points = -1;
    size_t gemstonesSet = 0;
    const std::string out = Play(Example("arsenal.txt"), &scene, [&](arena::ArenaApp& app) {
        engine::WorldScope scope(app.world());
        auto* guns = GunDataController::Instance();
        gun3 = *guns->GetGunDataByID("Gun_03", false);
        gun1 = *guns->GetGunDataByID("Gun_01", false);
        equipped = guns->dataOnServer.EquippedGunID;
        points = CharacterDataController::Instance()->dataOnServer.Points;
        skin = CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID;
        gemstonesSet = GemstoneDataController::Instance()->listGemstoneSet.size();
    });
    EXPECT_EQ("Menu", scene);
    EXPECT_TRUE(gun3.IsUnlocked);
    EXPECT_EQ(gun3.Frags, 0);
    EXPECT_EQ(equipped, "Gun_03");
    EXPECT_EQ(gun3.UpgradedTimes[0], 1);
    EXPECT_EQ(gun1.BreakthroughTimes, 1);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(skin, "CharacterSkin_02");
    EXPECT_EQ(gemstonesSet, 1u);
    EXPECT_EQ(out.find("is not on the screen"), std::string::npos);
    EXPECT_EQ(out.find("there is no"), std::string::npos);
}

}  // namespace
