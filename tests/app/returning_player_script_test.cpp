// A returning player in the terminal: the first launch, then a later start that logs in by itself and
// reaches the menu, the settings, a logout and a guest login back to the menu.
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"

namespace {

using ReturningPlayerTest = apptest::PlayerScriptTest;

TEST_F(ReturningPlayerTest, LogsInByItselfReachesTheMenuLogsOutAndLogsInAgain) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchAndTraining());
    std::string scene;

    const std::string out = Play(Script("wait 6\n"
                                        "tap SettingButton\n"
                                        "tap SoundButton\n"
                                        "tap LogoutButton\n"
                                        "wait 2\n"
                                        "tap GuestButton\n"
                                        "wait 6\n"),
                                 &scene);
    const std::string menu = apptest::Between(out, "> wait 6", "> tap SettingButton");
    EXPECT_NE(menu.find("CharacterName: \"rookie1\""), std::string::npos) << menu;
    EXPECT_NE(menu.find("GoToPVPMatchButton"), std::string::npos) << menu;
    const std::string sound = apptest::Between(out, "> tap SoundButton", "> tap LogoutButton");
    EXPECT_NE(sound.find("SoundButton: button \"Sound Off\""), std::string::npos) << sound;
    const std::string login = apptest::Between(out, "> wait 2", "> tap GuestButton");
    EXPECT_NE(login.find("GuestButton"), std::string::npos) << login;
    EXPECT_EQ(login.find("MenuCanvas"), std::string::npos) << login;
    const std::string again = out.substr(out.rfind("> wait 6"));
    EXPECT_NE(again.find("CharacterName: \"rookie1\""), std::string::npos) << again;
    EXPECT_EQ(scene, "Menu");
}

}  // namespace
