#include "core/framework/Master.h"

#include <cmath>

#include "core/framework/DamagedData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Console.h"
#include "platform/engine/Input.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/web/WebModule.h"
#include "platform/web/WebRequest.h"

engine::WorldLocal<Master::GameMode> Master::currentGameMode{Master::GameMode::Zombie};
engine::WorldLocal<Master::Platform> Master::platform{Master::Platform::Android};
engine::WorldLocal<std::string> Master::connectionProbeAddress;
Master::TitleDataReader Master::titleDataReader;
Master::ReconnectFlagWriter Master::reconnectFlagWriter;

namespace {
constexpr int kFrameRate = 30;
constexpr float kProbePeriod = 5.0f;
constexpr float kProbeTimeout = 10.0f;
constexpr float kUnloadPeriod = 30.0f;
}  // namespace

void Master::Awake() {
    // The headless engine has no screen sleep to switch off; the frame cap is what remains of step one.
    world().time().targetFrameRate = kFrameRate;
    if (world().FindObjectsOfType<Master>().size() > 1) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    world().DontDestroyOnLoad(gameObject());
    *platform = Platform::Android;
}

void Master::Start() {
    if (duplicate_) return;
    StartCoroutine(ConnectionProbe());
    InvokeRepeating("UnloadUnusedAssets", kUnloadPeriod, kUnloadPeriod);
}

engine::Routine Master::ConnectionProbe() {
    while (true) {
        const std::string address = *connectionProbeAddress;
        if (!address.empty()) {
            auto request = web::WebRequest::Get(address);
            request->timeout = kProbeTimeout;
            world().Module<web::WebModule>().Send(request);
            co_await std::static_pointer_cast<engine::AsyncOperation>(request);
            if (!request->succeeded())
                engine::Debug::Log("faild to connect to internet, trying after 2 seconds.");
        }
        co_await engine::WaitForSeconds{kProbePeriod};
    }
}

void Master::GetBaseDataOnServer(std::function<void()> onComplete, std::function<void()> onFail) {
    if (!titleDataReader) {
        engine::Debug::LogError("Can not read " + KEYBASEDATAONSERVER +
                                ": the game has no title data source");
        if (onFail) onFail();
        return;
    }
    titleDataReader(KEYBASEDATAONSERVER,
                    engine::WhileAlive(this,
                                       [onComplete, onFail](Master* self, const std::string& text) {
                                           auto read = json::Deserialize<GameInfo>(text);
                                           if (!read.ok()) {
                                               // A failure, so the login road shows its alert instead of
                                               // waiting.
                                               engine::Debug::LogError("Can not read " + KEYBASEDATAONSERVER +
                                                                       ": " + read.error());
                                               DamagedData::Report("The game data \"" + KEYBASEDATAONSERVER +
                                                                   "\" cannot be read: " + read.error());
                                               if (onFail) onFail();
                                               return;
                                           }
                                           self->gameInfo = std::move(read.value());
                                           if (onComplete) onComplete();
                                       }),
                    [onFail](const std::string&) {
                        if (onFail) onFail();
                    });
}

void Master::ReLogin(bool isReconnect) {
    if (reconnectFlagWriter) reconnectFlagWriter(isReconnect);
    world().LoadScene("Login");
    world().Destroy(gameObject());
}

void Master::GoToGameOnStore() {
    world().OpenURL(gameInfo.linkGooglePlay);
}

void Master::GoToDeveloperStore() {
    world().OpenURL(gameInfo.linkGooglePlayDeveloperStore);
}

void Master::UnloadUnusedAssets() {
    world().UnloadUnusedAssets();
}

bool Master::isInternetConnected() {
    const std::string address = *connectionProbeAddress;
    if (address.empty()) return false;
    auto request = world().Module<web::WebModule>().Send(web::WebRequest::Get(address));
    return request && (request->result == web::WebRequest::Result::InProgress || request->succeeded());
}

void Master::CheckShowRatingDialog(std::function<void()> /*actionAfterClose*/) {}

std::string Master::ConvertSecondsToMinutes(int seconds) {
    return Extension::ConvertSecondsToMinutes(seconds);
}

std::string Master::ConvertSecondsToHours(int seconds) {
    return Extension::ConvertSecondsToHours(seconds);
}

float Master::IncreaseValues(float val, int times, float increaseVal, bool isPercent) {
    return Extension::IncreaseValues(val, times, increaseVal, isPercent);
}

void Master::LookAt2D(engine::Transform* body, engine::Transform* target) {
    if (!body || !target) return;
    const engine::Vector3 difference = target->position() - body->position();
    const float angle = std::atan2(difference.y, difference.x) * 57.29578f;
    body->set_rotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

engine::Vector2 Master::GetMousePosition2D() {
    engine::World& world = engine::World::CurrentOrFail();
    const engine::Vector2 pointer = engine::Input::Of(world).mousePosition();
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return pointer;
    const engine::Vector3 point = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    return {point.x, point.y};
}
