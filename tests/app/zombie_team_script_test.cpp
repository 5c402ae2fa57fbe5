// The example script of a team zombie match, played by the game as the terminal plays it: from the menu's
// zombie button through the team search into the Forest level, its waves with the player shooting and the
// bot teammates fighting, the victory, the card bonus, the results and back to the menu.
#include <gtest/gtest.h>

#include <regex>

#include "app/AppTestSupport.h"

namespace {

using ZombieTeamScriptTest = apptest::PlayerScriptTest;

TEST_F(ZombieTeamScriptTest, FromTheMenuThroughTheWavesOfTheForestToTheResultsAndBack) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchAndTraining());
    std::string scene;

    const std::string out = Play(Example("zombie-team.txt"), &scene);
    EXPECT_EQ("Menu", scene) << "the results' menu button leads back";
    EXPECT_EQ(out.find("steps failed"), std::string::npos) << out;
    const auto part = [&](const char* from, const char* to) { return apptest::Between(out, from, to); };
    const std::string level = part("> until Wave 1/3", "> stick Movement 0 1");
    EXPECT_NE(level.find("== Map_Zombie_Forest (top view, north up) =="), std::string::npos) << level;
    // The bots fight: their scores grow while the player runs and shoots; the dead lie as 'z'.
    const std::string fight = part("> stick Shoot -1 0", "> stick Shoot up");
    std::smatch scores;
    ASSERT_TRUE(std::regex_search(fight, scores, std::regex("scores  [A-Za-z]+ ([0-9]+)"))) << fight;
    EXPECT_GT(std::stoi(scores[1]), 0) << "the leading bot has scored";
    EXPECT_NE(fight.find("Zombie, Started"), std::string::npos) << fight;
    EXPECT_NE(fight.find("zombie down"), std::string::npos) << "the legend names the dead zombies\n" << fight;
    const std::string bonus = part("> until Picked", "> until X2RewardsButton");
    EXPECT_NE(bonus.find("== PickRandomBonusRewardDialog =="), std::string::npos) << bonus;
    const std::string results = part("> until X2RewardsButton", "> until MenuButton");
    EXPECT_NE(results.find("VictoryTitle: \"VICTORY\""), std::string::npos) << results;
    EXPECT_NE(results.find("PlayerName: \"rookie1\""), std::string::npos) << results;
    size_t rows = 0;
    for (size_t at = results.find("ListPlayerInZombieMatchItem"); at != std::string::npos;
         at = results.find("ListPlayerInZombieMatchItem", at + 1))
        ++rows;
    EXPECT_GE(rows, 5u) << "the five fighters' rows\n" << results;
}

}  // namespace
