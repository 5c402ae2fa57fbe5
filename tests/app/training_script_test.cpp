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
