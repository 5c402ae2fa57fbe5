#include "app/arena/ArenaApp.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "core/framework/Framework.h"

namespace arena {

namespace {
constexpr int kDefaultFrameCap = 30;
constexpr const char* kStartScene = "Login";

engine::WorldSettings MakeSettings(const AppOptions& o) {
    engine::WorldSettings s;
    s.dataDir = o.dataDir;
    if (s.dataDir.empty())
        if (const char* env = std::getenv("ARENA_DATA_DIR"); env && *env) s.dataDir = env;
    uint32_t seed = o.seed ? o.seed
                           : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    s.seed = seed;
    s.systemSeed = seed * 2654435761u + 1;
    s.startUtc = std::chrono::system_clock::now();
    return s;
}
}  // namespace

ArenaApp::ArenaApp(AppOptions options) : options_(std::move(options)) {
    InstallFramework();
    world_ = std::make_unique<engine::World>(MakeSettings(options_));
    logFile_ = std::make_unique<std::ofstream>(world_->dataDir() / "arena.log", std::ios::app);
    std::ofstream* file = logFile_.get();
    world_->console().sink = [file](const engine::Console::Line& l) {
        if (*file) *file << l.text << "\n" << std::flush;
    };
}

ArenaApp::~ArenaApp() = default;

bool ArenaApp::HandleLine(const std::string& line, std::ostream& out) {
    if (line == "quit") return false;
    if (!line.empty()) out << "Unknown command: " << line << "\n";
    return true;
}

int ArenaApp::Run(std::ostream& out) {
    engine::World& w = *world_;
    if (w.resources().HasScene(kStartScene)) {
        w.LoadScene(kStartScene);
    } else {
        out << "The start scene \"" << kStartScene << "\" is not in this build yet.\n";
    }
    std::string pending;
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    while (running && !w.quitRequested()) {
        int cap = w.time().targetFrameRate > 0 ? w.time().targetFrameRate : kDefaultFrameCap;
        auto frame = std::chrono::duration<double>(1.0 / cap);
        float dt = static_cast<float>(frame.count());
        if (!options_.fast) {
            auto next = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        // Commands that arrived since the last frame.
        pollfd pfd{options_.inputFd, POLLIN, 0};
        while (running && poll(&pfd, 1, 0) > 0) {
            char buf[4096];
            ssize_t n = read(options_.inputFd, buf, sizeof buf);
            if (n <= 0) {
                running = false;  // end of input
                break;
            }
            pending.append(buf, static_cast<size_t>(n));
            size_t nl;
            while (running && (nl = pending.find('\n')) != std::string::npos) {
                std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                running = HandleLine(line, out);
            }
            if (!(pfd.revents & POLLIN)) break;
        }
        w.Step(dt);
    }
    out << "Bye.\n";
    return 0;
}

}  // namespace arena
