// The screen laid out for the next action: the top dialog first with its buttons numbered from 1, what lies
// under it only on request, and the top dialog's buttons on screen at 140 x 45 and at 80 x 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/arena/ScreenModel.h"
#include "core/ui/DialogController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/WorldTest.h"

namespace {

using arena::ScreenModel;
using arena::TerminalScreen;
using Part = TerminalScreen::Part;

class ScreenModelTest : public testsupport::WorldTest {
protected:
    engine::GameObject* Label(engine::GameObject* parent, const std::string& name, const std::string& text) {
        engine::GameObject* go = uitest::MakePanel(world(), name, parent, {200, 40}, {}, false);
        go->AddComponent<ui::Text>()->set_text(text);
        return go;
    }
    engine::GameObject* ButtonOn(engine::GameObject* parent, const std::string& name,
                                 const std::string& text) {
        engine::GameObject* go = uitest::MakePanel(world(), name, parent, {200, 40});
        go->AddComponent<ui::Button>();
        Label(go, "Text", text);
        return go;
    }
    // A menu of many texts and buttons, its battle button last, as the menu's canvas holds them.
    void Menu() {
        engine::GameObject* canvas = uitest::MakeCanvas(world(), "MenuCanvas");
        engine::GameObject* header = uitest::MakePanel(world(), "Header", canvas, {1280, 100}, {}, false);
        for (int i = 0; i < 20; ++i) Label(header, "Info" + std::to_string(i), "line " + std::to_string(i));
        for (int i = 0; i < 12; ++i) ButtonOn(canvas, "Feature" + std::to_string(i), "Feature");
        ButtonOn(canvas, "GoToPVPMatchButton", "Battle");
    }
    // A dialog with a title, a long text and two buttons over everything.
    void Dialog() {
        engine::GameObject* canvas = uitest::MakeCanvas(world(), "Dialogs", 10);
        engine::GameObject* dialog =
            uitest::MakePanel(world(), "ConfirmDialog", canvas, {600, 400}, {}, false);
        dialog->AddComponent<DialogController>();
        Label(dialog, "Title", "QUIT MATCH");
        for (int i = 0; i < 25; ++i) Label(dialog, "Content" + std::to_string(i), "more words");
        Label(dialog, "Name", "the match");
        ButtonOn(dialog, "YesButton", "Yes");
        ButtonOn(dialog, "NoButton", "No");
    }
    // A loading screen: texts only, over the dialog.
    void Loading() {
        engine::GameObject* canvas = uitest::MakeCanvas(world(), "LoadingCanvas", 20);
        Label(canvas, "Title", "Loading...");
    }
};

std::vector<std::string> Texts(const std::vector<ScreenModel::Line>& lines) {
    std::vector<std::string> texts;
    for (const ScreenModel::Line& l : lines) texts.push_back(l.text);
    return texts;
}

bool Holds(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST_F(ScreenModelTest, TheTopDialogComesFirstNumberedFromOneAndItsButtonsStayOnScreenAtBothSizes) {
    struct Case {
        const char* name;
        bool dialog, loading;
        std::vector<std::string> first;  // the first lines of the panel, in order
        // What must be on screen at both sizes: the buttons, their panel's title and the name they act on.
        std::vector<std::string> pressable;
        std::vector<std::string> hidden;  // only with "screen all"
    };
    const Case cases[] = {
        // The menu's later children lie on top and come first.
        {"menu",
         false,
         false,
         {"== MenuCanvas ==", "  [1] GoToPVPMatchButton: button \"Battle\""},
         {"[13] Feature0"},
         {}},
        {"dialog over the menu",
         true,
         false,
         {"== Dialogs ==", "  ConfirmDialog", "    Title: \"QUIT MATCH\""},
         {"== Dialogs ==", "Name: \"the match\"", "[1] YesButton: button \"Yes\"",
          "[2] NoButton: button \"No\""},
         {"GoToPVPMatchButton", "Info3"}},
        {"loading over the dialog",
         true,
         true,
         {"== LoadingCanvas ==", "  Title: \"Loading...\"", "== Dialogs =="},
         {"== Dialogs ==", "Name: \"the match\"", "[1] YesButton", "[2] NoButton"},
         {"GoToPVPMatchButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::GameObject* root : world().rootObjects()) world().Destroy(root);
        Step();
        Menu();
        if (c.dialog) Dialog();
        if (c.loading) Loading();
        Step();
        const ScreenModel model = ScreenModel::Read(world());
        const std::vector<std::string> shown = Texts(model.Panel(false));
        const std::vector<std::string> all = Texts(model.Panel(true));
        ASSERT_GE(shown.size(), c.first.size());
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(shown[i], c.first[i]) << i;
        for (const std::string& hidden : c.hidden) {
            EXPECT_FALSE(Holds(shown, hidden)) << hidden;
            EXPECT_TRUE(Holds(all, hidden)) << hidden;
        }
        if (!c.hidden.empty()) {
            EXPECT_EQ(shown.back(), "(more on the screen: screen all)");
        }
        // A side panel of a 140 x 45 terminal and the whole of an 80 x 24 one, less the line for commands.
        for (int rows : {44, 23}) {
            ScreenModel::PanelView view;
            const std::vector<std::string> fitted = Texts(model.Fit(rows, view));
            EXPECT_LE(static_cast<int>(fitted.size()), rows);
            for (const std::string& button : c.pressable)
                EXPECT_TRUE(Holds(fitted, button)) << button << " at " << rows;
            // Scrolled down, the end of the panel shows and the scroll stops at the last page.
            view.scroll = 1000;
            const std::vector<std::string> end = Texts(model.Fit(rows, view));
            EXPECT_LT(view.scroll, 1000);
            EXPECT_EQ(end.back(), shown.back()) << rows;
        }
        // "tap N" finds the widget numbered N, the ones under the dialog included.
        const TerminalScreen::Widget* battle = model.screen.Find("GoToPVPMatchButton");
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(model.screen.Find(std::to_string(battle->number)), battle);
        EXPECT_EQ(battle->part, c.dialog ? Part::Rest : Part::Dialog);
    }
}

// A long dialog at 80 x 24: lists one line an entry, the buttons and what the dialog is about on screen, and
// a line that says more follows; scrolled, how many lines lie above and below.
class LongDialogTest : public ScreenModelTest {
protected:
    void Shop() {
        engine::GameObject* canvas = uitest::MakeCanvas(world(), "DialogRoot", 10);
        engine::GameObject* dialog = uitest::MakePanel(world(), "ShopDialog", canvas, {600, 400}, {}, false);
        dialog->AddComponent<DialogController>();
        Label(dialog, "Title", "SHOP");
        engine::GameObject* list = uitest::MakePanel(world(), "ListBuffItem", dialog, {600, 300}, {}, false);
        for (const char* name :
             {"Vitality Potion", "Iron Skin", "Swift Boots", "Shadow Cloak", "Lucky Coin"}) {
            engine::GameObject* item = uitest::MakePanel(world(), "BuffItemItem", list, {600, 50}, {}, false);
            Label(item, "Name", name);
            Label(item, "Description", std::string("+10% of something in your next battle from ") + name);
            Label(item, "Quantity", "0");
            ButtonOn(item, "BuyBuffItemButton", "Buy 10");
        }
        engine::GameObject* buttons = uitest::MakePanel(world(), "Buttons", dialog, {600, 50}, {}, false);
        ButtonOn(buttons, "GoButton", "Go");
        ButtonOn(buttons, "CloseButton", "Close");
    }
};

TEST_F(LongDialogTest, ListsGoOneLineAnEntryAndTheButtonsAndTitleStayWithALineThatSaysMoreFollows) {
    Shop();
    Step();
    const ScreenModel model = ScreenModel::Read(world());
    const std::vector<std::string> all = Texts(model.Panel(false));
    ASSERT_GT(all.size(), 23u) << "too long for 80 x 24 as it stands";

    struct Case {
        int rows, columns;
        std::vector<std::string> shown;  // in this order, as whole lines
    };
    const Case cases[] = {
        // Room for all of it once each entry is one line.
        {23,
         0,
         {"== DialogRoot ==", "    Title: \"SHOP\"",
          "      - Vitality Potion | +10% of something in your next battle from Vitality Potion | Quantity: "
          "0 | [1] "
          "Buy 10",
          "      - Lucky Coin | +10% of something in your next battle from Lucky Coin | Quantity: 0 | [5] "
          "Buy 10",
          "    Buttons: [6] Go  [7] Close"}},
        // Wrapped at 60 columns it no longer fits: the title, the list's name, each entry by its name, count
        // and button without its description, the dialog's own buttons, and that more follows.
        {10,
         60,
         {"== DialogRoot ==", "    Title: \"SHOP\"", "    ListBuffItem",
          "      - Vitality Potion | Quantity: 0 | [1] Buy 10",
          "      - Lucky Coin | Quantity: 0 | [5] Buy 10", "    Buttons: [6] Go  [7] Close", "(more: PgDn)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        ScreenModel::PanelView view;
        const std::vector<std::string> fitted = Texts(model.Fit(c.rows, view, c.columns));
        EXPECT_LE(static_cast<int>(fitted.size()), c.rows);
        size_t at = 0;
        for (const std::string& line : c.shown) {
            const auto found = std::find(fitted.begin() + static_cast<long>(at), fitted.end(), line);
            EXPECT_NE(found, fitted.end()) << line;
            if (found != fitted.end()) at = static_cast<size_t>(found - fitted.begin());
        }
        for (const std::string& line : fitted) {
            if (c.columns > 0) {
                EXPECT_LE(static_cast<int>(line.size()), c.columns) << line;
            }
        }
        for (int button = 1; button <= 7; ++button)
            EXPECT_TRUE(Holds(fitted, "[" + std::to_string(button) + "] ")) << button;
        if (c.columns == 0) {
            EXPECT_FALSE(Holds(fitted, "more"));
        }
    }
}

TEST_F(LongDialogTest, ScrolledThePanelSaysHowManyLinesLieAboveAndBelow) {
    Shop();
    Step();
    const ScreenModel model = ScreenModel::Read(world());
    ScreenModel::PanelView view;
    view.scroll = 4;  // past the dialog's title and the list's name
    const std::vector<std::string> fitted = Texts(model.Fit(5, view, 0));
    ASSERT_EQ(fitted.size(), 5u);
    EXPECT_EQ(fitted.front(), "(4 lines above: PgUp)");
    EXPECT_EQ(fitted[1].rfind("      - Vitality Potion | +10%", 0), 0u) << fitted[1];
    EXPECT_NE(fitted.back().find("more lines: PgDn)"), std::string::npos);
    // At the end nothing lies below.
    view.scroll = 1000;
    const std::vector<std::string> end = Texts(model.Fit(5, view, 0));
    EXPECT_EQ(end.back(), "    Buttons: [6] Go  [7] Close");
    EXPECT_EQ(end.front(), "(" + std::to_string(view.scroll) + " lines above: PgUp)");
}

TEST_F(LongDialogTest, AnOverlaysTextComesBeforeTheDialogsOtherTextsAndAWidgetThatOnlyHoldsOthersGoesFirst) {
    Shop();
    // Two tutorial overlays, each on its own canvas.
    for (const char* hint : {"Choose a buff", "Open your guns"}) {
        engine::GameObject* tip = uitest::MakeCanvas(world(), "Tip", 20);
        Label(uitest::MakePanel(world(), "Main", tip, {400, 100}, {}, false), "Hint", hint);
    }
    Step();
    const ScreenModel model = ScreenModel::Read(world());
    ScreenModel::PanelView view;
    const std::vector<std::string> fitted = Texts(model.Fit(14, view, 60));
    EXPECT_TRUE(Holds(fitted, "Hint: \"Choose a buff\""));
    EXPECT_TRUE(Holds(fitted, "Hint: \"Open your guns\""));
    EXPECT_TRUE(Holds(fitted, "[7] Close"));
    EXPECT_FALSE(Holds(fitted, "  Main")) << "holds nothing of its own";
    EXPECT_FALSE(Holds(fitted, "ShopDialog"));
    EXPECT_EQ(fitted.back(), "(more: PgDn)");
}

}  // namespace
