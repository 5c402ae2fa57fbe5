#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// Options for a fast run that reads `input`; the test closes `inputFd`.
arena::AppOptions FastRunOn(const std::string& input) {
    arena::AppOptions o;
    o.fast = true;
    o.inputFd = PipeWith(input);
    return o;
}

TEST(ArenaAppTest, EndsCleanlyOnEndOfInputAndSaysWhenTheStartSceneIsMissing) {
    arena::AppOptions o = FastRunOn("");
    o.seed = 1;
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
    arena::AppOptions o = FastRunOn("hello\nquit\nnever read\n");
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

namespace {

namespace fs = std::filesystem;

// A private install folder with its own title data, pointed at by ARENA_INSTALL_DIR for one test.
class InstallDir {
public:
    InstallDir() : dir_(fs::temp_directory_path() / ("arena-install-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "title-data");
        setenv("ARENA_INSTALL_DIR", dir_.c_str(), 1);
    }
    ~InstallDir() {
        unsetenv("ARENA_INSTALL_DIR");
        fs::remove_all(dir_);
    }
    void Write(const std::string& key, const std::string& text) {
        std::ofstream(dir_ / "title-data" / (key + ".json")) << text;
    }
    fs::path path() const { return dir_; }

private:
    fs::path dir_;
};

TEST(ArenaReseedTest, LoadsEditedFilesAndRefusesABadOneWithoutChangingAnything) {
    InstallDir install;
    install.Write("Version", R"({"Version":"1.0.0"})");
    fs::path db = install.path() / "backend.sqlite3";
    std::ostringstream out;
    EXPECT_EQ(arena::Reseed(db, out), 0);
    EXPECT_NE(out.str().find("Loaded Version"), std::string::npos);

    install.Write("Version", R"({"Version":"1.0.1"})");
    install.Write("Broken", "{not json");
    std::ostringstream bad;
    EXPECT_EQ(arena::Reseed(db, bad), 1);
    EXPECT_NE(bad.str().find("Broken"), std::string::npos);
    EXPECT_NE(bad.str().find("Nothing was changed."), std::string::npos);
}

TEST(ArenaAppTest, OpensTheBackendDatabaseInTheDataFolder) {
    InstallDir install;
    install.Write("Version", R"({"Version":"1.0.0"})");
    arena::AppOptions o = FastRunOn("");
    o.dataDir = install.path() / "player";
    std::ostringstream out;
    {
        arena::ArenaApp app(o);
        EXPECT_EQ(app.Run(out), 0);
        EXPECT_TRUE(app.world().console().Contains("title data seeded: Version"));
    }
    close(o.inputFd);
    EXPECT_TRUE(fs::exists(o.dataDir / "backend.sqlite3"));
}

TEST(ArenaAppTest, AWarningOfTheWorldsStartReachesTheLogFile) {
    InstallDir install;
    install.Write("Version", R"({"Version":"1.0.0"})");
    arena::AppOptions o = FastRunOn("");
    o.dataDir = install.path() / "player";
    fs::create_directories(o.dataDir);
    std::ofstream(o.dataDir / "preferences.json") << "{not json";
    std::ostringstream out;
    {
        arena::ArenaApp app(o);
        EXPECT_EQ(app.Run(out), 0);
    }
    close(o.inputFd);
    std::ifstream log(o.dataDir / "arena.log");
    const std::string text(std::istreambuf_iterator<char>(log), {});
    EXPECT_NE(text.find("preferences file unreadable"), std::string::npos) << text;
}

}  // namespace
