/*
 * Checks how two sticks turn presses, moves, releases and gamepad values into named axis readings,
 * and which of these raise events. The tests feed the StickKit that belongs to the fixture's world
 * and read GetAxis straight afterwards, with no frame step between.
 */
#include "platform/sticks/StickKit.h"

#include <gtest/gtest.h>

#include "support/WorldTest.h"

namespace {

class StickKitTest : public testsupport::WorldTest {
protected:
    sticks::StickKit& kit() { return sticks::StickKit::Of(world()); }
};

TEST_F(StickKitTest, EachStickFeedsItsOwnTwoAxesClampedAndRestsAtZero) {
    EXPECT_EQ(kit().GetAxis("Horizontal_Movement"), 0.0f);
    // The vertical -2.0 reads back as -1.0 while 0.3 is unchanged, so each axis is clamped by
    // itself and the pair is not scaled together.
    kit().Press(sticks::Stick::Movement, 0.3f, -2.0f);
    kit().Press(sticks::Stick::Shoot, 0.9f, 0.6f);
    EXPECT_FLOAT_EQ(kit().GetAxis("Horizontal_Movement"), 0.3f);
    EXPECT_FLOAT_EQ(kit().GetAxis("Vertical_Movement"), -1.0f);
    EXPECT_FLOAT_EQ(kit().GetAxis("Horizontal_Shoot"), 0.9f);
    EXPECT_FLOAT_EQ(kit().GetAxis("Vertical_Shoot"), 0.6f);
    // A name that belongs to neither stick reads as zero.
    EXPECT_EQ(kit().GetAxis("Mouse X"), 0.0f);

    kit().Move(sticks::Stick::Movement, -0.5f, 0.5f);
    EXPECT_FLOAT_EQ(kit().GetAxis("Horizontal_Movement"), -0.5f);
    kit().Release(sticks::Stick::Movement);
    EXPECT_EQ(kit().GetAxis("Horizontal_Movement"), 0.0f);
    EXPECT_EQ(kit().GetAxis("Vertical_Movement"), 0.0f);
    EXPECT_FALSE(kit().IsHeld(sticks::Stick::Movement));
    EXPECT_TRUE(kit().IsHeld(sticks::Stick::Shoot));
}

TEST_F(StickKitTest, PressAndReleaseRunTheirStickEventsOnlyAndTheGamepadRunsNone) {
    int down = 0, up = 0, otherDown = 0;
    kit().pressed(sticks::Stick::Shoot).Add([&] { ++down; });
    kit().released(sticks::Stick::Shoot).Add([&] { ++up; });
    kit().pressed(sticks::Stick::Movement).Add([&] { ++otherDown; });

    kit().Press(sticks::Stick::Shoot, 1, 0);
    // Moving a held stick must not count as another press.
    kit().Move(sticks::Stick::Shoot, 0, 1);
    kit().Release(sticks::Stick::Shoot);
    // The gamepad value reaches the axis after the release, yet both counters stay at 1.
    kit().SetGamepad(sticks::Stick::Shoot, 0.7f, 0);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(otherDown, 0);
    EXPECT_FLOAT_EQ(kit().GetAxis("Horizontal_Shoot"), 0.7f);
}

TEST_F(StickKitTest, StickNamesParse) {
    sticks::Stick s{};
    EXPECT_TRUE(sticks::StickKit::Parse("Shoot", s));
    EXPECT_EQ(s, sticks::Stick::Shoot);
    EXPECT_TRUE(sticks::StickKit::Parse("Movement", s));
    EXPECT_EQ(s, sticks::Stick::Movement);
    EXPECT_FALSE(sticks::StickKit::Parse("Jump", s));
}

}  // namespace
