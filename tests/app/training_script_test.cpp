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

TEST(TrainingScriptTest, ANewPlayerPlaysTheTrainingToTheMenuAndALaterStartGoesToTheMenu) {
    apptest::TempFolder folder;
    arena::AppOptions o;
    o.fast = true;
    o.seed = 7;
    o.dataDir = folder / "player";
    o.script = std::filesystem::path(ARENA_SOURCE_DATA_DIR) / ".." / "examples" / "training.txt";
    auto app = std::make_unique<arena::ArenaApp>(o);
    std::ostringstream out, err;
    EXPECT_EQ(app->Run(out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::string screens = out.str();
    for (const char* shown :
         {"WELCOME TO THE TRAINING", "Hint: \"Tutorial_MoveCharacter\"", "Text: \"Good job!\"",
          "WeaponItemInWeaponSelection", "TRAINING COMPLETE", "CONGRATULATIONS", "GoToPVPMatchButton"})
        EXPECT_NE(screens.find(shown), std::string::npos) << shown << " not shown";
    EXPECT_EQ(app->world().activeSceneName(), "Menu");
    {
        engine::WorldScope scope(app->world());
        auto* guns = GunDataController::Instance();
        ASSERT_FALSE(guns->baseData.listGun.empty());
        EXPECT_EQ(guns->dataOnServer.EquippedGunID, guns->baseData.listGun.front()->ID);
    }
    app.reset();
    std::ifstream logFile(folder / "player" / "arena.log");
    std::stringstream log;
    log << logFile.rdbuf();
    for (const char* step : {"Training: Welcome", "Training: Locations", "Training: Targets",
                             "Training: Choose", "Training: Rewards"})
        EXPECT_NE(log.str().find(step), std::string::npos) << step;

    // The training is done and stored: the next start logs in by itself and opens the menu.
    const std::filesystem::path again = folder / "again.txt";
    std::ofstream(again) << "wait 8\n";
    o.script = again;
    app = std::make_unique<arena::ArenaApp>(o);
    std::ostringstream out2, err2;
    EXPECT_EQ(app->Run(out2, err2), 0) << err2.str();
    EXPECT_EQ(app->world().activeSceneName(), "Menu");
}

}  // namespace
