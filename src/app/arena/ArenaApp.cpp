#include "app/arena/ArenaApp.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/arena/TerminalScreen.h"
#include "core/backend/BackendSetup.h"
#include "core/framework/Framework.h"
#include "core/framework/Master.h"
#include "core/services/FacebookController.h"
#include "core/ui/UiResources.h"
#include "progression/CharacterModels.h"
#include "platform/engine/Input.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/geoip/GeoIp.h"
#include "platform/realtime/Setup.h"
#include "platform/ui/InputField.h"

namespace arena {

namespace {
constexpr int kDefaultFrameCap = 30;

engine::WorldSettings MakeSettings(const AppOptions& o) {
    engine::WorldSettings s;
    s.dataDir = o.dataDir;
    if (s.dataDir.empty())
        if (const char* env = std::getenv("ARENA_DATA_DIR"); env && *env) s.dataDir = env;
    uint32_t seed =
        o.seed ? o.seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    s.seed = seed;
    s.systemSeed = seed * 2654435761u + 1;
    s.startUtc = std::chrono::system_clock::now();
    return s;
}

// The shipped resource lists, read once per process; their errors go to every world's log.
const engine::ResourceFolderReport& LoadShippedResources() {
    static const engine::ResourceFolderReport report =
        engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
    return report;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}
}  // namespace

ArenaApp::ArenaApp(AppOptions options) : options_(std::move(options)) {
    InstallFramework();
    RegisterUiResources();
    CharacterModels::Register(engine::Resources::Global());
    const engine::ResourceFolderReport& resources = LoadShippedResources();
    world_ = std::make_unique<engine::World>(MakeSettings(options_));
    logFile_ = std::make_unique<std::ofstream>(world_->dataDir() / "arena.log", std::ios::app);
    std::ofstream* file = logFile_.get();
    world_->console().sink = [file](const engine::Console::Line& l) {
        if (*file) *file << l.text << "\n" << std::flush;
    };
    for (const std::string& e : resources.errors) world_->console().Error("Resources: " + e);

    backend::Settings settings;
    settings.databasePath =
        (options_.database.empty() ? world_->dataDir() / backend::Settings::kDatabaseFileName : options_.database)
            .string();
    settings.titleDataFolder = (engine::InstallDataDir() / "title-data").string();
    backend::Service::Opened opened = backend::Service::Open(settings);
    engine::WorldScope scope(*world_);
    engine::Console& log = world_->console();
    if (!opened.service) {
        log.Error("Backend service: " + opened.error);
        std::cerr << "The game backend could not be opened: " << opened.error << "\n";
    } else {
        for (const std::string& key : opened.seed.loaded) log.Log("Backend service: title data seeded: " + key);
        for (const std::string& e : opened.seed.errors) log.Error("Backend service: " + e);
        service_ = std::move(opened.service);
        UseBackend(*world_, *service_);
    }
    if (std::string error; !realtime::InstallClient(*world_, options_.rooms, error)) {
        log.Error("Realtime: " + error);
        std::cerr << "--rooms: " << error << "\n";
    }
    if (const char* probe = std::getenv("ARENA_PROBE_URL"); probe) *Master::connectionProbeAddress = probe;
    if (const char* geoip = std::getenv("ARENA_GEOIP_URL"); geoip)
        world_->Module<geoip::GeoIp>().settings().address = geoip;
    // The social login waits for the SDK, whose start-up begins when its wrapper is made.
    FacebookController::Instance();
}

int Reseed(const std::filesystem::path& database, std::ostream& out) {
    backend::Settings settings;
    settings.databasePath = database.string();
    settings.titleDataFolder = (engine::InstallDataDir() / "title-data").string();
    backend::Service::Opened opened = backend::Service::Open(settings);
    if (!opened.service) {
        out << "The game backend could not be opened: " << opened.error << "\n";
        return 1;
    }
    backend::Service::SeedReport report = opened.service->Reseed();
    for (const std::string& e : report.errors) out << "Bad title data: " << e << "\n";
    if (!report.errors.empty()) {
        out << "Nothing was changed.\n";
        return 1;
    }
    for (const std::string& key : report.loaded) out << "Loaded " << key << "\n";
    return 0;
}

ArenaApp::~ArenaApp() = default;

float ArenaApp::FrameTime() const {
    int cap = world_->time().targetFrameRate > 0 ? world_->time().targetFrameRate : kDefaultFrameCap;
    return 1.0f / static_cast<float>(cap);
}

void ArenaApp::StepFrame() {
    float dt = FrameTime();
    if (!options_.fast) std::this_thread::sleep_for(std::chrono::duration<float>(dt));
    world_->Step(dt);
}

void ArenaApp::DrawScreen(std::ostream& out) {
    engine::WorldScope scope(*world_);
    out << TerminalScreen::Draw(*world_).text() << std::flush;
}

bool ArenaApp::HandleLine(const std::string& raw, std::ostream& out) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return true;
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);
    engine::World& w = *world_;

    if (cmd == "quit") return false;
    if (cmd == "screen") {
        DrawScreen(out);
        return true;
    }
    if (cmd == "wait") {
        char* end = nullptr;
        double seconds = std::strtod(rest.c_str(), &end);
        if (rest.empty() || (end && *end) || !(seconds >= 0) || seconds > 86400) {
            out << "wait needs a number of seconds: wait 1.5\n";
            return true;
        }
        int frames = static_cast<int>(std::ceil(seconds / FrameTime() - 1e-4));
        for (int i = 0; i < frames && !w.quitRequested(); ++i) StepFrame();
        DrawScreen(out);
        return true;
    }
    if (cmd == "tap" || cmd == "type") {
        std::string key = rest, text;
        if (cmd == "type") {
            size_t sp = rest.find(' ');
            key = rest.substr(0, sp);
            text = sp == std::string::npos ? "" : rest.substr(sp + 1);
        }
        if (key.empty()) {
            out << (cmd == "tap" ? "tap needs a widget: tap 2, tap YesButton\n"
                                 : "type needs a field: type 1 Tom\n");
            return true;
        }
        TerminalScreen screen = [&] {
            engine::WorldScope scope(w);
            return TerminalScreen::Draw(w);
        }();
        const TerminalScreen::Widget* widget = screen.Find(key);
        if (!widget || !widget->object) {
            out << "No widget \"" << key << "\" on the screen.\n";
            return true;
        }
        if (cmd == "tap") {
            if (!widget->onScreen) {
                out << "\"" << key << "\" is not where a finger can reach it.\n";
                return true;
            }
            engine::Input& input = engine::Input::Of(w);
            input.Press(widget->center);
            StepFrame();
            input.Release();
            StepFrame();
        } else {
            auto* field = widget->object->GetComponent<ui::InputField>();
            if (!field) {
                out << "\"" << key << "\" is not an input field.\n";
                return true;
            }
            engine::WorldScope scope(w);
            field->Type(text);
        }
        DrawScreen(out);
        return true;
    }
    out << "Unknown command: " << line << "\n";
    return true;
}

int ArenaApp::RunScript(std::ostream& out) {
    std::ifstream in(options_.script);
    if (!in) {
        out << "Cannot read the script " << options_.script.string() << "\n";
        return 2;
    }
    // The start scene loads at the end of the first frame and its objects start in the second.
    StepFrame();
    StepFrame();
    std::string line;
    while (!world_->quitRequested() && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        out << "> " << trimmed << "\n";
        if (!HandleLine(trimmed, out)) break;
    }
    out << "Bye.\n";
    return 0;
}

int ArenaApp::Run(std::ostream& out) {
    engine::World& w = *world_;
    if (w.resources().HasScene(options_.startScene)) {
        w.LoadScene(options_.startScene);
    } else {
        out << "The start scene \"" << options_.startScene << "\" is not in this build yet.\n";
    }
    if (!options_.script.empty()) return RunScript(out);

    std::string pending;
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    bool drawn = false;
    while (running && !w.quitRequested()) {
        float dt = FrameTime();
        if (!options_.fast) {
            auto next = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(dt));
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        // Commands that arrived since the last frame.
        pollfd pfd{options_.inputFd, POLLIN, 0};
        bool handled = false;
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
                handled = true;
            }
            if (!(pfd.revents & POLLIN)) break;
        }
        // Commands ran frames of their own: real time counts again from here.
        if (handled) last = std::chrono::steady_clock::now();
        w.Step(dt);
        if (!drawn && w.time().frameCount >= 2) {  // the first screen, once the start scene has started
            DrawScreen(out);
            drawn = true;
        }
    }
    out << "Bye.\n";
    return 0;
}

}  // namespace arena
