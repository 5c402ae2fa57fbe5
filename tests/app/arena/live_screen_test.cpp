// Which screen the terminal gets, and a map scene shown on the plain screen through the terminal's command.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "app/arena/ItemKeys.h"
#include "app/arena/LiveScreen.h"
#include "app/arena/TerminalScreen.h"
#include "combat/input/ItemInMatchUI.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "support/WorldTest.h"

namespace {

// Covers the terminal's side of the game: which screen it gets, and how typed commands, item keys
// and focus reports are understood. The screen choice, the item command's parsing and the focus
// reports are plain static calls checked with fixed inputs. The map command goes through a whole
// ArenaApp fed from a pipe, and the item keys act on buttons in a test world that has to be
// stepped for presses to arrive.
TEST(LiveScreenTest, TheLiveViewOnlyOnATerminalForOutputAndKeysAndNeverInScriptMode) {
    struct Case {
        bool scripted, outputIsTerminal, inputIsTerminal;
        bool live;
    };
    // Only the first row is live. The next three each change one condition from it, so each
    // condition is shown to be enough to refuse the live view.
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
    arena::AppOptions o = apptest::FastOptions(folder, 1);
    // One good map, one unknown and one without an id: the last two only print an error, so the
    // run still ends with 0 and Map_City stays the active scene.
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
    // 18 dots, 4 blocks and 18 dots fill a row of 40 columns, which puts the centre block exactly
    // in the middle.
    EXPECT_NE(text.find("|" + std::string(18, '.') + "####" + std::string(18, '.') + "|"), std::string::npos)
        << text;
    EXPECT_NE(err.str().find("No map scene \"Nowhere\" in this build"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("map needs a map id: map Map_City"), std::string::npos) << err.str();
}

class ItemButtonKeysTest : public testsupport::WorldTest {};

TEST_F(ItemButtonKeysTest, AKeyPressesTheItemButtonShownWithItAndSaysWhyWhenItCannot) {
    engine::GameObject* canvas = uitest::MakeCanvas(world(), "MatchCanvas");
    // The buttons in the order of the player's items, as the screen lays them out, a settings button between.
    engine::GameObject* items = uitest::MakePanel(world(), "ItemList", canvas, {600, 100}, {0, -300}, false);
    std::vector<std::string> clicked;
    // The x is the button's position, its object name and what a click records, so each button
    // needs its own. It is captured by value because the click handler outlives this call.
    auto button = [&](const std::string& item, int quantity, bool disabled, float x) {
        engine::GameObject* go =
            uitest::MakePanel(world(), "Item" + std::to_string(int(x)), items, {80, 80}, {x, 0});
        go->AddComponent<ui::Button>()->onClick.Add(
            [&clicked, x] { clicked.push_back(std::to_string(int(x))); });
        // Without an item the object stays an ordinary button, the settings button that the keys
        // must pass over.
        if (item.empty()) return;
        auto* ui = go->AddComponent<ItemInMatchUI>();
        ui->itemID = item;
        ui->quantity = quantity;
        ui->isDisabled = disabled;
    };
    // Keys count item buttons only: -200 is key 1, 0 is key 2 and 100 is key 3, while -100 has
    // none. Key 2 fails for its quantity, key 3 for being disabled.
    button("Item_Health", 2, false, -200);
    button("", 0, false, -100);
    button("Item_Bomb", 0, false, 0);
    button("Item_Shield", 1, true, 100);
    Step();

    const arena::TerminalScreen screen = arena::TerminalScreen::Draw(world());
    EXPECT_NE(screen.text().find("Health Kit x2 (key 1)"), std::string::npos) << screen.text();
    struct Case {
        int key;
        std::string why;
    };
    for (const Case& c : {Case{1, ""}, Case{2, "No Bomb left."}, Case{3, "Shield cannot be used now."},
                          Case{4, "No item button 4 on the screen."}}) {
        // An empty answer means the press has begun; otherwise it is the reason, which also goes
        // to the log.
        EXPECT_EQ(arena::ItemKeys::Begin(world(), {c.key, std::nullopt}), c.why) << c.key;
        Step();
        // The press gets a frame before the release, and the release one before the next key, so
        // no two keys overlap.
        engine::Input::Of(world()).Release();
        Step();
        if (!c.why.empty()) {
            EXPECT_TRUE(log().Contains("Terminal: " + c.why)) << c.key;
        }
    }
    // One click in all: the refused keys and the settings button pressed nothing.
    EXPECT_EQ(clicked, std::vector<std::string>{"-200"});
}

TEST(ItemKeysTest, TheItemCommandTakesAKeyAndAWayByNameOrByNumbers) {
    struct Case {
        std::string args;
        bool ok;
        int key;
        std::optional<engine::Vector2> way;
    };
    const float d = 0.70710678f;
    // Keys run from 1 to 9 and a way comes out with length 1: "4 3 4" is key 4 with (3, 4) / 5 =
    // (0.6, 0.8). "2 0 0" fails because it points nowhere.
    const Case cases[] = {
        {"1", true, 1, std::nullopt},
        {"2 north", true, 2, engine::Vector2{0, 1}},
        {"3 SW", true, 3, engine::Vector2{-d, -d}},
        {"4 3 4", true, 4, engine::Vector2{0.6f, 0.8f}},
        {"0", false, 0, std::nullopt},
        {"10", false, 0, std::nullopt},
        {"", false, 0, std::nullopt},
        {"2 up", false, 0, std::nullopt},
        {"2 0 0", false, 0, std::nullopt},
        {"2 1 2 3", false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<arena::ItemKeys::Use> use = arena::ItemKeys::Parse(c.args, error);
        // Stops the test here on a mismatch, since the lines below read through the optional.
        ASSERT_EQ(use.has_value(), c.ok) << c.args;
        if (!c.ok) {
            EXPECT_NE(error.find("item needs a key"), std::string::npos) << c.args;
            continue;
        }
        EXPECT_EQ(use->key, c.key) << c.args;
        ASSERT_EQ(use->direction.has_value(), c.way.has_value()) << c.args;
        if (c.way) {
            EXPECT_NEAR(use->direction->x, c.way->x, 1e-4f) << c.args;
            EXPECT_NEAR(use->direction->y, c.way->y, 1e-4f) << c.args;
        }
    }
}

TEST(LiveScreenTest, TheTerminalsFocusReportsAreThreeKeys) {
    using Focus = arena::LiveScreen::Focus;
    EXPECT_EQ(arena::LiveScreen::FocusReport({27, '[', 'I'}), Focus::In);
    EXPECT_EQ(arena::LiveScreen::FocusReport({27, '[', 'O'}), Focus::Out);
    // Escape, '[' and 'A' is the up arrow, which differs from a focus report only in its last
    // byte.
    EXPECT_EQ(arena::LiveScreen::FocusReport({27, '[', 'A'}), Focus::None);
    EXPECT_EQ(arena::LiveScreen::FocusReport({27, 'O', 'I'}), Focus::None);
}

}  // namespace
