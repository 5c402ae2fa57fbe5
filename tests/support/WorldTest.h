#pragma once

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace testsupport {

// A test with a fresh world that is current for the test's direct calls.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : scope_(tw_.world()) {}

    engine::World& world() { return tw_.world(); }
    engine::Console& log() { return tw_.log(); }
    void Step(int frames = 1, float dt = kFrameTime) { tw_.Step(frames, dt); }
    bool RunUntil(const std::function<bool()>& c, int budget = 3000, float dt = kFrameTime) {
        return tw_.RunUntil(c, budget, dt);
    }
    void RunFor(float seconds, float dt = kFrameTime) { tw_.RunFor(seconds, dt); }

    TestWorld tw_;

private:
    engine::WorldScope scope_;
};

}  // namespace testsupport
