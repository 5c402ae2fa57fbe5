/*
 * Covers the settings dialog of a running match, the two ways out to the menu and the drawing
 * rectangle of the minimap. The fixture registers the loading screen and a tiny "Menu" scene,
 * installs a realtime client and creates the in-match screen, from which Open brings up the
 * dialog. Quitting goes through a confirm alert and the loading screen, while the back button goes
 * straight to the menu; either way an open room must be left. Most results need frames to pass, so
 * the tests step the world between an action and its check.
 */
#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "match/screens/MiniMapGUI.h"
#include "match/screens/SettingsInMatchDialog.h"
#include "match/screens/UIMatchController.h"
#include "platform/realtime/Client.h"
#include "platform/ui/Button.h"
#include "progression/MatchDataController.h"
#include "shell/startup/LoadSceneTemplate.h"

namespace {

using screenstest::ScreensTest;

class SettingsInMatchTest : public ScreensTest {
protected:
    SettingsInMatchTest() {
        RegisterLoadSceneTemplate();
        world().resources().RegisterScene("Menu", [](engine::World& w) { w.CreateGameObject("MenuThing"); });
        // The callback hands out nullptr, so the tests that need a room switch the client to
        // offline mode before they create one.
        client = &realtime::Client::Install(world(), [] { return nullptr; });
        screen = world().Instantiate("UIMatchController")->GetComponent<UIMatchController>();
        Step();
    }
    // The step gives the dialog a frame to appear before it is looked up; the result is null if
    // none did.
    SettingsInMatchDialog* Open() {
        screen->Setting();
        Step();
        return world().FindObjectOfType<SettingsInMatchDialog>();
    }
    // Presses Yes on the quit alert and steps until "Menu" is the scene, at most `frames` frames; the frames
    // it took, -1 when it never came.
    int QuitAndCountFrames(SettingsInMatchDialog* dialog, int frames) {
        dialog->QuitMatch();
        Step();
        auto* alert = world().FindObjectOfType<ConfirmAlertDialog>();
        EXPECT_NE(alert, nullptr);
        // ASSERT_NE can't be used in a function that returns a value, so the null alert is caught
        // by hand before it is dereferenced.
        if (!alert) return -1;
        alert->YesButtonOnClick();
        for (int i = 0; i < frames; ++i) {
            // Checked before stepping, so 0 means that the menu was already the active scene right
            // after Yes.
            if (world().activeSceneName() == "Menu") return i;
            Step();
        }
        return -1;
    }

    realtime::Client* client = nullptr;
    UIMatchController* screen = nullptr;
};

TEST_F(SettingsInMatchTest, ShowsTheMatchAndCountsFightersAgainstTheRoomLimit) {
    // Filled in before Open, because the dialog copies the room's values into its texts when it
    // opens. The shown "3/8" is three fighters in the match over the room's limit of 8.
    auto& room = RoomManager::Instance()->roomProperties;
    room.RoomName = "12345";
    room.MaxPlayers = 8;
    room.GameMode = "FreeKilling";
    for (const char* id : {"A", "B", "C"}) AddFighter(id);
    SettingsInMatchDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto& info = dialog->assignObjects.matchInfo;
    EXPECT_TRUE(info.root->activeSelf());
    EXPECT_FALSE(dialog->assignObjects.zombieMatchInfo.root->activeSelf());
    EXPECT_EQ(info.matchID->text(), "12345");
    EXPECT_EQ(info.players->text(), "3/8");

    // Read once per opening: a newcomer counts at the next one.
    AddFighter("D");
    EXPECT_EQ(info.players->text(), "3/8");
    dialog->ResumeMatch();
    // Gives the closing time to finish before the dialog is opened again; the second opening must
    // return the same object with its texts refreshed.
    RunFor(1);
    EXPECT_EQ(Open(), dialog) << "the closed dialog is reused";
    EXPECT_EQ(info.players->text(), "4/8");
}

TEST_F(SettingsInMatchTest, TheSwitchesFlipSaveAndShowTheirState) {
    SettingsInMatchDialog* dialog = Open();
    auto* audio = AudioController::Instance();
    auto& a = dialog->assignObjects;
    // The starting state is read and not assumed, so the expectations hold whether music was on or
    // off.
    const bool music = audio->isBackgroundMusicOn;
    dialog->ToggleMusic();
    EXPECT_EQ(audio->isBackgroundMusicOn, !music);
    // The default of -1 tells a value that was not saved from a saved 0.
    EXPECT_EQ(world().prefs().GetInt("isBackgroundMusicOn", -1), music ? 0 : 1);
    EXPECT_EQ(a.musicOnIcon->activeSelf(), !music);
    EXPECT_EQ(a.musicOffIcon->activeSelf(), music);
    // Flipping back checks the other direction too, so both the on and the off state are seen
    // saved and shown.
    dialog->ToggleMusic();
    EXPECT_EQ(audio->isBackgroundMusicOn, music);
    EXPECT_EQ(world().prefs().GetInt("isBackgroundMusicOn", -1), music ? 1 : 0);
    EXPECT_EQ(a.musicOnIcon->activeSelf(), music);

    const bool sound = audio->isSoundOn;
    dialog->ToggleSound();
    EXPECT_EQ(world().prefs().GetInt("isSoundOn", -1), sound ? 0 : 1);
    EXPECT_EQ(a.soundOnIcon->activeSelf(), !sound);
    EXPECT_EQ(a.soundOffIcon->activeSelf(), sound);
}

TEST_F(SettingsInMatchTest, QuitOutsideARoomLoadsTheMenuThroughTheLoadingScreen) {
    SettingsInMatchDialog* dialog = Open();
    dialog->QuitMatch();
    Step();
    auto* alert = world().FindObjectOfType<ConfirmAlertDialog>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->assignObjects.yesButtonText->text(), "Yes");
    EXPECT_EQ(alert->assignObjects.noButtonText->text(), "No");
    alert->YesButtonOnClick();
    // Looked for without a step in between: the loading screen has to exist by the time the Yes
    // handler returns.
    EXPECT_NE(world().Find("LoadSceneRoot"), nullptr) << "the loading screen at once";
    for (int i = 0; i < 300 && world().activeSceneName() != "Menu"; ++i) Step();
    EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(SettingsInMatchTest, QuitInAnOfflineRoomLeavesItFirst) {
    client->set_offlineMode(true);
    client->CreateRoom("offline", {});
    ASSERT_TRUE(client->inRoom());
    // The returned manager is not used; the call and the frame after it come before the dialog is
    // opened.
    RealtimeNetworkManager::Instance();
    Step();
    // Any count from 0 up means that the menu was reached; -1 means no alert, or no menu within
    // the limit.
    EXPECT_GE(QuitAndCountFrames(Open(), 300), 0);
    EXPECT_FALSE(client->inRoom());
    EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(SettingsInMatchTest, TheBackButtonLeavesTheRoomAndLoadsTheMenuAtOnce) {
    client->set_offlineMode(true);
    client->CreateRoom("offline", {});
    // The screen's own button, as the player taps it.
    engine::GameObject* back = Extension::GetChildByName(screen->gameObject(), "BackButton", true);
    ASSERT_NE(back, nullptr);
    back->GetComponent<ui::Button>()->Press();
    // The difference from quitting: no loading screen and no confirm alert, and three frames are
    // enough to be out of the room and in the menu.
    EXPECT_EQ(world().Find("LoadSceneRoot"), nullptr) << "no loading screen";
    Step(3);
    EXPECT_FALSE(client->inRoom());
    EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(SettingsInMatchTest, TheMinimapDrawsItsSquareInTheTopRightCornerOnRepaintOnly) {
    auto* gui = world().CreateGameObject("MiniMap")->AddComponent<MiniMapGUI>();
    // A layout event must leave lastDrawn empty; only the repaint fills it.
    gui->OnGUI(MiniMapGUI::GuiEvent::Layout, 1280);
    EXPECT_FALSE(gui->lastDrawn.has_value());
    gui->OnGUI(MiniMapGUI::GuiEvent::Repaint, 1280);
    ASSERT_TRUE(gui->lastDrawn.has_value());
    // On a screen 1280 wide the square ends 10 short of the right edge, at 1270, and starts 256
    // further left, at 1014. Vertically it runs from 10 to 10 + 256 = 266.
    const MiniMapGUI::ScreenRect r = gui->lastDrawn->rect;
    EXPECT_FLOAT_EQ(r.x, 1014);
    EXPECT_FLOAT_EQ(r.x + r.width, 1270);
    EXPECT_FLOAT_EQ(r.y, 10);
    EXPECT_FLOAT_EQ(r.y + r.height, 266);
}

}  // namespace
