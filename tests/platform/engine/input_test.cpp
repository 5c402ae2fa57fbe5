// The pointer: queued presses, moves and releases, one transition per frame.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "support/WorldTest.h"

using engine::Input;
using engine::Vector2;

namespace {

class InputTest : public testsupport::WorldTest {
protected:
    Input& in() { return Input::Of(world()); }
    struct Frame {
        bool down, held, up;
        int touches;
        Vector2 pos;
    };
    Frame Read() {
        return {in().GetMouseButtonDown(0), in().GetMouseButton(0), in().GetMouseButtonUp(0),
                in().touchCount(), in().mousePosition()};
    }
};

TEST_F(InputTest, PressAndReleaseQueuedTogetherTakeTwoFrames) {
    in().Press({10, 20});
    in().Release();
    Frame f = Read();  // nothing before the next frame
    EXPECT_FALSE(f.down || f.held || f.up);
    EXPECT_EQ(f.touches, 0);

    Step();
    f = Read();
    EXPECT_TRUE(f.down);
    EXPECT_TRUE(f.held);
    EXPECT_FALSE(f.up);
    EXPECT_EQ(f.touches, 1);
    EXPECT_EQ(f.pos, Vector2(10, 20));

    Step();
    f = Read();
    EXPECT_FALSE(f.down);
    EXPECT_FALSE(f.held);
    EXPECT_TRUE(f.up);
    EXPECT_EQ(f.touches, 1);  // the lifted finger still counts in its last frame

    Step();
    f = Read();
    EXPECT_FALSE(f.down || f.held || f.up);
    EXPECT_EQ(f.touches, 0);
    EXPECT_EQ(in().pendingCount(), 0u);
}

TEST_F(InputTest, DownLastsOneFrameAndMovesFollowTheHeldFinger) {
    in().Press({0, 0});
    Step();
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    EXPECT_FALSE(in().GetMouseButtonDown(1));
    in().Move({5, 0});
    in().Move({250, 100});  // moves of one frame merge
    Step();
    EXPECT_FALSE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    EXPECT_EQ(in().mousePosition(), Vector2(250, 100));
    Step(3);
    EXPECT_TRUE(in().GetMouseButton(0));
    in().Release();
    Step();
    EXPECT_TRUE(in().GetMouseButtonUp(0));
    EXPECT_EQ(in().mousePosition(), Vector2(250, 100));
}

TEST_F(InputTest, StateOfAFrameIsTheSameWhoeverReadsFirstAndWhenever) {
    in().Press({1, 1});
    in().Release();
    in().Press({2, 2});
    // Nobody reads for three frames: each frame still took one step, so the second press is down now.
    Step(3);
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    EXPECT_EQ(in().mousePosition(), Vector2(2, 2));
    // A press queued in the middle of a frame does not change that frame.
    in().Release();
    EXPECT_TRUE(in().GetMouseButton(0));

    // The release took the next frame; two frames on it is over, read then or not.
    Step(3);
    EXPECT_FALSE(in().GetMouseButtonUp(0));
    EXPECT_FALSE(in().GetMouseButton(0));
    in().Press({5, 5});
    Step(2);
    EXPECT_FALSE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
}

TEST_F(InputTest, ReleaseWithoutPressAndSecondPressWhileHeldChangeNoButtonState) {
    in().Release();
    Step();
    EXPECT_FALSE(in().GetMouseButtonUp(0));
    in().Press({3, 3});
    in().Press({4, 4});
    Step();
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    Step();
    EXPECT_FALSE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    EXPECT_EQ(in().mousePosition(), Vector2(4, 4));
}

}  // namespace
