#include "support/BackendFixture.h"

#include <algorithm>
#include <memory>

#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "core/ui/UiResources.h"
#include "platform/engine/ResourceFiles.h"

namespace testsupport {

backend::Answer BackendFixture::Recorder::Call(const backend::Request& request) {
    requests.push_back(request);
    if (intercept) {
        if (auto answer = intercept(request)) return *answer;
    }
    return fixture_.service_->Call(request);
}

backend::Settings BackendFixture::SampleSettings() {
    backend::Settings settings;
    settings.databasePath = ":memory:";
    settings.titleDataFolder = ARENA_SOURCE_DATA_DIR "/title-data";
    return settings;
}

namespace {
// The alerts the backend calls show, and the shipped clip and sprite lists.
void InstallResources() {
    static const bool installed = [] {
        RegisterUiResources();
        engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
        return true;
    }();
    (void)installed;
}

std::unique_ptr<backend::Service> OpenService(backend::Settings settings) {
    auto opened = backend::Service::Open(std::move(settings));
    if (!opened.service) {
        ADD_FAILURE() << "the backend service did not open: " << opened.error;
        return nullptr;
    }
    for (const auto& error : opened.seed.errors) ADD_FAILURE() << "sample title data: " << error;
    return std::move(opened.service);
}
}  // namespace

BackendFixture::BackendFixture(engine::WorldSettings device, backend::Settings settings)
    : service_([&] {
          if (!settings.clock) settings.clock = [this] { return now; };
          return OpenService(std::move(settings));
      }()),
      recorder_(*this),
      tw_(std::move(device)),
      scope_(tw_.world()) {
    InstallResources();
    if (service_) UseBackend(world(), recorder_);
}

size_t BackendFixture::RequestCount(const std::string& kind) const {
    return static_cast<size_t>(std::count_if(requests().begin(), requests().end(),
                                             [&](const backend::Request& r) { return r.kind == kind; }));
}

nlohmann::json BackendFixture::LastBody(const std::string& kind) const {
    for (auto it = requests().rbegin(); it != requests().rend(); ++it) {
        if (it->kind == kind) return it->body.ToJson();
    }
    return nullptr;
}

bool BackendFixture::LoginAsGuest(bool load, int budget) {
    // Shared, since a login that does not finish in time may still answer after this returns.
    auto loggedIn = std::make_shared<bool>(false);
    auto loaded = std::make_shared<bool>(false);
    BackendManager::Instance()->Login([loggedIn] { *loggedIn = true; }, nullptr,
                                      BackendManager::LoginType::CustomID);
    if (!RunUntil([&] { return *loggedIn; }, budget)) return false;
    if (!load) return true;
    BackendManager::Instance()->GetAllData([loaded] { *loaded = true; }, nullptr);
    return RunUntil([&] { return *loaded; }, budget);
}

std::unique_ptr<TestWorld> BackendFixture::NewDevice(engine::WorldSettings device) {
    auto tw = std::make_unique<TestWorld>(std::move(device));
    UseBackend(tw->world(), recorder_);
    return tw;
}

}  // namespace testsupport
