#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Client.h"
#include "platform/backend/Service.h"
#include "support/RecordingTransport.h"
#include "support/ServiceTest.h"
#include "support/TestWorld.h"

namespace testsupport {

// A test with a world (a device) whose backend client talks to an in-memory service seeded with the sample
// title data (data/title-data). The service's clock reads `now`, which the test may move. The world is
// current for the test's direct calls; more devices can share the service (NewDevice).
class BackendFixture : public ServiceTest {
protected:
    explicit BackendFixture(engine::WorldSettings device = {}, backend::Settings settings = SampleSettings());

public:
    // ":memory:", seeded from the shipped title data.
    static backend::Settings SampleSettings();

protected:
    engine::World& world() { return tw_.world(); }
    engine::Console& log() { return tw_.log(); }
    void Step(int frames = 1, float dt = kFrameTime) { tw_.Step(frames, dt); }
    bool RunUntil(const std::function<bool()>& c, int budget = 3000, float dt = kFrameTime) {
        return tw_.RunUntil(c, budget, dt);
    }
    void RunFor(float seconds, float dt = kFrameTime) { tw_.RunFor(seconds, dt); }

    backend::Client& client() { return *backend::Client::Of(world()); }
    // Requests that reached the service, from every device, in order.
    const std::vector<backend::Request>& requests() const { return recorder_.requests; }
    RecordingTransport& transport() { return recorder_; }
    size_t RequestCount(const std::string& kind) const;
    // The body of the last request of that kind that reached the service; null when none did.
    nlohmann::json LastBody(const std::string& kind) const;

    // Logs in as a guest through BackendManager; with `load`, all title and player data are fetched too.
    // False when that does not finish within the frame budget.
    bool LoginAsGuest(bool load = true, int budget = 300);

    // Another device on the same service, with its own client.
    std::unique_ptr<TestWorld> NewDevice(engine::WorldSettings device = {});

private:
    RecordingTransport recorder_;
    // The service (in the base) outlives the world.
    TestWorld tw_;
    engine::WorldScope scope_;
};

}  // namespace testsupport
