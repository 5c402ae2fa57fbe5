// The example script of a solo zombie match, played by the game as the terminal plays it: from the menu's
// zombie button through the level, the difficulty and the buff-item shop's Go into the level, its ready
// countdown, the waves with their zombies, the clock running out, the defeat, the results and back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppTestSupport.h"

namespace {

using ZombieMatchScriptTest = apptest::PlayerScriptTest;

TEST_F(ZombieMatchScriptTest, FromTheMenuThroughTheLevelAndTheShopsGoToADefeatByTheClockAndBack) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchAndTraining());
    std::string scene;

    const std::string out = Play(Example("zombie-match.txt"), &scene);
    EXPECT_EQ("Menu", scene) << "the results' menu button leads back";
    const auto part = [&](const char* from, const char* to) { return apptest::Between(out, from, to); };
    const std::string dialog = part("> tap GoToZombieMatchButton", "> tap Zombie_Level_Forest");
    EXPECT_NE(dialog.find("  ZombieMatchSelectionDialog\n"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("The Demon Forest"), std::string::npos) << dialog;
    const std::string shop = part("> tap SoloButton", "> tap GoButton");
    EXPECT_NE(shop.find("GoButton: button \"Go\""), std::string::npos) << shop;
    const std::string ready = part("> until GO!!!", "> until Zombie, Started");
    EXPECT_NE(ready.find("TimeRemaining: \"GO!!!\""), std::string::npos) << ready;
    const std::string wave = part("> until Zombie, Started", "> until Z Zombie_01");
    EXPECT_NE(wave.find("Zombie, Started\ntime 0"), std::string::npos) << wave;
    EXPECT_NE(wave.find("  Wave 1/3\n"), std::string::npos) << wave;
    const std::string zombies = part("> until Z Zombie_01", "> until DEFEAT");
    EXPECT_NE(zombies.find("Z Zombie_01  health "), std::string::npos) << zombies;
    EXPECT_NE(zombies.find("scores  rookie1 0"), std::string::npos) << zombies;
    const std::string over = part("> until DEFEAT", "> until X2RewardsButton");
    EXPECT_NE(over.find("GameOverAlert: \"DEFEAT\""), std::string::npos) << over;
    EXPECT_NE(over.find("NoPlayer: \"---\""), std::string::npos) << "the empty rows of a solo match\n"
                                                                 << over;
    const std::string results = part("> until X2RewardsButton", "> until MenuButton");
    EXPECT_NE(results.find("== MatchOverDialog =="), std::string::npos) << results;
    EXPECT_NE(results.find("LoseTitle: \"DEFEAT\""), std::string::npos) << results;

    std::ifstream logFile(Player() / "arena.log");
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_EQ(log.str().find("Can not find dialog <ZombieMatchSelectionDialog>"), std::string::npos);
    EXPECT_EQ(log.str().find("ZombieMatchController: "), std::string::npos) << "no complaint of the level";
}

}  // namespace
