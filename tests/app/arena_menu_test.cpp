// The menu in the terminal: the header drawn, the settings opened, sound and language switched (the menu
// built again in the new language) and a logout back to the login scene.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace {

class ArenaMenuTest : public ::testing::Test {
protected:
    std::string RunScript(const std::string& commands) {
        std::filesystem::path file = folder_ / "script";
        std::ofstream(file) << commands;
        arena::AppOptions o;
        o.fast = true;
        o.seed = 7;
        o.script = file;
        o.startScene = "Menu";
        o.dataDir = folder_ / "player";
        arena::ArenaApp app(o);
        std::ostringstream out, err;
        EXPECT_EQ(app.Run(out, err), 0) << err.str();
        return out.str();
    }

    apptest::TempFolder folder_;
};

TEST_F(ArenaMenuTest, ThePlayerTapsThroughTheHeaderSettingsLanguageAndLogout) {
    const std::string out = RunScript(
        "wait 1\n"
        "tap SettingButton\n"
        "tap SoundButton\n"
        "tap LanguageButton\n"
        "tap Français\n"
        "tap OKButton\n"
        "wait 2\n"
        "tap SettingButton\n"
        "tap LogoutButton\n"
        "wait 1.5\n");

    const std::string menu = apptest::Between(out, "> wait 1", "> tap SettingButton");
    EXPECT_NE(menu.find("CharacterName: \"Player 01\""), std::string::npos) << menu;
    EXPECT_NE(menu.find("EnergyValue: \"100/100\""), std::string::npos) << menu;
    EXPECT_NE(menu.find("VIPButton: button \"VIP\""), std::string::npos) << menu;
    EXPECT_NE(menu.find("GoToPVPMatchButton: button \"Battle\""), std::string::npos) << menu;

    const std::string settings = apptest::Between(out, "> tap SettingButton", "> tap SoundButton");
    EXPECT_NE(settings.find("SoundButton: button \"Sound On\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("LanguageButton: button \"English\""), std::string::npos) << settings;
    const std::string sound = apptest::Between(out, "> tap SoundButton", "> tap LanguageButton");
    EXPECT_NE(sound.find("SoundButton: button \"Sound Off\""), std::string::npos) << sound;

    const std::string picked = apptest::Between(out, "> tap Français", "> tap OKButton");
    EXPECT_NE(picked.find("LanguageItem: bouton \"Français (actuelle)\""), std::string::npos) << picked;
    // The menu is built again in the new language, which the settings then name.
    const std::string again = apptest::Between(out, "> wait 2", "> tap LogoutButton");
    EXPECT_EQ(again.find("LanguageSelectionDialog"), std::string::npos) << again;
    // Its own texts come in the new language too, and so do the terminal's words.
    EXPECT_NE(again.find("LanguageButton: bouton \"Français\""), std::string::npos) << again;
    EXPECT_NE(again.find("SoundButton: bouton \"Son Désactivé\""), std::string::npos) << again;
    EXPECT_NE(again.find("LogoutButton: bouton \"Déconnexion\""), std::string::npos) << again;

    const std::string loggingOut = apptest::Between(out, "> tap LogoutButton", "> wait 1.5");
    EXPECT_NE(loggingOut.find("Text: \"Loging out...\""), std::string::npos) << loggingOut;
    const std::string gone = apptest::Between(out, "> wait 1.5", "Bye.");
    EXPECT_EQ(gone.find("MenuCanvas"), std::string::npos) << gone;
}

}  // namespace
