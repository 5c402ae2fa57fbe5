/*
 * Checks how on-screen sticks and a gamepad become the class-wide direction, rotation and pressed
 * values that other code reads. The kit plays the finger or the pad; the component publishes the
 * values and runs the registered down and up actions. In pointer mode a press publishes at once
 * and later movement is picked up by the frame step, while in gamepad mode the frame step does the
 * detecting.
 */
#include "combat/input/JoystickController.h"

#include <gtest/gtest.h>

#include "support/WorldTest.h"

namespace {

using sticks::Stick;

class JoystickControllerTest : public testsupport::WorldTest {
protected:
    // One frame runs before the tests use the kit, so the component has started by then.
    JoystickControllerTest() {
        joystick = world().CreateGameObject("JoystickController")->AddComponent<JoystickController>();
        Step();
    }
    sticks::StickKit& kit() { return sticks::StickKit::Of(world()); }
    JoystickController* joystick = nullptr;
};

TEST_F(JoystickControllerTest, PressPublishesDirectionRotationAndFlagAndRunsTheDownList) {
    std::vector<std::string> runs;
    joystick->AddAttackPointerDownEvent([&] { runs.push_back("StartAttack"); });
    joystick->AddAttackPointerUpEvent([&] { runs.push_back("EndAttack"); });

    // The stick's second axis becomes z, not y: (0, 1) is published as (0, 0, 1).
    kit().Press(Stick::Shoot, 0.0f, 1.0f);
    EXPECT_EQ(*JoystickController::joystickDirection_Shoot, engine::Vector3(0, 0, 1));
    EXPECT_LT(engine::Quaternion::Angle(JoystickController::targetRotation_Shoot,
                                        engine::Quaternion::LookRotation({0, 0, 1})),
              0.01f);
    EXPECT_TRUE(*JoystickController::isPressingAttack);
    EXPECT_FALSE(*JoystickController::isPressingMovement);
    EXPECT_EQ(runs, (std::vector<std::string>{"StartAttack"}));

    kit().Release(Stick::Shoot);
    EXPECT_FALSE(*JoystickController::isPressingAttack);
    // The published direction keeps its last value after the release.
    EXPECT_EQ(*JoystickController::joystickDirection_Shoot, engine::Vector3(0, 0, 1));
    EXPECT_EQ(runs, (std::vector<std::string>{"StartAttack", "EndAttack"}));
}

TEST_F(JoystickControllerTest, APressAtRestKeepsTheOldRotationButStillPressesAndRunsTheList) {
    int downs = 0;
    joystick->AddMovementPointerDownEvent([&] { ++downs; });
    // This first press gives the rotation a value of its own, so that keeping it can be told from
    // never having set it.
    kit().Press(Stick::Movement, 1, 0);
    kit().Release(Stick::Movement);
    engine::Quaternion before = JoystickController::targetRotation_Movement;

    // A zero direction has nothing to look along, so the old rotation stays while the direction
    // does become zero.
    kit().Press(Stick::Movement, 0, 0);
    EXPECT_EQ(*JoystickController::joystickDirection_Movement, engine::Vector3::zero());
    EXPECT_EQ(*JoystickController::targetRotation_Movement, before);
    EXPECT_TRUE(*JoystickController::isPressingMovement);
    EXPECT_EQ(downs, 2);
}

TEST_F(JoystickControllerTest, HeldStickIsReadEveryFrameAndAnActionRegisteredTwiceRunsTwice) {
    int ups = 0;
    joystick->AddMovementPointerUpEvent([&] { ++ups; });
    // Actions are appended without looking for duplicates, so whoever registers twice is called
    // twice.
    joystick->AddMovementPointerUpEvent([&] { ++ups; });
    kit().Press(Stick::Movement, 1, 0);
    kit().Move(Stick::Movement, 0, -1);
    // Moving a held stick publishes nothing by itself; the new axes are read in the next frame
    // step.
    EXPECT_EQ(*JoystickController::joystickDirection_Movement, engine::Vector3(1, 0, 0));
    Step();
    EXPECT_EQ(*JoystickController::joystickDirection_Movement, engine::Vector3(0, 0, -1));
    EXPECT_LT(engine::Quaternion::Angle(JoystickController::targetRotation_Movement,
                                        engine::Quaternion::LookRotation({0, 0, -1})),
              0.01f);
    kit().Release(Stick::Movement);
    EXPECT_EQ(ups, 2);
    Step();  // released: the frame step no longer reads the resting axes
    EXPECT_EQ(*JoystickController::joystickDirection_Movement, engine::Vector3(0, 0, -1));
}

TEST_F(JoystickControllerTest, GamepadRunsDownListsOncePerPushFromThePollAndNeverTheUpLists) {
    JoystickController::useGamePad = true;
    int downs = 0, ups = 0;
    joystick->AddAttackPointerDownEvent([&] { ++downs; });
    joystick->AddAttackPointerUpEvent([&] { ++ups; });

    kit().SetGamepad(Stick::Shoot, 0.8f, 0);
    Step(3);
    // Three frames with the stick held count as a single push.
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(*JoystickController::isPressingAttack);
    // Published at its real length of 0.8, not normalized to 1.
    EXPECT_EQ(*JoystickController::joystickDirection_Shoot, engine::Vector3(0.8f, 0, 0));
    kit().SetGamepad(Stick::Shoot, 0, 0);
    // The poll has to see the stick at rest once before a further push can run the down list
    // again.
    Step();
    EXPECT_FALSE(*JoystickController::isPressingAttack);
    kit().SetGamepad(Stick::Shoot, 0, 0.6f);
    Step();
    EXPECT_EQ(downs, 2);

    // The pointer handlers only set and clear the flags in this mode.
    kit().Press(Stick::Shoot, 0, 1);
    kit().Release(Stick::Shoot);
    EXPECT_EQ(downs, 2);
    // Two pushes, one return to rest and a pointer release have passed by now, and none of them
    // ran the up list.
    EXPECT_EQ(ups, 0);
    EXPECT_FALSE(*JoystickController::isPressingAttack);
}

TEST_F(JoystickControllerTest, ClassWideValuesOutliveTheSceneAndADestroyedStickComponentHearsNothing) {
    int downs = 0;
    joystick->AddAttackPointerDownEvent([&] { ++downs; });
    kit().Press(Stick::Shoot, 1, 0);
    // The release and press that follow reach no component, so neither the flag nor the direction
    // changes and the count stays at 1.
    world().Destroy(joystick->gameObject());
    Step();
    kit().Release(Stick::Shoot);
    kit().Press(Stick::Shoot, 0, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(*JoystickController::isPressingAttack);  // kept from the first press
    EXPECT_EQ(*JoystickController::joystickDirection_Shoot, engine::Vector3(1, 0, 0));
}

}  // namespace
