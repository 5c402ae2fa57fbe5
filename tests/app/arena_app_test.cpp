#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "app/arena/ArenaApp.h"

namespace {

// Feeds the app's input through a pipe, closed after the given text.
int PipeWith(const std::string& text) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fds[1]);
    return fds[0];
}

TEST(ArenaAppTest, EndsCleanlyOnEndOfInputAndSaysWhenTheStartSceneIsMissing) {
    arena::AppOptions o;
    o.fast = true;
    o.seed = 1;
    o.inputFd = PipeWith("");
    std::ostringstream out;
    {
        arena::ArenaApp app(o);
        EXPECT_EQ(app.Run(out), 0);
    }
    close(o.inputFd);
    EXPECT_NE(out.str().find("\"Login\" is not in this build yet"), std::string::npos);
    EXPECT_NE(out.str().find("Bye."), std::string::npos);
}

TEST(ArenaAppTest, QuitCommandStopsAndStartSceneLoads) {
    engine::Resources::Global().RegisterScene("Login", [](engine::World& w) { w.CreateGameObject("LoginRoot"); });
    arena::AppOptions o;
    o.fast = true;
    o.inputFd = PipeWith("hello\nquit\nnever read\n");
    std::ostringstream out;
    arena::ArenaApp app(o);
    EXPECT_EQ(app.Run(out), 0);
    close(o.inputFd);
    EXPECT_NE(out.str().find("Unknown command: hello"), std::string::npos);
    EXPECT_EQ(out.str().find("never read"), std::string::npos);
    EXPECT_EQ(app.world().activeSceneName(), "Login");
    engine::Resources::Global().UnregisterScene("Login");
}

}  // namespace
