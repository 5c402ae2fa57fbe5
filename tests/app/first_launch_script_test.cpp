// The example script of a first launch, played by the game as the terminal plays it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"

namespace {

TEST(FirstLaunchScriptTest, ConsentGuestLoginLoadingAndTheFirstNameLeadToTheTrainingLevel) {
    apptest::TempFolder folder;
    arena::AppOptions o = apptest::FastOptions(folder, 7);
    // The script is found relative to the source data folder, so the test does not depend on the
    // directory it is started from.
    o.script = std::filesystem::path(ARENA_SOURCE_DATA_DIR) / ".." / "examples" / "first-launch.txt";
    auto app = std::make_unique<arena::ArenaApp>(o);
    std::ostringstream out, err;
    const int code = app->Run(out, err);
    const std::string screens = out.str();
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // Each text must appear somewhere in the output; their order is not checked.
    for (const char* shown : {"PRIVACY POLICY", "AgreeButton", "GuestButton", "Logging in as guest...",
                              "LoadingForceground", "Choose your nick name", "\"rookie1\""})
        EXPECT_NE(screens.find(shown), std::string::npos) << shown << " not in\n" << screens;
    // The world belongs to the app, so the scene is read while the app still exists.
    EXPECT_EQ(app->world().activeSceneName(), "Map_Training");
    // The app is destroyed before its log is opened, so it is no longer writing to the file that
    // is read.
    app.reset();
    std::ifstream logFile(folder / "player" / "arena.log");
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_NE(log.str().find("Load scene: Map_Training"), std::string::npos);
}

}  // namespace
