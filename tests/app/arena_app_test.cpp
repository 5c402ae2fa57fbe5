/*
 * Runs the whole game inside the test process with commands piped in as its input, then checks the
 * exit code, the two text streams and the files left in the data folder. Played wraps one such
 * run; tests that need their own scene, language or folder fill AppOptions and build ArenaApp
 * themselves. Registered scenes, environment variables and signal handlers belong to the whole
 * process, so they have to be put back before the next test. What the app reads as it starts, such
 * as the files InstallDir writes, must be in place before the app is built.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"

namespace {

namespace fs = std::filesystem;
using apptest::PipeWith;
using apptest::ScopedEnv;
using apptest::TempFolder;

// A fast run on a data folder of its own that reads `input` to its end (or to "quit").
struct Played {
    // Declared before app because members are destroyed in reverse order: the app, whose data
    // folder lies in here, goes first.
    TempFolder folder;
    std::unique_ptr<arena::ArenaApp> app;
    // Stays -1 until Run returns, so it cannot be taken for a clean exit with 0.
    int code = -1;
    std::string out, err;

    // The constructor plays the run to its end. The app is kept afterwards, so a test can still
    // look at its world, scene and console.
    explicit Played(const std::string& input, uint32_t seed = 0) {
        arena::AppOptions o;
        o.fast = true;
        o.seed = seed;
        o.dataDir = folder / "player";
        o.inputFd = PipeWith(input);
        app = std::make_unique<arena::ArenaApp>(o);
        // Run writes to these local streams; their text is copied to out and err once play is
        // over, so the members are plain strings to search.
        std::ostringstream outText, errText;
        code = app->Run(outText, errText);
        close(o.inputFd);
        out = outText.str();
        err = errText.str();
    }
};

TEST(ArenaAppTest, EndsCleanlyOnEndOfInputAndStartsAtTheLoginScene) {
    Played run("wait 0.1\n", 1);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.app->world().activeSceneName(), "Login");
    EXPECT_NE(run.out.find("PRIVACY POLICY"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Bye."), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(ArenaAppTest, QuitCommandStopsAndStartSceneLoads) {
    // Puts a bare object in place of the login screen, so only the commands are under test. The
    // registry is global, hence the matching UnregisterScene at the end.
    engine::Resources::Global().RegisterScene("Login",
                                              [](engine::World& w) { w.CreateGameObject("LoginRoot"); });
    Played run("hello\nquit\nnever read\n");
    EXPECT_EQ(run.code, 0);
    // An unknown command is an error, pointing to help; play goes on.
    EXPECT_NE(run.err.find("Unknown command: hello (type help for the list of commands)"), std::string::npos)
        << run.err;
    // The complaint goes to the error stream only and must not be mixed into the screen's text.
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos);
    EXPECT_EQ(run.out.find("never read"), std::string::npos);
    EXPECT_EQ(run.app->world().activeSceneName(), "Login");
    engine::Resources::Global().UnregisterScene("Login");
}

TEST(ArenaAppTest, HelpListsEveryCommandWithItsUsageAndNamesAreReadInAnyCase) {
    Played run("HELP\nScreen\nQuIt\nhelp\n");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    // The two spaces before and the one after tie each match to a usage column. A bare "help"
    // would also be found inside other text.
    for (const char* usage :
         {"tap N|NAME", "type N|NAME TEXT", "wait SECONDS", "until TEXT [SECONDS]", "screen", "help", "quit"})
        EXPECT_NE(run.out.find("  " + std::string(usage) + " "), std::string::npos) << usage << "\n"
                                                                                    << run.out;
    // "QuIt" ended play: the second help never ran.
    EXPECT_EQ(run.out.find("Commands", run.out.find("Commands") + 1), std::string::npos);
    // Screen was asked for with no wait before it, so the placeholder is printed and not a dialog.
    EXPECT_NE(run.out.find("(nothing on the screen)"), std::string::npos);
}

// A scene that keeps a preference and then gets a stop signal, as Ctrl-C during play would send.
class SignalledScene : public engine::Component {
    ENGINE_CLASS(SignalledScene, engine::Component)

public:
    // Static because the scene's factory creates the component without arguments; a test sets it
    // before it builds the app.
    static inline int signal = 0;

protected:
    void Update() override {
        // Update runs again on later frames; the exact match on 3 makes the signal go out once,
        // after play is under way.
        if (world().time().frameCount != 3) return;
        world().prefs().SetString("LastMode", "Zombie");
        // raise returns only after a handler has run, so the stop is already noted when this
        // Update ends. The preference is set first, so the test can look for it in the file after
        // shutdown.
        std::raise(signal);
    }
};

class ArenaStopSignalTest : public ::testing::TestWithParam<int> {};

// Covers the exit code, the farewell, the kept preference and the restored handler for one signal.
TEST_P(ArenaStopSignalTest, EndsPlayWithTheNormalShutdown) {
    engine::Resources::Global().RegisterScene(
        "Signalled", [](engine::World& w) { w.CreateGameObject("Root")->AddComponent<SignalledScene>(); });
    SignalledScene::signal = GetParam();
    TempFolder folder;
    arena::AppOptions o;
    o.fast = true;
    o.dataDir = folder / "player";
    o.startScene = "Signalled";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);  // input that stays open: only the signal ends play
    o.inputFd = fds[0];
    std::ostringstream out, err;
    {
        arena::ArenaApp app(o);
        // The shell's convention for a run ended by a signal: SIGINT is 2 and gives 130, SIGTERM
        // is 15 and gives 143.
        EXPECT_EQ(app.Run(out, err), 128 + GetParam());
        // The signal comes at frame 3, so fewer than 10 frames shows that play stopped promptly.
        EXPECT_LT(app.world().time().frameCount, 10);
    }
    // The app is destroyed by now, so nothing reads from the pipe any more and the checks below
    // see what it left behind.
    close(fds[0]);
    close(fds[1]);
    engine::Resources::Global().UnregisterScene("Signalled");
    EXPECT_NE(err.str().find("arena: stopped by SIG"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find("Bye."), std::string::npos);
    std::ifstream prefs(o.dataDir / "preferences.json");
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_NE(text.str().find("Zombie"), std::string::npos) << text.str();
    // The handlers are the process's own again after play.
    struct sigaction now {};
    // With a null new action sigaction changes nothing and only reports the handler in force.
    sigaction(GetParam(), nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, ArenaStopSignalTest, ::testing::Values(SIGINT, SIGTERM));

TEST(ArenaStopSignalIgnoredTest, AGameStartedWithCtrlCIgnoredKeepsIgnoringIt) {
    engine::Resources::Global().RegisterScene(
        "Signalled", [](engine::World& w) { w.CreateGameObject("Root")->AddComponent<SignalledScene>(); });
    SignalledScene::signal = SIGINT;
    // The struct keyword is needed because a function has the same name. The empty braces zero the
    // flags and the mask.
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    // Must come before the app is built, as a process inherits an ignored signal from whatever
    // started it. The former action is saved for the end of the test.
    sigaction(SIGINT, &ignore, &old);
    TempFolder folder;
    arena::AppOptions o;
    o.fast = true;
    o.dataDir = folder / "player";
    o.startScene = "Signalled";
    // The wait carries play well past frame 3, where the signal is raised; then quit ends it with
    // 0, where a stop by SIGINT would give 130.
    o.inputFd = PipeWith("wait 0.5\nquit\n");
    std::ostringstream out, err;
    {
        arena::ArenaApp app(o);
        EXPECT_EQ(app.Run(out, err), 0) << err.str();
        EXPECT_GT(app.world().time().frameCount, 10);
    }
    close(o.inputFd);
    struct sigaction now {};
    // One call does two things: it restores the action from before the test and reports in now
    // what the app left in force.
    sigaction(SIGINT, &old, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    engine::Resources::Global().UnregisterScene("Signalled");
}

// A private install folder with its own title data, pointed at by ARENA_INSTALL_DIR for one test.
class InstallDir {
public:
    // env_ is initialised from folder_.path(), so folder_ has to stay declared above it; members
    // are initialised in the order of their declaration, not of this list.
    InstallDir() : env_("ARENA_INSTALL_DIR", folder_.path().string()) {
        fs::create_directories(folder_ / "title-data");
    }
    void Write(const std::string& key, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Writing the same key again replaces the text.
        std::ofstream(folder_ / "title-data" / (key + ".json")) << text;
    }
    fs::path path() const { return folder_.path(); }

private:
    TempFolder folder_;
    ScopedEnv env_;
};

TEST(ArenaReseedTest, LoadsEditedFilesAndRefusesABadOneWithoutChangingAnything) {
    InstallDir install;
    install.Write("Version", R"({"Version":"1.0.0"})");
    fs::path db = install.path() / "backend.sqlite3";
    std::ostringstream out, err;
    EXPECT_EQ(arena::Reseed(db, out, err), 0);
    EXPECT_NE(out.str().find("Loaded Version"), std::string::npos);
    EXPECT_EQ(err.str(), "");

    install.Write("Version", R"({"Version":"1.0.1"})");
    // The good edit of Version and the bad file go into the same load, so the refusal has to hold
    // back both.
    install.Write("Broken", "{not json");
    std::ostringstream badOut, bad;
    EXPECT_EQ(arena::Reseed(db, badOut, bad), 1);
    EXPECT_NE(bad.str().find("Broken"), std::string::npos);
    EXPECT_NE(bad.str().find("Nothing was changed."), std::string::npos);
    // No "Loaded" line appears for Version either, although its own file is valid.
    EXPECT_EQ(badOut.str(), "");
}

TEST(ArenaAppTest, OpensTheBackendDatabaseInTheDataFolder) {
    InstallDir install;
    install.Write("Version", R"({"Version":"1.0.0"})");
    // Empty input ends play at once; opening the database must not depend on any command.
    Played run("");
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.app->world().console().Contains("title data seeded: Version"));
    EXPECT_TRUE(fs::exists(run.folder / "player" / "backend.sqlite3"));
}

TEST(ArenaAppTest, UnreadableShippedTitleDataIsNamedOnScreen) {
    InstallDir install;
    install.Write("Version", R"({"Version":"1.0.0"})");
    install.Write("GameInfoData", "{not json");
    // "screen all" also prints what lies under the top dialog, where the message may be.
    Played run("wait 0.5\nscreen all\n");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("The game data cannot be read; reinstall the game to repair it:"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("GameInfoData"), std::string::npos);
}

TEST(ArenaAppTest, ADamagedSaveIsKeptNamedOnScreenInThePlayersLanguageAndANewOneBegins) {
    struct Case {
        const char* language;
        const char* before;
        const char* after;
    };
    for (const Case& c :
         {Case{"English", "The saved data is damaged: it was kept as ", " and a new save begins."},
          Case{"Français", "Les données sauvegardées sont endommagées : elles ont été gardées sous ",
               " et une nouvelle sauvegarde commence."}}) {
        TempFolder folder;
        fs::create_directories(folder / "player");
        // An SQLite file begins with a fixed header text, so 8192 bytes of 'x' cannot be opened as
        // a database.
        std::ofstream(folder / "player" / "backend.sqlite3") << std::string(8192, 'x');
        arena::AppOptions o;
        o.fast = true;
        o.dataDir = folder / "player";
        // The privacy dialog opens over the notice: the whole screen shows both.
        o.inputFd = PipeWith("wait 0.5\nscreen all\n");
        arena::ArenaApp app(o);
        // Set between building the app and running it, so that the notice appears in this
        // language.
        ASSERT_TRUE(localization::LocalizationManager::Of(app.world()).SetLanguage(c.language));
        std::ostringstream out, err;
        EXPECT_EQ(app.Run(out, err), 0);
        close(o.inputFd);
        // The folder is new for each case, so the number at the end is 1 both times.
        const std::string kept = (folder / "player" / "backend.sqlite3.damaged-1").string();
        EXPECT_TRUE(fs::exists(kept));
        EXPECT_NE(out.str().find(c.before + kept + c.after), std::string::npos) << out.str();
        // The damage must not surface as a failed connection: play goes on with the new save.
        EXPECT_EQ(out.str().find("CONNECTION FAILED"), std::string::npos);
        // The log stays in English.
        EXPECT_TRUE(app.world().console().Contains("it was kept as " + kept + " and a new save begins."));
    }
}

TEST(ArenaDataFolderTest, WithNoOptionTheDataIsKeptAcrossRunsInTheDefaultFolder) {
    TempFolder xdg;
    // A value set in the environment the tests run in would otherwise pick the folder.
    ScopedEnv noOption("ARENA_DATA_DIR", std::nullopt);
    ScopedEnv base("XDG_DATA_HOME", xdg.path().string());
    std::string firstDevice;
    // The first pass writes a device id and a preference, the second must find both again.
    for (int run = 0; run < 2; ++run) {
        arena::AppOptions o;
        o.fast = true;
        o.inputFd = PipeWith("");
        std::ostringstream out, err;
        // Open returns null and puts the reason in err when the folder cannot be used. dataDir is
        // left unset here, so the default is taken.
        std::unique_ptr<arena::ArenaApp> app = arena::ArenaApp::Open(o, err);
        ASSERT_TRUE(app) << err.str();
        EXPECT_EQ(app->world().dataDir(), xdg / "arena");
        if (run == 0) {
            firstDevice = app->world().device().deviceUniqueIdentifier;
            app->world().prefs().SetInt("Kept", 7);
        } else {
            EXPECT_EQ(app->world().device().deviceUniqueIdentifier, firstDevice);
            EXPECT_EQ(app->world().prefs().GetInt("Kept", 0), 7);
        }
        EXPECT_EQ(app->Run(out, err), 0);
        // Destroyed before the next pass, so that the second app reads from the files and does not
        // share the folder with a live one.
        app.reset();
        close(o.inputFd);
        EXPECT_TRUE(fs::exists(xdg / "arena" / "backend.sqlite3"));
    }
}

// A folder the game cannot keep files in, and the reason it gives.
struct BadFolder {
    const char* name;
    // A function and not a path, because the TempFolder it builds in exists only once the test
    // runs.
    fs::path (*make)(const TempFolder&);
    const char* why;
};
// GoogleTest finds this by its name and argument type, and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BadFolder& c, std::ostream* os) {
    *os << c.name;
}

fs::path AFile(const TempFolder& t) {
    std::ofstream(t / "taken") << "x";
    return t / "taken";
}
fs::path UnderAFile(const TempFolder& t) {
    std::ofstream(t / "taken") << "x";
    // The parent is a file, so no folder can be created at this path.
    return t / "taken" / "arena";
}
fs::path ReadOnly(const TempFolder& t) {
    // Permissions do not stop the superuser; the process's own /proc folder takes no new files for anyone.
    if (geteuid() == 0) return "/proc/self";
    fs::create_directories(t / "locked");
    // Replaces the permissions: the owner can still enter and list the folder, but creating a file
    // in it fails.
    fs::permissions(t / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    return t / "locked";
}

class ArenaBadDataFolderTest : public ::testing::TestWithParam<BadFolder> {};

TEST_P(ArenaBadDataFolderTest, StopsBeforePlayNamingTheFolderWhyAndWhatToDo) {
    TempFolder t;
    arena::AppOptions o;
    o.fast = true;
    o.dataDir = GetParam().make(t);
    std::ostringstream err;
    EXPECT_FALSE(arena::ArenaApp::Open(o, err));
    EXPECT_NE(err.str().find(o.dataDir.string()), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(GetParam().why), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("--data-dir"), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Folders, ArenaBadDataFolderTest,
                         ::testing::Values(BadFolder{"AFile", AFile, "it is a file, not a folder"},
                                           BadFolder{"UnderAFile", UnderAFile, "it cannot be created"},
                                           BadFolder{"ReadOnly", ReadOnly, "the game cannot write in it"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArenaAppTest, AWarningOfTheWorldsStartReachesTheLogFile) {
    TempFolder t;
    arena::AppOptions o;
    o.fast = true;
    o.dataDir = t / "player";
    fs::create_directories(o.dataDir);
    // Written before the app is built, since the warning under test comes while the world starts.
    std::ofstream(o.dataDir / "preferences.json") << "{not json";
    o.inputFd = PipeWith("");
    {
        arena::ArenaApp app(o);
        std::ostringstream out, err;
        EXPECT_EQ(app.Run(out, err), 0);
    }
    close(o.inputFd);
    // Read after the block above has destroyed the app, so the log is finished.
    std::ifstream log(o.dataDir / "arena.log");
    const std::string text(std::istreambuf_iterator<char>(log), {});
    EXPECT_NE(text.find("preferences file unreadable"), std::string::npos) << text;
}

}  // namespace

namespace {

// The desktop's locale is the phone's language at the first launch, and a button that opens a web page
// tells the player its address on the screen, in that language.
TEST(ArenaAppTest, TheLocaleIsTheFirstLanguageAndAnOpenedPageShowsItsAddress) {
    struct Case {
        const char* locale;
        const char* title;
        const char* notice;
    };
    for (const Case& c :
         {Case{"fr_FR.UTF-8", "POLITIQUE DE CONFIDENTIALITÉ", "Ouvrez dans votre navigateur: "},
          Case{"en_GB.UTF-8", "PRIVACY POLICY", "Open in your browser: "}}) {
        SCOPED_TRACE(c.locale);
        // LC_ALL outranks LC_MESSAGES, which outranks LANG. With the first two cleared, LANG alone
        // decides.
        ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt), lang("LANG", c.locale);
        // The first wait lets the privacy dialog open before its button is tapped; the second
        // gives the notice time to reach the screen.
        Played run("wait 0.5\ntap ReadButton\nwait 0.1\n");
        EXPECT_EQ(run.code, 0);
        EXPECT_NE(run.out.find(c.title), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string(c.notice) + "https://arena.example.org/privacy"),
                  std::string::npos)
            << run.out;
    }
}

}  // namespace
