// The example script of a quick match, played by the game as the terminal plays it: from the menu through the
// battle dialog and the buff-item shop's Go into an offline match against bots, its ready countdown, the
// match with its clock and kill totals, the match over, the card bonus, the results and back to the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/AppTestSupport.h"

namespace {

using QuickMatchScriptTest = apptest::PlayerScriptTest;

TEST_F(QuickMatchScriptTest, FromTheMenuThroughTheShopsGoIntoAnOfflineMatchToTheResultsAndBack) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchAndTraining());
    std::string scene;

    const std::string out = Play(Example("quick-match.txt"), &scene);
    EXPECT_EQ("Menu", scene) << "the results' menu button leads back";
    const auto part = [&](const char* from, const char* to) { return apptest::Between(out, from, to); };
    const std::string shop = part("> tap QuickMatchButton", "> tap GoButton");
    EXPECT_NE(shop.find("GoButton: button \"Go\""), std::string::npos) << shop;
    const std::string ready = part("> until Match ID", "> until GO!!!");
    EXPECT_NE(ready.find("== ReadyDialog =="), std::string::npos) << ready;
    EXPECT_NE(ready.find("PlayerName: \"rookie1\""), std::string::npos) << ready;
    const std::string go = part("> until GO!!!", "> until (you)");
    EXPECT_NE(go.find("TimeRemaining: \"GO!!!\""), std::string::npos) << go;
    // In the match: the top view with the own fighter, the clock and the kill totals under the mode.
    const std::string play = part("> until (you)", "> stick Movement 0 1");
    EXPECT_NE(play.find(", Started\ntime 2:"), std::string::npos) << play;
    EXPECT_NE(play.find("  kills 0 : 0\n"), std::string::npos) << play;
    EXPECT_NE(play.find("@ rookie1"), std::string::npos) << play;
    EXPECT_NE(play.find(" (key 1)"), std::string::npos) << "the item buttons with their keys\n" << play;
    EXPECT_NE(play.find("in hand: gun  power-up "), std::string::npos) << play;
    const std::string over = part("> until MATCH OVER", "> until Picked");
    EXPECT_NE(over.find("TimeRemaining: \"0:00\""), std::string::npos) << over;
    EXPECT_NE(over.find(", Over\ntime 0:00"), std::string::npos) << over;
    const std::string bonus = part("> until ContinueButton", "> tap ContinueButton");
    EXPECT_NE(bonus.find("== PickRandomBonusRewardDialog =="), std::string::npos) << bonus;
    EXPECT_NE(bonus.find("Picked: \"Picked\""), std::string::npos) << bonus;
    EXPECT_NE(bonus.find("ContinueButton: button \"Continue\""), std::string::npos) << bonus;
    EXPECT_EQ(bonus.find("_Icon"), std::string::npos) << "a reward's picture by its name\n" << bonus;
    const std::string results = part("> until X2RewardsButton", "> until MenuButton");
    EXPECT_NE(results.find("== MatchOverDialog =="), std::string::npos) << results;
    EXPECT_TRUE(results.find("VictoryTitle: \"VICTORY\"") != std::string::npos ||
                results.find("LoseTitle: \"DEFEAT\"") != std::string::npos)
        << results;
    EXPECT_NE(results.find("X2RewardsButton: button \"x2\""), std::string::npos) << results;
    const std::string exits = part("> until MenuButton", "> tap MenuButton");
    EXPECT_NE(exits.find("MenuButton: button \"Menu\""), std::string::npos) << exits;
    EXPECT_NE(exits.find("QuickMatchButton: button \"Quick Match\""), std::string::npos) << exits;

    std::ifstream logFile(Player() / "arena.log");
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_NE(log.str().find("Match Over!!"), std::string::npos);
    EXPECT_NE(log.str().find("useAI:True|180"), std::string::npos) << "an offline quick match with bots";
}

// The same road after choosing French in the settings: no English on its screens but what the design writes
// in English, the names and the commands.
TEST_F(QuickMatchScriptTest, InFrenchTheRoadShowsNoEnglishAndNoRawKey) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchAndTraining());
    std::ifstream example(Example("quick-match.txt"));
    std::stringstream road;
    road << example.rdbuf();
    std::string script =
        "wait 6\ntap SettingButton\ntap LanguageButton\ntap Français\ntap OKButton\nwait 2\n" +
        road.str().substr(road.str().find("tap GoToPVPMatchButton"));
    for (const auto& [english, french] :
         std::vector<std::pair<std::string, std::string>>{{"until Match ID", "until ID du match"},
                                                          {"until (you)", "until (vous)"},
                                                          {"until MATCH OVER", "until FIN DU MATCH"},
                                                          {"until Picked", "until Choisie"}})
        script.replace(script.find(english), english.size(), french);
    std::string scene;
    const std::string out = Play(Script(script), &scene);
    EXPECT_EQ("Menu", scene);
    const std::string french = out.substr(out.find("> wait 2"));
    EXPECT_NE(french.find("Objectif: "), std::string::npos);
    EXPECT_NE(french.find("vous: santé "), std::string::npos);
    EXPECT_NE(french.find("Bombe x"), std::string::npos);
    for (const char* english : {": button", "Goal:", "you:", "health", "kills", "your team", "top view",
                                "north", "(more on the screen", "Continue\"", "Quick Match", "Yes\"",
                                "in hand", "_Icon", "Tutorial_", "AlertDialog/"})
        EXPECT_EQ(french.find(english), std::string::npos)
            << english << " in French, at:\n"
            << french.substr(french.rfind('\n', french.find(english)) + 1, 200);
}

}  // namespace
