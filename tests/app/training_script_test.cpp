// The example script of a new player's training, played by the game as the terminal plays it: from the first
// launch through the sixteen steps of the training to the menu, and a later start that goes to the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "platform/engine/World.h"
#include "progression/GunDataController.h"

namespace {

using TrainingScriptTest = apptest::PlayerScriptTest;

TEST_F(TrainingScriptTest, ANewPlayerPlaysTheTrainingToTheMenuAndALaterStartGoesToTheMenu) {
    std::string scene, equipped, firstGun;
    const std::string screens = Play(Example("training.txt"), &scene, [&](arena::ArenaApp& app) {
        engine::WorldScope scope(app.world());
        auto* guns = GunDataController::Instance();
        if (!guns->baseData.listGun.empty()) firstGun = guns->baseData.listGun.front()->ID;
        equipped = guns->dataOnServer.EquippedGunID;
    });
    for (const char* shown :
         {"WELCOME TO THE TRAINING", "Hint: \"Push the movement stick to walk\"", "Text: \"Good job!\"",
          "WeaponItemInWeaponSelection", "TRAINING COMPLETE", "CONGRATULATIONS", "GoToPVPMatchButton"})
        EXPECT_NE(screens.find(shown), std::string::npos) << shown << " not shown";
    // Each goal with the way to what it asks for, in the player's language.
    for (const char* goal :
         {"Goal: Walk into the marked location  -> location 2 of 3: north, ", "-> location 3 of 3: west, ",
          "Goal: Shoot the target until it falls  -> target 2 of 4: ", "-> target 4 of 4: ",
          "Goal: Walk over the item to pick it up  -> the item: ", "-> UsingItemTarget: ",
          "Goal: Strike the target with your melee weapon  -> SecondWeaponTarget: ",
          "Goal: Open the weapon picker  (tap GunSelectionButton)\n",
          "Goal: Shoot the target with your new gun  -> ChangedGunTarget: "})
        EXPECT_NE(screens.find(goal), std::string::npos) << goal << " not shown";
    EXPECT_EQ("Menu", scene);
    ASSERT_FALSE(firstGun.empty());
    EXPECT_EQ(firstGun, equipped) << "the table's first gun, whatever was chosen";
    std::ifstream logFile(Player() / "arena.log");
    std::stringstream log;
    log << logFile.rdbuf();
    for (const char* step : {"Training: Welcome", "Training: Locations", "Training: Targets",
                             "Training: Choose", "Training: Rewards"})
        EXPECT_NE(log.str().find(step), std::string::npos) << step;

    // The training is done and stored: the next start logs in by itself and opens the menu.
    Play(Script("wait 8\n"), &scene);
    EXPECT_EQ("Menu", scene);
}

}  // namespace
