#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// A server program started for a test, its output collected; it prints "listening on port N" once ready.
// Stopped with SIGTERM when this goes away, unless it was stopped or killed before.
class ChildProcess {
public:
    ChildProcess(const std::string& exe, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // 0 when it did not start listening within the deadline.
    uint16_t port() const { return port_; }
    pid_t pid() const { return pid_; }
    bool running();
    bool OutputContains(const std::string& fragment);
    std::string output();
    // Reads output until the condition holds or 10 s pass.
    bool WaitFor(const std::function<bool()>& condition);
    // Sends the signal and waits for the end; the exit status as waitpid gives it.
    int Stop(int signal);

private:
    void Read();

    pid_t pid_ = 0;
    int out_ = -1;
    uint16_t port_ = 0;
    std::mutex mutex_;
    std::string text_;
};

}  // namespace testsupport
