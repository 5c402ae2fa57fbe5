// The live view in a real terminal, a pseudo-terminal of the test's own: it turns the terminal's focus
// reports on, hands a focus report to the game as the application's focus, and a stop (Ctrl-Z) and the
// continue after it as the application's pause and resume.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "ArenaExe.h"
#include "app/AppTestSupport.h"

namespace {

// How long the game may take to answer one step, on a loaded machine.
constexpr std::chrono::seconds kStepDeadline{30};

class LiveViewTerminalTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    ~LiveViewTerminalTest() override {
        if (master_ >= 0) close(master_);
    }

    void Start() {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 80;
        const std::string dir = (folder_ / "player").string();
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        ASSERT_GE(child_, 0) << "no pseudo-terminal";
        if (child_ == 0) {
            setenv("TERM", "xterm", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            execl(ARENA_EXE, ARENA_EXE, "--seed", "7", "--data-dir", dir.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    // Reads what the game draws until `done` holds or the deadline passes.
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + kStepDeadline;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            pollfd p{master_, POLLIN, 0};
            if (closed_ || poll(&p, 1, 50) <= 0) {
                if (closed_) poll(nullptr, 0, 50);
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) drawn_.append(buffer, static_cast<size_t>(n));
            closed_ = n <= 0;  // the game has left the terminal
        }
        return done();
    }

    bool Logged(const std::string& line) const {
        std::ifstream in(folder_ / "player" / "arena.log");
        std::stringstream log;
        log << in.rdbuf();
        return log.str().find(line) != std::string::npos;
    }

    void Type(const std::string& keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    apptest::TempFolder folder_;
    pid_t child_ = -1;
    int master_ = -1;
    bool closed_ = false;
    std::string drawn_;
};

TEST_F(LiveViewTerminalTest, FocusReportsAndAStopAndContinueReachTheGame) {
    Start();
    ASSERT_TRUE(Until([&] { return drawn_.find("\033[?1004h") != std::string::npos; }))
        << "the live view did not turn the focus reports on:\n"
        << drawn_;
    ASSERT_TRUE(Until([&] { return drawn_.find("AgreeButton") != std::string::npos; })) << drawn_;

    Type("\033[O");
    EXPECT_TRUE(Until([&] { return Logged("Live view: the terminal lost the focus"); }));
    Type("\033[I");
    EXPECT_TRUE(Until([&] { return Logged("Live view: the terminal has the focus again"); }));

    // The test's terminal is not the game's: the stop is not carried out, and the game goes on at once.
    kill(child_, SIGTSTP);
    EXPECT_TRUE(Until([&] { return Logged("Live view: stopped (Ctrl-Z); the game pauses"); }));
    kill(child_, SIGCONT);
    EXPECT_TRUE(Until([&] { return Logged("Live view: continued; the game resumes"); }));

    Type(":quit\r");
    int status = 0;
    EXPECT_TRUE(Until([&] { return waitpid(child_, &status, WNOHANG) == child_; })) << drawn_;
    child_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(drawn_.find("\033[?1004l"), std::string::npos) << "the focus reports stay on after the game";
}

TEST_F(LiveViewTerminalTest, ACommandTypedWithAccentsReachesTheGameWholeAndBackspaceTakesAWholeCharacter) {
    Start();
    ASSERT_TRUE(Until([&] { return drawn_.find("AgreeButton") != std::string::npos; })) << drawn_;
    // "tap Françaix", the x taken back, then "s": each byte of the ç is a key of its own.
    Type(
        ":tap Fran\xc3\xa7"
        "aix\x7f"
        "s\r");
    EXPECT_TRUE(Until([&] {
        return drawn_.find(
                   "Fran\xc3\xa7"
                   "ais") != std::string::npos;
    })) << drawn_;
    // A backspace over the ç takes both of its bytes.
    Type(
        ":\xc3\xa7\x7f"
        "quit\r");
    int status = 0;
    EXPECT_TRUE(Until([&] { return waitpid(child_, &status, WNOHANG) == child_; })) << drawn_;
    child_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
