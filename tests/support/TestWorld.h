#pragma once

#include <functional>
#include <memory>

#include "platform/engine/World.h"

namespace testsupport {

inline constexpr float kFrameTime = 1.0f / 30.0f;

// A fresh world with a temporary data folder, stepped with a fixed frame time.
class TestWorld {
public:
    explicit TestWorld(engine::WorldSettings settings = {});

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }
    engine::Console& log() { return world_->console(); }

    void Step(int frames = 1, float dt = kFrameTime);
    // Steps until the condition holds (tested before each frame); false when the budget runs out first.
    bool RunUntil(const std::function<bool()>& condition, int frameBudget = 3000, float dt = kFrameTime);
    // Steps frames covering at least this much real time.
    void RunFor(float seconds, float dt = kFrameTime);

private:
    std::unique_ptr<engine::World> world_;
};

}  // namespace testsupport
