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
#include "support/TestWorld.h"

namespace testsupport {

// A test with a world (a device) whose backend client talks to an in-memory service seeded with the sample
// title data (data/title-data). The service's clock reads `now`, which the test may move. The world is
// current for the test's direct calls; more devices can share the service (NewDevice).
class BackendFixture : public ::testing::Test {
protected:
    // Forwards to the service and keeps every request that reached it. An interceptor may answer a request
    // in the service's place.
    class Recorder : public backend::Transport {
    public:
        explicit Recorder(BackendFixture& fixture) : fixture_(fixture) {}
        backend::Answer Call(const backend::Request& request) override;
        std::vector<backend::Request> requests;
        std::function<std::optional<backend::Answer>(const backend::Request&)> intercept;

    private:
        BackendFixture& fixture_;
    };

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

    backend::Service& service() { return *service_; }
    backend::Client& client() { return *backend::Client::Of(world()); }
    // Requests that reached the service, from every device, in order.
    const std::vector<backend::Request>& requests() const { return recorder_.requests; }
    Recorder& transport() { return recorder_; }
    size_t RequestCount(const std::string& kind) const;
    // The body of the last request of that kind that reached the service; null when none did.
    nlohmann::json LastBody(const std::string& kind) const;

    // Logs in as a guest through BackendManager; with `load`, all title and player data are fetched too.
    // False when that does not finish within the frame budget.
    bool LoginAsGuest(bool load = true, int budget = 300);

    // Another device on the same service, with its own client.
    std::unique_ptr<TestWorld> NewDevice(engine::WorldSettings device = {});

    // 2026-12-29T04:06:47Z until the test moves it.
    std::chrono::system_clock::time_point now{std::chrono::seconds(1798517207)};

private:
    std::unique_ptr<backend::Service> service_;
    Recorder recorder_;
    // Declared after the service, so the world goes first.
    TestWorld tw_;
    engine::WorldScope scope_;
};

}  // namespace testsupport
