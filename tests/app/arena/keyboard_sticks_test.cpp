// The keyboard moving the touch sticks, down to what the fighter reads.
#include <gtest/gtest.h>

#include "app/arena/KeyboardSticks.h"
#include "combat/input/JoystickController.h"
#include "platform/sticks/StickKit.h"
#include "support/WorldTest.h"

namespace {

using arena::KeyboardSticks;
using sticks::Stick;

TEST(KeyboardSticksTest, EachKeyPushesItsStickAndOtherKeysNone) {
    struct Case {
        int key;
        Stick stick;
        float h, v;
    };
    const Case cases[] = {
        {'w', Stick::Movement, 0, 1},
        {'A', Stick::Movement, -1, 0},
        {'s', Stick::Movement, 0, -1},
        {'D', Stick::Movement, 1, 0},
        {KeyboardSticks::kArrowUp, Stick::Shoot, 0, 1},
        {KeyboardSticks::kArrowDown, Stick::Shoot, 0, -1},
        {KeyboardSticks::kArrowLeft, Stick::Shoot, -1, 0},
        {KeyboardSticks::kArrowRight, Stick::Shoot, 1, 0},
        {' ', Stick::Shoot, 0, 0},  // fire where the fighter faces
    };
    for (const Case& c : cases) {
        KeyboardSticks keys;
        EXPECT_TRUE(keys.Key(c.key, 10));
        Stick other = c.stick == Stick::Movement ? Stick::Shoot : Stick::Movement;
        EXPECT_TRUE(keys.Held(c.stick, 10)) << c.key;
        EXPECT_FALSE(keys.Held(other, 10)) << c.key;
        EXPECT_FLOAT_EQ(keys.Deflection(c.stick, 10).x, c.h) << c.key;
        EXPECT_FLOAT_EQ(keys.Deflection(c.stick, 10).y, c.v) << c.key;
    }
    KeyboardSticks keys;
    for (int key : {'x', '1', '\n'}) EXPECT_FALSE(keys.Key(key, 0)) << key;
    EXPECT_FALSE(keys.Held(Stick::Movement, 0));
    EXPECT_FALSE(keys.Held(Stick::Shoot, 0));
}

class KeyboardSticksWorldTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        joystick = world().CreateGameObject("JoystickController")->AddComponent<JoystickController>();
        joystick->AddAttackPointerDownEvent([this] { ++attackDowns; });
        joystick->AddAttackPointerUpEvent([this] { ++attackUps; });
        Step();
    }
    sticks::StickKit& kit() { return sticks::StickKit::Of(world()); }
    float Axis(const char* name) { return kit().GetAxis(name); }

    JoystickController* joystick = nullptr;
    int attackDowns = 0;
    int attackUps = 0;
    KeyboardSticks keys;
};

TEST_F(KeyboardSticksWorldTest, AKeyHoldsItsStickWhileItRepeatsAndTheFighterReadsATouch) {
    keys.Key('w', 0);
    keys.Apply(kit(), 0);
    EXPECT_TRUE(*JoystickController::isPressingMovement);
    EXPECT_EQ(*JoystickController::joystickDirection_Movement, engine::Vector3(0, 0, 1));

    // A second key adds to the first: a diagonal of full length, as a stick pushed to its rim.
    keys.Key('d', 0.4);
    keys.Apply(kit(), 0.4);
    EXPECT_NEAR(Axis("Horizontal_Movement"), 0.7071f, 1e-4f);
    EXPECT_NEAR(Axis("Vertical_Movement"), 0.7071f, 1e-4f);

    // W has not repeated for longer than the hold: only D pushes, and the fighter reads it next frame.
    keys.Apply(kit(), 0.4 + KeyboardSticks::kHoldSeconds - 0.01);
    keys.Apply(kit(), KeyboardSticks::kHoldSeconds + 0.01);
    EXPECT_FLOAT_EQ(Axis("Horizontal_Movement"), 1);
    EXPECT_FLOAT_EQ(Axis("Vertical_Movement"), 0);
    Step();
    EXPECT_EQ(*JoystickController::joystickDirection_Movement, engine::Vector3(1, 0, 0));

    // No key any more: the stick is let go.
    keys.Apply(kit(), 0.4 + KeyboardSticks::kHoldSeconds + 0.01);
    EXPECT_FALSE(kit().IsHeld(Stick::Movement));
    EXPECT_FALSE(*JoystickController::isPressingMovement);
}

TEST_F(KeyboardSticksWorldTest, TheFireKeyPressesAndReleasesTheShootStickOnceAcrossItsRepeats) {
    keys.Key(' ', 2);
    keys.Apply(kit(), 2);
    keys.Key(' ', 2.5);  // the terminal's repeat
    keys.Apply(kit(), 2.5);
    keys.Key(KeyboardSticks::kArrowLeft, 2.6);  // aim while firing
    keys.Apply(kit(), 2.6);
    EXPECT_EQ(attackDowns, 1);
    EXPECT_EQ(attackUps, 0);
    EXPECT_FLOAT_EQ(Axis("Horizontal_Shoot"), -1);
    EXPECT_TRUE(*JoystickController::isPressingAttack);

    keys.Apply(kit(), 2.6 + KeyboardSticks::kHoldSeconds + 0.01);
    EXPECT_EQ(attackDowns, 1);
    EXPECT_EQ(attackUps, 1);
    EXPECT_FALSE(*JoystickController::isPressingAttack);

    // A stick held by something else (a typed "stick" command) is not the keys' to let go.
    kit().Press(Stick::Shoot, 0, 1);
    keys.Apply(kit(), 10);
    EXPECT_TRUE(kit().IsHeld(Stick::Shoot));
    EXPECT_EQ(attackUps, 1);
}

}  // namespace
