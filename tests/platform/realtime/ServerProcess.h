/*
 * Starts the room server as a child process and reads its output through a pipe. The constructor
 * waits until the server has printed its port, so port() can be used right after construction; a
 * port of 0 means that the start failed or no port was seen in time. Output is read when WaitFor
 * or OutputContains is called, not in the background. The destructor stops the child and waits for
 * its exit.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RoomsExe.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

extern char** environ;

// `arena-rooms` on a free local port, its output collected line by line.
class ServerProcess {
public:
    ServerProcess() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output and standard error share the one pipe, so a search finds text from
        // either.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string exe = ARENA_ROOMS_EXE;
        char* argv[] = {exe.data(),
                        const_cast<char*>("--host"),
                        const_cast<char*>("127.0.0.1"),
                        const_cast<char*>("--port"),
                        const_cast<char*>("0"),
                        nullptr};
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // Once the child holds its own copy, the parent must close this end, or the pipe would not
        // report end of file after the child exits.
        close(fds[1]);
        out_ = fds[0];
        // Read loops until nothing is left; on a blocking descriptor its last read would hang.
        fcntl(out_, F_SETFL, O_NONBLOCK);
        WaitFor([&] {
            std::lock_guard lock(mutex_);
            auto at = text_.find("listening on port ");
            if (at == std::string::npos) return false;
            // The searched text is 18 characters long, so the number starts at at + 18, and stoi
            // stops at the first character that is not a digit.
            port_ = static_cast<uint16_t>(std::stoi(text_.substr(at + 18)));
            return true;
        });
    }
    ~ServerProcess() {
        // The check matters beyond saving a call: kill with pid 0 would signal this process's
        // whole group.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (out_ >= 0) close(out_);
    }

    uint16_t port() const { return port_; }
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs.
        return waitpid(pid_, &status, WNOHANG) == 0;
    }
    bool OutputContains(const std::string& fragment) {
        Read();
        std::lock_guard lock(mutex_);
        return text_.find(fragment) != std::string::npos;
    }
    // Reads output until the condition holds or 10 s pass.
    bool WaitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Read();
            // Called without the mutex held, because conditions take it themselves and a
            // std::mutex cannot be locked twice by one thread.
            if (condition()) return true;
            pollfd p{out_, POLLIN, 0};
            // Waits at most 10 ms, so a condition that does not depend on output is tested again
            // too.
            poll(&p, 1, 10);
        }
        return condition();
    }

private:
    void Read() {
        char buf[4096];
        ssize_t n;
        while ((n = read(out_, buf, sizeof buf)) > 0) {
            std::lock_guard lock(mutex_);
            text_.append(buf, static_cast<size_t>(n));
        }
    }

    pid_t pid_ = 0;
    int out_ = -1;
    uint16_t port_ = 0;
    std::mutex mutex_;
    std::string text_;
};
