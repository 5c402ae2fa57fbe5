// Which screen the terminal gets, and a map scene shown on the plain screen through the terminal's command.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "app/arena/LiveScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "support/WorldTest.h"

namespace {

TEST(LiveScreenTest, TheLiveViewOnlyOnATerminalForOutputAndKeysAndNeverInScriptMode) {
    struct Case {
        bool scripted, outputIsTerminal, inputIsTerminal;
        bool live;
    };
    const Case cases[] = {
        {false, true, true, true},   {true, true, true, false},    {false, false, true, false},
        {false, true, false, false}, {false, false, false, false}, {true, false, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arena::LiveScreen::Wanted(c.scripted, c.outputIsTerminal, c.inputIsTerminal), c.live)
            << c.scripted << c.outputIsTerminal << c.inputIsTerminal;
}

TEST(LiveScreenTest, TheMapCommandLoadsAMapSceneAndThePlainScreenPrintsItsTopView) {
    apptest::TempFolder folder;
    arena::AppOptions o;
    o.fast = true;
    o.seed = 1;
    o.dataDir = folder / "player";
    o.inputFd = apptest::PipeWith("map Map_City\nmap Nowhere\nmap\nquit\n");
    arena::ArenaApp app(o);
    std::ostringstream out, err;
    EXPECT_EQ(app.Run(out, err), 0);
    close(o.inputFd);
    EXPECT_EQ(app.world().activeSceneName(), "Map_City");
    // The city's ground with its seven blocks, the centre one in the middle of the grid.
    const std::string text = out.str();
    // The match's mode and status stand under the title once the map holds its match controller, then the
    // in-match screen's clock (a created room's 1500 s after the first tick) and kill totals.
    size_t top =
        text.find("== Map_City (top view, north up) ==\nFreeKilling, Ready\ntime 24:59  kills 0 : 0\n+");
    ASSERT_NE(top, std::string::npos) << text;
    EXPECT_NE(text.find("|" + std::string(18, '.') + "####" + std::string(18, '.') + "|"), std::string::npos)
        << text;
    EXPECT_NE(err.str().find("No map scene \"Nowhere\" in this build"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("map needs a map id: map Map_City"), std::string::npos) << err.str();
}

class ItemButtonKeysTest : public testsupport::WorldTest {};

TEST_F(ItemButtonKeysTest, ANumberKeyTapsThatItemButtonOfTheScreenAndWithoutOneLogs) {
    engine::GameObject* canvas = uitest::MakeCanvas(world(), "MatchCanvas");
    // The buttons in the order of the player's items, as the screen lays them out.
    engine::GameObject* items = uitest::MakePanel(world(), "ItemList", canvas, {400, 100}, {0, -300}, false);
    std::vector<std::string> clicked;
    auto button = [&](const std::string& name, float x) {
        engine::GameObject* go = uitest::MakePanel(world(), name, items, {80, 80}, {x, 0});
        go->AddComponent<ui::Button>()->onClick.Add(
            [&clicked, x] { clicked.push_back(std::to_string(int(x))); });
    };
    button("ItemInMatchUI", -100);
    button("SettingButton", 0);
    button("ItemInMatchUI", 100);
    Step();

    EXPECT_EQ(arena::LiveScreen::PressItemButton(world(), 2), "");
    Step(2);
    EXPECT_EQ(clicked, std::vector<std::string>{"100"});

    EXPECT_EQ(arena::LiveScreen::PressItemButton(world(), 3), "No item button 3 on the screen.");
    Step(2);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_TRUE(log().Contains("Terminal: No item button 3 on the screen.")) << log().lines().size();

    // The battle screen's button takes the finger on its touch area.
    engine::GameObject* item = uitest::MakePanel(world(), "ItemInMatchUI", items, {80, 80}, {200, 0}, false);
    engine::GameObject* touch = uitest::MakePanel(world(), "DetectTouch", item, {80, 80});
    touch->AddComponent<ui::Button>()->onClick.Add([&clicked] { clicked.push_back("touch"); });
    Step();
    EXPECT_EQ(arena::LiveScreen::PressItemButton(world(), 3), "");
    Step(2);
    EXPECT_EQ(clicked, (std::vector<std::string>{"100", "touch"}));
}

}  // namespace
