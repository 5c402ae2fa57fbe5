// The private match dialogs: the bounded player limit and the password of the create dialog, the join
// dialog's refusal of a blank match id, and both handing over to matchmaking.
#include "SetupTest.h"
#include "platform/localization/LanguageSource.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Text.h"

using Mode = MatchController::GameMode;

namespace {

class CreateMatchTest : public SetupTest {
protected:
    CreateMatchDialog* OpenCreate() {
        // The create dialog has no selection of its own. It shows the current map and mode, so
        // both are set before it opens.
        Me([] {
            MatchController::currentMapID = std::string("Map_City");
            MatchController::currentGameMode = Mode::FreeKilling;
        });
        return Open<CreateMatchDialog>("CreateMatchDialog");
    }
    std::string Shown(CreateMatchDialog* d) { return d->assignObjects.maxPlayers->text(); }
};

class JoinMatchTest : public SetupTest {
protected:
    // The colour of the graphic behind the match id field, which the dialog changes to mark a
    // refused id.
    engine::Color Tint(JoinMatchDialog* d) {
        return Me([&] { return d->assignObjects.matchID->targetGraphic->color(); });
    }
};

}  // namespace

// Runs one chain of presses and typed texts against a single open dialog, checking the limit that
// is held and the text that is shown separately, since the two may differ.
TEST_F(CreateMatchTest, ThePlayerLimitStaysBetweenTwoAndTheTablesMaximum) {
    CreateMatchDialog* d = OpenCreate();
    ASSERT_TRUE(d);
    EXPECT_EQ("City Streets", TextOf(d->assignObjects.map));
    EXPECT_EQ("Every fighter alone", TextOf(d->assignObjects.gameMode));
    // The dialog starts at the table's maximum, 10 here, which is also the upper bound.
    EXPECT_EQ(10, d->currentMaxPlayers);
    EXPECT_EQ("10", Shown(d));

    // Each step starts from what the one before left.
    struct Step {
        std::string action;  // "+", "-" or a typed text
        int limit;
        std::string shown;
    };
    // A number is clamped to 2..10 and written back: "1" becomes 2, "25" becomes 10 and " 7 "
    // becomes "7". A text that gives no number leaves both alone: after "abc" the limit is still 5
    // and the field still says "abc". "99999999999" does not fit a 32-bit int and counts as such a
    // text, so the limit stays at the 2 left by "-3" and is not raised to 10.
    const Step steps[] = {
        {"+", 10, "10"}, {"1", 2, "2"},   {"-", 2, "2"},  {"25", 10, "10"},
        {"5", 5, "5"},   {"+", 6, "6"},   {"-", 5, "5"},  {"abc", 5, "abc"},
        {"", 5, ""},     {" 7 ", 7, "7"}, {"-3", 2, "2"}, {"99999999999", 2, "99999999999"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        // Only a lone "+" or "-" is a button press; "-3" goes to the field as typed text.
        if (s.action == "+")
            Press(d, "IncreaseMaxPlayersButton");
        else if (s.action == "-")
            Press(d, "DecreaseMaxPlayersButton");
        else
            Type(d->assignObjects.maxPlayers.get(), s.action);
        EXPECT_EQ(s.limit, d->currentMaxPlayers);
        EXPECT_EQ(s.shown, Shown(d));
    }
}

// Leaves a typed limit and password behind and shows the dialog again without closing it. Both
// must be reset.
TEST_F(CreateMatchTest, EveryShowingStartsAtTheMaximumWithAnEmptyPassword) {
    CreateMatchDialog* d = OpenCreate();
    ASSERT_TRUE(d);
    Type(d->assignObjects.maxPlayers.get(), "4");
    Type(d->assignObjects.password.get(), "secret");
    // Lowered between the two showings, so the 8 below proves that the maximum is read anew each
    // time and not remembered from the first.
    Me([] { MatchDataController::Instance()->baseData.MaxPlayers = 8; });
    ASSERT_EQ(d, OpenCreate());
    EXPECT_EQ(8, d->currentMaxPlayers);
    EXPECT_EQ("8", Shown(d));
    EXPECT_EQ("", d->assignObjects.password->text());
}

// Creates one room for each password in turn and reads the result from the room's properties.
TEST_F(CreateMatchTest, CreatesARoomWithTheShownLimitPrivateForAnyPasswordButTheEmptyOne) {
    struct Case {
        std::string password;
        bool bots;
    };
    // A single space counts as a password and is kept untrimmed. It makes the room private and
    // turns the bots off, while the empty password leaves them on.
    for (const Case& c : {Case{"", true}, Case{" ", false}}) {
        SCOPED_TRACE("password \"" + c.password + "\"");
        CreateMatchDialog* d = OpenCreate();
        ASSERT_TRUE(d);
        Type(d->assignObjects.maxPlayers.get(), "25");
        Type(d->assignObjects.password.get(), c.password);
        Press(d, "CreateButton");
        ASSERT_TRUE(Loading());
        ASSERT_TRUE(RunUntilScene("Map_City"));
        EXPECT_FALSE(me.client->offlineMode());
        // The typed 25 was clamped before the room was created, so the property holds the limit
        // the dialog showed.
        EXPECT_EQ("10", Property("MaxPlayers"));
        EXPECT_EQ(c.password, Property("Password"));
        EXPECT_EQ("FreeKilling", Property("GameMode"));
        EXPECT_EQ(c.bots, Local(MatchController::useAI));
        // The bots of an online room come from useAI. This flag is the one set by the offline
        // tutorial start.
        EXPECT_FALSE(Local(MatchController::isCreateAIFromStartMatch));
        // The next case needs the menu again: leave the room, wait until that has taken effect,
        // then load the scene the dialog opens in.
        Me([&] { me.client->LeaveRoom(); });
        ASSERT_TRUE(net.RunUntil([&] { return !me.client->inRoom(); }));
        Me([&] { me.tw->LoadScene("Menu"); });
        net.Step();
    }
}

// Presses Join on blank ids and checks that the refusal stays inside the dialog, with no loading
// screen, no alert and no connection.
TEST_F(JoinMatchTest, ABlankMatchIDIsRefusedWithATintAndAHintInThePlayersLanguageThatTypingRemoves) {
    JoinMatchDialog* d = Open<JoinMatchDialog>("JoinMatchDialog");
    ASSERT_TRUE(d);
    const auto hint = [&] { return d->assignObjects.blankMatchIDHint.get(); };
    ASSERT_TRUE(hint());
    EXPECT_FALSE(hint()->activeSelf()) << "no hint before a Join";
    struct Case {
        const char* language;
        const char* blank;
        const char* said;
    };
    // An id of spaces only is as blank as an empty one. The third case switches the language while
    // the dialog is open, so the hint has to be looked up at the press.
    for (const Case c : {Case{"English", "", "Type the match id of the room to join"},
                         Case{"English", "   ", "Type the match id of the room to join"},
                         Case{"Français", "", "Saisissez l'identifiant de la partie à rejoindre"}}) {
        SCOPED_TRACE(std::string(c.language) + " \"" + c.blank + "\"");
        bool known = false;
        Me([&] {
            auto& lm = localization::LocalizationManager::Current();
            lm.UseSource(localization::LanguageSource::Default());  // the shipped languages
            // Also accepts a language that is already current, as in the second English case,
            // whatever SetLanguage returns for it.
            known = lm.SetLanguage(c.language) || lm.CurrentLanguage() == c.language;
            // Sets the blank without the change notification, so the field's reaction to typing
            // stays out of the refusal being tested.
            d->assignObjects.matchID->SetTextWithoutNotify(c.blank);
        });
        ASSERT_TRUE(known);
        Press(d, "JoinButton");
        EXPECT_EQ((engine::Color{1, 193 / 255.0f, 193 / 255.0f, 1}), Tint(d));
        ASSERT_TRUE(hint()->activeInHierarchy());
        EXPECT_EQ(hint()->GetComponent<ui::Text>()->text(), c.said);
        EXPECT_FALSE(Loading());
        EXPECT_FALSE(Alert());
        EXPECT_FALSE(me.client->connected() || me.client->connecting()) << "no connection is made";
        // Typing restores the white tint and hides the hint, which also gives the next case a
        // clean start.
        Type(d->assignObjects.matchID.get(), "12");
        EXPECT_EQ(engine::Color::white(), Tint(d));
        EXPECT_FALSE(hint()->activeSelf()) << "typing takes the hint away";
    }
}

// Carries each pair of texts through a close and a reopening before joining, unlike the create
// dialog, which starts afresh at every showing.
TEST_F(JoinMatchTest, PassesBothTextsAsTypedAndKeepsThemBetweenShowings) {
    List({.name = "1234", .map = "Map_Forest", .mode = "TeamDeathmatch", .password = "pw"});
    JoinMatchDialog* d = Open<JoinMatchDialog>("JoinMatchDialog");
    ASSERT_TRUE(d);
    struct Case {
        std::string id, password, alert;  // alert "": joined
    };
    // The refused pairs come first because a successful join leaves the menu, and with it the
    // dialog. A leading space in the id names another room, and a trailing space in the password
    // makes it a wrong one.
    const Case cases[] = {
        {" 1234", "pw", "No such match"},  // not trimmed
        {"1234", "pw ", "Wrong password"},
        {"1234", "pw", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.id + "\" \"" + c.password + "\"");
        Type(d->assignObjects.matchID.get(), c.id);
        Type(d->assignObjects.password.get(), c.password);
        Me([&] { d->Close(); });
        // Lets the closing finish, so that the dialog is really reopened.
        net.Step(20);
        ASSERT_EQ(d, Open<JoinMatchDialog>("JoinMatchDialog"));
        EXPECT_EQ(c.id, d->assignObjects.matchID->text());
        EXPECT_EQ(c.password, d->assignObjects.password->text());
        Press(d, "JoinButton");
        if (c.alert.empty()) {
            ASSERT_TRUE(RunUntilScene("Map_Forest"));
            EXPECT_EQ("1234", me.client->room()->name);
            break;
        }
        ASSERT_TRUE(net.RunUntil([&] { return Alert() != nullptr; }));
        EXPECT_EQ(c.alert, AlertContent());
        // Dismisses the alert and lets it go; otherwise the next case could take it for its own.
        Me([&] { Alert()->YesButtonOnClick(); });
        net.Step(20);
    }
}
