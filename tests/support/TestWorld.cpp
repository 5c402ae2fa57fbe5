#include "support/TestWorld.h"

#include <cmath>

#include "shell/startup/Framework.h"

namespace testsupport {

namespace {
engine::WorldSettings Installed(engine::WorldSettings s) {
    // Runs while the constructor's argument is evaluated, so the framework is installed before the
    // world is built.
    InstallFramework();
    return s;
}
}  // namespace

TestWorld::TestWorld(engine::WorldSettings settings)
    : world_(std::make_unique<engine::World>(Installed(std::move(settings)))) {}

void TestWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_->Step(dt);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, int frameBudget, float dt) {
    for (int i = 0; i < frameBudget; ++i) {
        {
            // The scope makes this world current for the condition only and closes before the
            // step.
            engine::WorldScope scope(*world_);
            if (condition()) return true;
        }
        world_->Step(dt);
    }
    engine::WorldScope scope(*world_);
    // The last frame may have met the condition, so it is tested once more; a budget of 0 still
    // tests once.
    return condition();
}

void TestWorld::RunFor(float seconds, float dt) {
    // Rounds up: 0.25 s at 30 frames a second is 7.5, so 8 frames. The small subtraction keeps a
    // rounding error from turning 30 frames into 31.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    Step(frames, dt);
}

}  // namespace testsupport
