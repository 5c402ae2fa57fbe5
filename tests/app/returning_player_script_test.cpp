// A returning player in the terminal: the first launch, then a later start that logs in by itself and
// reaches the menu, the settings, a logout and a guest login back to the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "platform/backend/Settings.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/World.h"
#include "support/ServiceTest.h"

namespace {

class ReturningPlayerTest : public testsupport::ServiceTest {
protected:
    std::filesystem::path Player() const { return folder_ / "player"; }

    std::string Play(const std::filesystem::path& script, std::string* sceneAtEnd = nullptr) {
        arena::AppOptions o;
        o.fast = true;
        o.seed = 7;
        o.dataDir = Player();
        o.script = script;
        auto app = std::make_unique<arena::ArenaApp>(o);
        std::ostringstream out, err;
        EXPECT_EQ(app->Run(out, err), 0) << err.str();
        if (sceneAtEnd) *sceneAtEnd = app->world().activeSceneName();
        return out.str();
    }
    std::filesystem::path Script(const std::string& commands) {
        std::filesystem::path file = folder_ / "script";
        std::ofstream(file) << commands;
        return file;
    }
    // The training is done, as if the player had played it: what the road asks before the menu.
    void FinishTraining() {
        settings.databasePath = (Player() / backend::Settings::kDatabaseFileName).string();
        settings.clock = nullptr;
        Open();
        const std::string device = engine::DataFolder(Player()).DeviceId();
        const std::string ticket =
            Ok("LoginWithCustomID", "", {{"CustomId", device}, {"CreateAccount", false}})["SessionTicket"];
        Ok("UpdateUserData", ticket,
           {{"Data", {{"TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})"}}}});
        Close();
    }

    apptest::TempFolder folder_;
};

TEST_F(ReturningPlayerTest, LogsInByItselfReachesTheMenuLogsOutAndLogsInAgain) {
    std::string scene;
    Play(std::filesystem::path(ARENA_SOURCE_DATA_DIR) / ".." / "examples" / "first-launch.txt", &scene);
    ASSERT_EQ(scene, "Map_Training");
    FinishTraining();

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
