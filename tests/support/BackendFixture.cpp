/*
 * Builds a test device whose backend client reaches an in-memory service through a recorder, so
 * tests can count and read the requests. The constructor fills the shared resources, opens the
 * service and then connects the world to it. Logging in and fetching data need frames to pass, so
 * LoginAsGuest steps the world until the callbacks arrive or the budget runs out.
 */
#include "support/BackendFixture.h"

#include <memory>

#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "core/ui/UiResources.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/store/StoreReceipt.h"

namespace testsupport {

backend::Settings BackendFixture::SampleSettings() {
    backend::Settings settings;
    settings.databasePath = ":memory:";
    settings.titleDataFolder = ARENA_SOURCE_DATA_DIR "/title-data";
    return settings;
}

namespace {
// The alerts the backend calls show, and the shipped clip and sprite lists.
void InstallResources() {
    // The resource registry is global to the process, so a static initializer fills it once,
    // however many fixtures are built.
    static const bool installed = [] {
        RegisterUiResources();
        engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
        return true;
    }();
    (void)installed;
}

}  // namespace

BackendFixture::BackendFixture(engine::WorldSettings device, backend::Settings settings)
    : ServiceTest(std::move(settings)),
      recorder_([this](const backend::Request& request) {
          // Checked at each call, so a request made while the service is closed gets a failure
          // answer instead of reaching it.
          return isOpen() ? service().Call(request)
                          : backend::Answer::Failure("NotOpen", "the test's backend service is not open");
      }),
      tw_(std::move(device)),
      scope_(tw_.world()) {
    InstallResources();
    // As the game wires its own backend: the store of this world signs with the same key.
    this->settings.storeReceiptKey = store::StoreReceipt::FolderKey(world().dataDir());
    const auto opened = Open();
    for (const auto& error : opened.seed.errors) ADD_FAILURE() << "sample title data: " << error;
    if (isOpen()) UseBackend(world(), recorder_);
}

size_t BackendFixture::RequestCount(const std::string& kind) const {
    return recorder_.Count(kind);
}

nlohmann::json BackendFixture::LastBody(const std::string& kind) const {
    // Searches from the newest request backwards, so the first match is the last one sent.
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
    // The budget counts for each wait on its own: with 300, a login with loading may take up to
    // 600 frames.
    if (!RunUntil([&] { return *loggedIn; }, budget)) return false;
    if (!load) return true;
    BackendManager::Instance()->GetAllData([loaded] { *loaded = true; }, nullptr);
    return RunUntil([&] { return *loaded; }, budget);
}

std::unique_ptr<TestWorld> BackendFixture::NewDevice(engine::WorldSettings device) {
    auto tw = std::make_unique<TestWorld>(std::move(device));
    // The new device shares this fixture's recorder, so its requests join the same list and it
    // must not be used after the fixture is gone.
    UseBackend(tw->world(), recorder_);
    return tw;
}

}  // namespace testsupport
