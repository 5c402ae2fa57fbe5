// The dynamic 2D body over Box2D: a torque in force mode acts for one fixed step, the template's inertia
// and angular drag set how it turns, it falls asleep and stops turning, and a pose set by code moves it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public testsupport::WorldTest {
protected:
    // Each call makes a new object, so bodies in one test share no state. The type is set by hand
    // because a body left as added does not react to torque, as the end of the last test shows.
    Rigidbody2D* Body(float inertia, float angularDrag) {
        GameObject* go = world().CreateGameObject("Wheel");
        auto* body = go->AddComponent<Rigidbody2D>();
        body->set_bodyType(RigidbodyType2D::Dynamic);
        body->inertia = inertia;
        body->angularDrag = angularDrag;
        return body;
    }
    float Degrees(Rigidbody2D* body) { return body->transform()->eulerAngles().z; }
    // One Step of this length stands for one fixed step; the expected speeds below are multiplied
    // by it.
    static constexpr float kStep = 0.02f;
};

TEST_F(Rigidbody2DTest, ATorqueInForceModeActsForOneFixedStep) {
    Rigidbody2D* body = Body(2, 0);
    body->AddTorque(100, ForceMode2D::Force);
    Step(1, kStep);
    const float once = body->angularVelocity();
    // Torque times step over inertia is 100 * 0.02 / 2 = 1 rad/s, read back in degrees as about
    // 57.3.
    EXPECT_NEAR(once, 100 * kStep / 2 * Mathf::Rad2Deg, 0.5f);
    Step(5, kStep);
    EXPECT_NEAR(body->angularVelocity(), once, 0.01f) << "no drag: it keeps turning, no more torque";
    EXPECT_GT(Degrees(body), 0);

    // An impulse changes the velocity at once by torque / inertia.
    Rigidbody2D* kicked = Body(2, 0);
    // No Step comes between the impulse and the reading: 1 / 2 = 0.5 rad/s, about 28.6 degrees per
    // second, must be there already.
    kicked->AddTorque(1, ForceMode2D::Impulse);
    EXPECT_NEAR(kicked->angularVelocity(), 0.5f * Mathf::Rad2Deg, 0.01f);
}

TEST_F(Rigidbody2DTest, InertiaAndAngularDragComeFromTheTemplate) {
    const struct { float inertia, drag; } cases[] = {{1, 0}, {4, 0}, {1, 2}};
    float velocity[3];
    for (int i = 0; i < 3; ++i) {
        Rigidbody2D* body = Body(cases[i].inertia, cases[i].drag);
        body->AddTorque(600);
        Step(25, kStep);
        velocity[i] = body->angularVelocity();
    }
    // Comparing a ratio keeps the check independent of the absolute speed the torque gives.
    EXPECT_NEAR(velocity[0] / velocity[1], 4, 0.05f) << "four times the inertia, a quarter of the spin";
    // 25 steps are half a second. A drag of 2 leaves about exp(-1), or 0.37, of the speed, well
    // under the 0.7 allowed.
    EXPECT_LT(velocity[2], velocity[0] * 0.7f) << "the drag slows it";
}

TEST_F(Rigidbody2DTest, ASlowBodyFallsAsleepAndItsRotationStopsChanging) {
    Rigidbody2D* body = Body(1, 0.8f);
    body->AddTorque(650);
    Step(10, kStep);
    EXPECT_FALSE(body->IsSleeping());
    bool slept = false;
    // The bound of 2000 steps, 40 seconds of simulation, makes a body that stays awake fail the
    // test instead of hanging it.
    for (int i = 0; i < 2000 && !slept; ++i) {
        Step(1, kStep);
        slept = body->IsSleeping();
    }
    ASSERT_TRUE(slept);
    // Compared exactly: sleep has to clear the remaining spin, not just leave it small, or the
    // rotation would creep on.
    EXPECT_EQ(body->angularVelocity(), 0);
    const Quaternion at = body->transform()->localRotation();
    Step(50, kStep);
    EXPECT_EQ(body->transform()->localRotation().z, at.z);
}

TEST_F(Rigidbody2DTest, APoseSetByCodeMovesTheBody) {
    Rigidbody2D* body = Body(1, 0);
    body->AddTorque(100);
    Step(3, kStep);
    body->transform()->set_localEulerAngles({0, 0, 0});
    body->transform()->set_position({3, 4, 0});
    const float spin = body->angularVelocity();
    Step(1, kStep);
    EXPECT_NEAR(Degrees(body), spin * kStep, 0.05f) << "it turns on from where the code put it";
    // Only torque was applied, so the position must stay as set. Free fall at 9.81 would move y by
    // about 0.004 in a single step, far over the tolerance, so this also shows that no gravity
    // pulls the body.
    EXPECT_NEAR(body->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(body->transform()->position().y, 4, 1e-4f);

    // A kinematic body is left to the code.
    GameObject* go = world().CreateGameObject("Kinematic");
    // The body type is left as the component was created, unlike in Body().
    auto* kinematic = go->AddComponent<Rigidbody2D>();
    kinematic->AddTorque(100);
    Step(5, kStep);
    EXPECT_EQ(kinematic->angularVelocity(), 0);
    EXPECT_EQ(go->transform()->eulerAngles().z, 0);
}

}  // namespace
