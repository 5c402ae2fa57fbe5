// The arena program's command line: help, version, usage errors, and the errors before play.
#include "app/arena/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"

namespace {

// The code starts at -1, which none of the tests expect, so it cannot be mistaken for a real exit
// code.
struct Ran {
    int code = -1;
    std::string out, err;
};

Ran Arena(std::vector<std::string> args) {
    // A real command line has the program's name first. It is inserted before the pointers are
    // taken, since inserting can move the strings.
    args.insert(args.begin(), "arena");
    std::vector<const char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until RunCommandLine
    // returns.
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    Ran r;
    r.code = arena::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(CommandLineTest, VersionAndHelpGoToTheScreenAndHelpListsTheEnvironment) {
    Ran version = Arena({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "arena 1.0.0\n");

    Ran help = Arena({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    for (const char* word : {"--data-dir", "--seed", "--fast", "--script", "--scene", "--rooms", "--reseed",
                             "--version", "ARENA_DATA_DIR", "XDG_DATA_HOME", "ARENA_INSTALL_DIR",
                             "ARENA_RESOURCES_DIR", "ARENA_PROBE_URL", "ARENA_GEOIP_URL"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

TEST(CommandLineTest, UsageErrorsGoToErrorsWithExitTwo) {
    // An unknown option, a seed that is not a number, an option without its value, and a word that
    // belongs to no option. Each must name the help on the error stream and print nothing else.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bogus"}, {"--seed", "many"}, {"--script"}, {"stray"}}) {
        Ran r = Arena(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_NE(r.err.find("arena --help"), std::string::npos) << r.err;
    }
}

TEST(CommandLineTest, ABadDataFolderStopsBeforePlayAndReseed) {
    apptest::TempFolder t;
    // The temporary stream closes at the end of the statement, leaving a plain file where the data
    // folder should be.
    std::ofstream(t / "taken") << "x";
    const std::string taken = (t / "taken").string();
    // The second case adds --reseed to show that the folder is checked on that road too. The exit
    // code is 1, not 2, because the command line itself is well formed.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--data-dir", taken}, {"--data-dir", taken, "--reseed"}}) {
        Ran r = Arena(args);
        EXPECT_EQ(r.code, 1) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("the data folder " + taken + " cannot be used: it is a file"), std::string::npos)
            << r.err;
    }
    // Set after the loop, so the runs above took the path from their option, while this one can
    // get it just from the environment.
    apptest::ScopedEnv env("ARENA_DATA_DIR", taken);
    Ran fromEnvironment = Arena({"--reseed"});
    EXPECT_EQ(fromEnvironment.code, 1);
    EXPECT_NE(fromEnvironment.err.find(taken), std::string::npos) << fromEnvironment.err;
}

TEST(CommandLineTest, AScriptRunsWithItsExitAndAnUnknownSceneIsAnError) {
    apptest::TempFolder t;
    std::ofstream(t / "good") << "screen\nquit\n";
    // The second line names a widget that does not exist, which is why the error below must
    // contain ":2:".
    std::ofstream(t / "bad") << "screen\ntap Nothing\n";
    const std::string dir = (t / "player").string();
    Ran good = Arena({"--data-dir", dir, "--fast", "--script", (t / "good").string()});
    EXPECT_EQ(good.code, 0) << good.err;
    EXPECT_NE(good.out.find("Bye."), std::string::npos);
    Ran bad = Arena({"--data-dir", dir, "--fast", "--script", (t / "bad").string()});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find(":2: No widget \"Nothing\""), std::string::npos) << bad.err;
    // The script is the good one, so the scene name is what fails. It exits with 2 like a usage
    // error, whereas a script that fails while playing exits with 1.
    Ran scene = Arena({"--data-dir", dir, "--fast", "--script", (t / "good").string(), "--scene", "Nowhere"});
    EXPECT_EQ(scene.code, 2);
    EXPECT_NE(scene.err.find("no scene \"Nowhere\""), std::string::npos) << scene.err;
}

}  // namespace

namespace {

// SDL would draw into memory without a display: the game says so itself, and a window runs in real time.
TEST(CommandLineTest, TheWindowNeedsADisplayAndRealTime) {
    // All three are unset so that the result does not depend on the desktop or driver of the
    // machine running the tests.
    apptest::ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt),
        driver("SDL_VIDEODRIVER", std::nullopt);
    Ran none = Arena({"--window"});
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("arena: --window: no display to open a window on"), std::string::npos)
        << none.err;
    EXPECT_NE(none.err.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << none.err;

    // The display is still missing here, which alone would give exit code 1. Getting 2 shows that
    // the clash of options is reported first.
    Ran fast = Arena({"--window", "--fast"});
    EXPECT_EQ(fast.code, 2);
    EXPECT_NE(fast.err.find("arena: --window plays in real time; leave out --fast"), std::string::npos)
        << fast.err;
    EXPECT_EQ(fast.out, "");
}

TEST(CommandLineTest, AWindowSizeIsWidthByHeightWithinBounds) {
    // In order: no separator, no height, no width, a third part, too small, too high, and spaces
    // around the x. Malformed and out-of-range sizes get the same message.
    for (const char* bad : {"960", "960x", "x540", "960x540x2", "96x54", "960x99999", "960 x 540"}) {
        SCOPED_TRACE(bad);
        Ran ran = Arena({"--window", "--window-size", bad});
        EXPECT_EQ(ran.code, 2);
        EXPECT_NE(ran.err.find("give it as WIDTHxHEIGHT"), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "");
    }
}

}  // namespace
