/*
 * Starts a program with its standard output and error joined in one pipe, and gathers what it
 * prints into one text. The constructor returns once the port line has appeared or the wait has
 * run out. No thread reads in the background: the text grows only when a method calls Read, so
 * WaitFor reads before each test of its condition.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace testsupport {

ChildProcess::ChildProcess(const std::string& exe, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The pointer arrays point into these strings, so the text vectors are complete before the
    // first pointer is taken.
    std::vector<std::string> argvText{exe};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    envText.insert(envText.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copy of the write end; while the parent kept one, the pipe would
    // never report its end.
    close(fds[1]);
    out_ = fds[0];
    // Read loops until the pipe is empty, which would block on a quiet child without this flag.
    fcntl(out_, F_SETFL, O_NONBLOCK);
    WaitFor([&] {
        std::lock_guard lock(mutex_);
        auto at = text_.find("listening on port ");
        if (at == std::string::npos) return false;
        // The searched phrase is 18 characters long, so the number starts at that offset.
        port_ = static_cast<uint16_t>(std::stoi(text_.substr(at + 18)));
        return true;
    });
}

ChildProcess::~ChildProcess() {
    Stop(SIGTERM);
    if (out_ >= 0) close(out_);
}

int ChildProcess::Stop(int signal) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    // Collects what the child printed just before it ended.
    Read();
    return status;
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    return waitpid(pid_, &status, WNOHANG) == 0;
}

bool ChildProcess::OutputContains(const std::string& fragment) {
    return output().find(fragment) != std::string::npos;
}

std::string ChildProcess::output() {
    Read();
    std::lock_guard lock(mutex_);
    return text_;
}

bool ChildProcess::WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        Read();
        if (condition()) return true;
        pollfd p{out_, POLLIN, 0};
        // Waits at most 10 ms, so conditions that don't depend on output are tested again too.
        poll(&p, 1, 10);
    }
    return condition();
}

void ChildProcess::Read() {
    if (out_ < 0) return;
    char buf[4096];
    ssize_t n;
    while ((n = read(out_, buf, sizeof buf)) > 0) {
        std::lock_guard lock(mutex_);
        text_.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace testsupport
