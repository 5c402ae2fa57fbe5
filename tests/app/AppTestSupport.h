#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/arena/ArenaApp.h"
#include "platform/backend/Settings.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/World.h"
#include "support/ServiceTest.h"

namespace apptest {

namespace fs = std::filesystem;

// The part of a terminal transcript from `from` up to (not including) `to`, or to its end; "" without `from`.
inline std::string Between(const std::string& s, const std::string& from, const std::string& to) {
    size_t a = s.find(from);
    if (a == std::string::npos) return "";
    size_t b = s.find(to, a + from.size());
    return s.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// A fresh folder of the test's own, removed at the end; the app tests keep their data folders in one.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "arena-app-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Sets (or, given none, removes) an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The app's options for a test: frames as fast as they go, a fixed seed, the player's data in `folder`.
inline arena::AppOptions FastOptions(const TempFolder& folder, unsigned seed) {
    arena::AppOptions o;
    o.fast = true;
    o.seed = seed;
    o.dataDir = folder / "player";
    return o;
}

// Feeds the app's input through a pipe, closed after the given text; the caller closes the read end.
inline int PipeWith(const std::string& text) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fds[1]);
    return fds[0];
}

// A player's folder that the terminal plays scripts on, one after another, as a returning player does.
class PlayerScriptTest : public testsupport::ServiceTest {
protected:
    std::filesystem::path Player() const { return folder_ / "player"; }

    // The script played to its end by the terminal, fast, on a fixed seed: what it printed. `atEnd` looks at
    // the app's world before it shuts down.
    std::string Play(const std::filesystem::path& script, std::string* sceneAtEnd = nullptr,
                     const std::function<void(arena::ArenaApp&)>& atEnd = nullptr) {
        arena::AppOptions o;
        o.fast = true;
        o.seed = 7;
        o.dataDir = Player();
        o.script = script;
        o.window = inWindow;
        auto app = std::make_unique<arena::ArenaApp>(o);
        std::ostringstream out, err;
        EXPECT_EQ(app->Run(out, err), 0) << err.str();
        if (sceneAtEnd) *sceneAtEnd = app->world().activeSceneName();
        if (atEnd) atEnd(*app);
        return out.str();
    }
    std::filesystem::path Script(const std::string& commands) {
        std::filesystem::path file = folder_ / "script";
        std::ofstream(file) << commands;
        return file;
    }
    static std::filesystem::path Example(const std::string& name) {
        return std::filesystem::path(ARENA_SOURCE_DATA_DIR) / ".." / "examples" / name;
    }
    // The first launch played to the training level, then the training done: the next start reaches the menu.
    void FirstLaunchAndTraining() {
        std::string scene;
        Play(Example("first-launch.txt"), &scene);
        ASSERT_EQ(scene, "Map_Training");
        FinishTraining();
    }
    // The training is done, as if the player had played it: what the road asks before the menu.
    void FinishTraining() {
        ChangePlayer([&](const std::string& ticket) {
            Ok("UpdateUserData", ticket,
               {{"Data", {{"TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})"}}}});
        });
    }
    // The player's stored account changed between two runs, as `change` does with the player's ticket.
    void ChangePlayer(const std::function<void(const std::string& ticket)>& change) {
        settings.databasePath = (Player() / backend::Settings::kDatabaseFileName).string();
        settings.clock = nullptr;
        Open();
        const std::string device = engine::DataFolder(Player()).DeviceId().id;
        const std::string ticket =
            Ok("LoginWithCustomID", "", {{"CustomId", device}, {"CreateAccount", false}})["SessionTicket"];
        change(ticket);
        Close();
    }

    TempFolder folder_;
    // Played in the window (under SDL's offscreen driver in tests).
    bool inWindow = false;
};

}  // namespace apptest
