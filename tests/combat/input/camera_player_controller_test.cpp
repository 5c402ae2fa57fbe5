/*
 * Checks that the camera rig of a loaded map waits at its scene position until it is given a
 * character, then copies that character's position each frame. A helper component moves the
 * fighter in its own late step, which shows whether the rig follows before or after such moves.
 */
#include "combat/input/CameraPlayerController.h"

#include <gtest/gtest.h>

#include "match/controller/MapScenes.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;

// Moves its object in its own late step, as a fighter may.
class LateMover : public engine::Component {
    ENGINE_CLASS(LateMover, engine::Component)
    Vector3 step{1, 0, 0};

protected:
    void LateUpdate() override { transform()->set_position(transform()->position() + step); }
};

class CameraPlayerControllerTest : public testsupport::WorldTest {
protected:
    // Fatal assertions can't be used in a constructor, so the tests check the rig for null
    // themselves.
    CameraPlayerControllerTest() {
        MapScenes::Register(world().resources());
        world().LoadScene("Map_Training");
        Step();
        rig = world().FindObjectOfType<CameraPlayerController>();
    }
    CameraPlayerController* rig = nullptr;
};

TEST_F(CameraPlayerControllerTest, TheMapRigCarriesAShakeNodeAndTheMainCameraAndWaitsWhereTheSceneSetIt) {
    ASSERT_TRUE(rig);
    ASSERT_TRUE(rig->camera);
    EXPECT_EQ(engine::Camera::main(), rig->camera.get());
    // Two levels up: the camera sits under the shake node, which sits under the rig.
    EXPECT_EQ(rig->camera->transform()->parent()->parent(), rig->transform());
    Vector3 start = rig->transform()->position();
    EXPECT_EQ(start, world().Find("CenterPoint")->transform()->position());
    Step(5);
    EXPECT_EQ(rig->transform()->position(), start);
}

TEST_F(CameraPlayerControllerTest,
       FollowsExactlyAfterTheFightersOwnLateStepJumpsOnRespawnAndStopsWhenItIsGone) {
    ASSERT_TRUE(rig);
    engine::GameObject* fighter = world().CreateGameObject("Fighter");
    fighter->transform()->set_position({3, 0, 4});
    fighter->AddComponent<LateMover>();
    engine::Quaternion turn = rig->transform()->rotation();
    rig->character = fighter;
    Step();
    // The fighter goes from x = 3 to 4 in its late step; a rig that followed earlier would stand
    // at 3.
    EXPECT_EQ(rig->transform()->position(), Vector3(4, 0, 4));
    EXPECT_EQ(rig->transform()->rotation(), turn);

    fighter->transform()->set_position({-15, 0, 12});  // respawned elsewhere
    Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(-14, 0, 12));

    // A shake moves only the child node.
    engine::Transform* shake = rig->transform()->GetChild(0);
    shake->set_localPosition({0.3f, -0.2f, 0});
    Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(-13, 0, 12));

    world().Destroy(fighter);  // takes effect at the end of this frame, after one more follow
    Step(3);
    // One last follow takes x from -13 to -12; the two remaining frames change nothing.
    EXPECT_EQ(rig->transform()->position(), Vector3(-12, 0, 12));
}

}  // namespace
