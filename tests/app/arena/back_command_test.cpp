// The phone's back key from the terminal: `back` closes the top dialog, also one without a close button of
// its own (the zombie levels), and says so when none is open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"

namespace {

class BackCommandTest : public ::testing::Test {
protected:
    int Run(const std::string& commands, std::string& out) {
        std::filesystem::path file = folder_ / "script";
        std::ofstream(file) << commands;
        arena::AppOptions o = apptest::FastOptions(folder_, 7);
        o.script = file;
        o.startScene = "Menu";
        arena::ArenaApp app(o);
        std::ostringstream printed, err;
        const int code = app.Run(printed, err);
        out = printed.str() + err.str();
        return code;
    }

    apptest::TempFolder folder_;
};

TEST_F(BackCommandTest, BackClosesTheTopDialogAndFailsWithNoneOpen) {
    std::string out;
    EXPECT_EQ(Run("wait 1\ntap GoToZombieMatchButton\nwait 1\nback\nwait 1\n", out), 0) << out;
    const std::string open = apptest::Between(out, "> tap GoToZombieMatchButton", "> back");
    EXPECT_NE(open.find("ZombieMatchSelectionDialog"), std::string::npos) << open;
    const std::string closed = out.substr(out.rfind("> wait 1"));
    EXPECT_EQ(closed.find("ZombieMatchSelectionDialog"), std::string::npos) << closed;
    EXPECT_NE(closed.find("GoToZombieMatchButton"), std::string::npos) << "the menu again";

    EXPECT_NE(Run("wait 1\nback\n", out), 0);
    EXPECT_NE(out.find("back: no dialog is open."), std::string::npos) << out;
}

}  // namespace
