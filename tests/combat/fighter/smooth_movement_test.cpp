/*
 * Checks that a networked object's owner sends its pose and that copies ease toward the pose they
 * receive. The first fixture works without a network: it makes an object as owner or copy and
 * hands streams straight to the view's serialize callback. The second runs two devices in a room,
 * where the pose travels from the owner's world to the viewer's through the service. Together they
 * cover the easing per frame, the shorter turn, refused or malformed poses and late messages.
 */
#include "combat/fighter/SmoothMovement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "match/TwoDevicesInARoom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/WorldTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

bool LoggedPart(engine::World& w, const std::string& part) {
    return w.console().Contains(part);
}

// One networked object with the smoothing, as its owner or as a copy of another player's.
class SmoothMovementTest : public testsupport::WorldTest {
protected:
    // The view is added and numbered before SmoothMovement joins the object. The numbers matter to
    // the tests: 1001 marks the owner's view and 2001 the copy's, and the log messages are matched
    // by them.
    SmoothMovement* Make(bool copy, Vector3 at = {}) {
        engine::GameObject* go = world().CreateGameObject("Fighter");
        go->transform()->set_position(at);
        auto* view = go->AddComponent<rt::View>();
        view->AssignNetworked(copy ? 2001 : 1001, copy ? 2 : 0, {});
        return go->AddComponent<SmoothMovement>();
    }
    // One callback serves both directions; the stream's mode decides whether it reads or writes.
    // The values are moved into the stream, in the order position, rotation.
    static void Receive(SmoothMovement* s, rt::Args values) {
        rt::Stream stream = rt::Stream::Reading(std::move(values));
        s->realtimeView->onSerialize(stream);
    }
};

TEST_F(SmoothMovementTest, TheOwnerWritesPositionThenRotation) {
    SmoothMovement* s = Make(false, {1, 2, 3});
    s->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    rt::Stream stream = rt::Stream::Writing();
    s->realtimeView->onSerialize(stream);
    // An assertion and not an expectation, because the next lines index both values.
    ASSERT_EQ(stream.values().size(), 2u);
    EXPECT_EQ(*stream.values()[0].Get<Vector3>(), Vector3(1, 2, 3));
    EXPECT_LT(Quaternion::Angle(*stream.values()[1].Get<Quaternion>(), Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST_F(SmoothMovementTest, ACopyCoversFiveTimesTheFrameTimeOfTheWayAndLandsOnLongFrames) {
    // The share covered is 5 x frame time, held at 1. A frame of 1/30 covers 1/6 and leaves 5/6,
    // 0.1 covers half, 0.2 lands exactly, and 0.25 would give 1.25 but must not overshoot.
    struct Case {
        float frame;
        float remaining;  // share of the way left after one frame
    } cases[] = {{1.0f / 30, 5.0f / 6}, {0.1f, 0.5f}, {0.2f, 0}, {0.25f, 0}, {1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // A new object for each case, so the way always starts at the origin with no turn.
        SmoothMovement* s = Make(true);
        Step();  // started
        const Quaternion target = Quaternion::Euler(0, 120, 0);
        Receive(s, {Vector3(12, 0, -6), target});
        Step(1, c.frame);
        Vector3 p = s->transform()->position();
        // For the 1/30 frame this expects x = 12 x 1/6 = 2 and z = -1.
        EXPECT_NEAR(p.x, 12 * (1 - c.remaining), 1e-4f);
        EXPECT_NEAR(p.z, -6 * (1 - c.remaining), 1e-4f);
        if (c.remaining == 0)
            EXPECT_LT(Quaternion::Angle(s->transform()->rotation(), target), 0.01f);
        else
            EXPECT_GT(Quaternion::Angle(s->transform()->rotation(), target), 1.0f);
        world().Destroy(s->gameObject());
        Step();
    }
}

TEST_F(SmoothMovementTest, ACopyConvergesOnTheStreamedPoseAlongTheShorterArc) {
    SmoothMovement* s = Make(true, {0, 0, 0});
    // The same turn written with the opposite sign eases the short way, not around the long one.
    Quaternion target = Quaternion::Euler(0, 30, 0);
    // A quaternion and its negation are the same rotation, but blending toward the negated one
    // without a sign check would go 330 degrees round.
    Receive(s, {Vector3(3, 0, 4), Quaternion{-target.x, -target.y, -target.z, -target.w}});
    Step();
    const float firstAngle = Quaternion::Angle(s->transform()->rotation(), target);
    // The long way would first widen the angle beyond the 30 degrees at the start, so one frame is
    // enough to tell the two apart.
    EXPECT_LT(firstAngle, 30.0f);
    // At 30 frames a second, 3 seconds leave (5/6)^90 of the way, far below the tolerances.
    RunFor(3.0f);
    EXPECT_LT(Vector3::Distance(s->transform()->position(), {3, 0, 4}), 1e-3f);
    EXPECT_LT(Quaternion::Angle(s->transform()->rotation(), target), 0.1f);
}

TEST_F(SmoothMovementTest, TheOwnerIsNeverMovedAndACopyWaitsForItsFirstPose) {
    SmoothMovement* owner = Make(false, {5, 0, 5});
    SmoothMovement* copy = Make(true, {-5, 0, 2});
    // The streamed origin differs from the owner's place, so obeying it would show as a move.
    Receive(owner, {Vector3(0, 0, 0), Quaternion::identity()});
    RunFor(1.0f);
    EXPECT_EQ(owner->transform()->position(), Vector3(5, 0, 5));
    // Until a pose has come the copy must stay where it was made, and not ease toward whatever its
    // target fields hold at the start.
    EXPECT_FALSE(copy->hasStreamedPose());
    EXPECT_EQ(copy->transform()->position(), Vector3(-5, 0, 2));
    EXPECT_TRUE(LoggedPart(world(), "the pose stream of view 1001 reached its owner"));
}

TEST_F(SmoothMovementTest, ACutOrMalformedPoseIsLoggedAndTheCopyKeepsItsLastPose) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: nothing, a position alone, the two swapped, text in place of the position, then a
    // NaN in each part. In the last case the position itself is fine, so the test also shows that
    // a pose is taken whole or not at all.
    struct Case {
        rt::Args values;
        std::string logged;
    } cases[] = {
        {{}, "holds no position and rotation"},
        {{Vector3(9, 9, 9)}, "holds no position and rotation"},
        {{Quaternion::identity(), Vector3(9, 9, 9)}, "holds no position and rotation"},
        {{rt::Value("9,9,9"), Quaternion::identity()}, "holds no position and rotation"},
        {{Vector3(nan, 0, 0), Quaternion::identity()}, "holds a value that is not a finite number"},
        {{Vector3(1, 0, 0), Quaternion{0, nan, 0, 1}}, "holds a value that is not a finite number"},
    };
    SmoothMovement* s = Make(true);
    // A good pose comes first, to give the copy something to keep.
    Receive(s, {Vector3(2, 0, 0), Quaternion::identity()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Several cases log the same text; without clearing, an earlier message would satisfy the
        // check for a later case.
        log().Clear();
        Receive(s, c.values);
        EXPECT_TRUE(LoggedPart(world(), "the pose stream of view 2001 " + c.logged));
        EXPECT_EQ(s->correctPlayerPos, Vector3(2, 0, 0));
    }
    RunFor(3.0f);
    EXPECT_LT(Vector3::Distance(s->transform()->position(), {2, 0, 0}), 1e-3f);
}

// Over the in-process service: the master's device owns the object and streams, the other's copy follows.
class SmoothMovementOverServiceTest : public TwoDevicesInARoom {
protected:
    // Names the base class's devices by their part in these tests: the master creates the object
    // and so owns it.
    Device& owner = master;
    Device& viewer = other;

    void SetUp() override {
        // Both devices need the template before anything is instantiated, since the viewer builds
        // its copy in its own world.
        for (Device* d : {&owner, &viewer})
            d->tw->resources().RegisterTemplate("SmoothFighter", [](engine::World& w) {
                engine::GameObject* f = w.CreateGameObject("SmoothFighter");
                f->AddComponent<rt::View>();
                f->AddComponent<SmoothMovement>();
                return f;
            });
        MeetInARoom();
        // A fatal assertion inside MeetInARoom only returns from that function, so the setup has
        // to check for it and stop too.
        ASSERT_FALSE(HasFatalFailure());
        mine = owner.Do([&] {
            return owner.client->Instantiate("SmoothFighter", {0, 0, 0}, Quaternion::identity(), 0, {});
        });
        ASSERT_TRUE(mine);
        // Waits for the copy to arrive, because CopyPosition dereferences it without a check.
        ASSERT_TRUE(net.RunUntil([&] { return Copy() != nullptr; }));
    }

    // Finds the copy by its component type, which works as long as the viewer's world holds a
    // single SmoothMovement. Null until the copy exists.
    engine::GameObject* Copy() {
        return viewer.Do([&]() -> engine::GameObject* {
            auto* s = viewer.tw->FindObjectOfType<SmoothMovement>();
            return s ? s->gameObject() : nullptr;
        });
    }
    Vector3 CopyPosition() {
        return viewer.Do([&] { return Copy()->transform()->position(); });
    }
    void MoveMine(Vector3 to, float yaw) {
        owner.Do([&] {
            mine->transform()->set_position(to);
            mine->transform()->set_rotation(Quaternion::Euler(0, yaw, 0));
        });
    }

    engine::GameObject* mine = nullptr;
};

TEST_F(SmoothMovementOverServiceTest, TheCopyFollowsTheOwnersPoseAndTheOwnerStaysWhereItIsPut) {
    MoveMine({10, 0, -4}, 90);
    ASSERT_TRUE(net.RunUntil([&] { return Vector3::Distance(CopyPosition(), {10, 0, -4}) < 0.01f; }, 300));
    viewer.Do([&] {
        EXPECT_LT(Quaternion::Angle(Copy()->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.5f);
    });
    // Exact equality: the owner's pose is what it was set to, with no easing on its side.
    owner.Do([&] { EXPECT_EQ(mine->transform()->position(), Vector3(10, 0, -4)); });
}

TEST_F(SmoothMovementOverServiceTest, LateStreamMessagesStillBringTheCopyThere) {
    // Set before the move, so that the first stream messages carrying the new pose are the ones
    // held back.
    owner.client->SetFault("Stream", rt::Client::Fault::Delay(0.5f).Times(3));
    MoveMine({-8, 0, 8}, 180);
    net.Step(10);
    EXPECT_EQ(CopyPosition(), Vector3(0, 0, 0));  // nothing came yet
    ASSERT_TRUE(net.RunUntil([&] { return Vector3::Distance(CopyPosition(), {-8, 0, 8}) < 0.01f; }, 300));
}

}  // namespace
