// The character controller: a capsule moved by an offset that slides along what it meets.
#include "platform/engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Moves a capsule controller through small scenes of boxes and checks where it ends and which
// sides it reports touching. SetUp puts the controller at the origin on a wide floor, and each
// test adds its own obstacles with Box, which takes a centre and full edge lengths. Tests then set
// a start position, call Move and read the result at once, with no world step between.
class CharacterControllerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        testsupport::WorldTest::SetUp();
        GameObject* go = world().CreateGameObject("Fighter");
        controller = go->AddComponent<CharacterController>();
        // Standing on y = 0: the capsule spans 0..2.
        Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    }
    BoxCollider* Box(const std::string& name, Vector3 center, Vector3 size, bool trigger = false) {
        GameObject* go = world().CreateGameObject(name);
        go->transform()->set_position(center);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        box->set_isTrigger(trigger);
        return box;
    }
    Vector3 Position() const { return controller->transform()->position(); }
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, MovesFreelyAndSlidesAlongAWall) {
    struct Case {
        const char* what;
        Vector3 motion;
        Vector3 expected;
        uint8_t flags;
    };
    // A wall whose face is the plane x = 2.
    Box("Wall", {3, 1, 0}, {2, 4, 40});
    // The capsule's centre stops one radius, 0.5, short of the wall's face at x = 2, so at 1.5.
    const float stop = 2 - 0.5f;
    const Case cases[] = {
        {"free along the ground", {0, 0, 3}, {0, 0, 3}, CharacterController::None},
        {"into the wall head-on stops touching it", {5, 0, 0}, {stop, 0, 0}, CharacterController::Sides},
        {"diagonally into the wall keeps the part along it",
         {4, 0, 4},
         {stop, 0, 4},
         CharacterController::Sides},
        {"down into the ground stays on it", {0, -3, 0}, {0, 0, 0}, CharacterController::Below},
    };
    for (const Case& c : cases) {
        // The cases share one controller, so each starts again from the same place, a hair above
        // the floor.
        controller->transform()->set_position({0, 0.0001f, 0});
        uint8_t flags = controller->Move(c.motion);
        Vector3 p = Position();
        EXPECT_NEAR(p.x, c.expected.x, 0.01f) << c.what;
        // Height gets a looser tolerance than x and z, leaving room for a small gap above the
        // floor.
        EXPECT_NEAR(p.y, c.expected.y, 0.1f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 0.01f) << c.what;
        EXPECT_EQ(flags, c.flags) << c.what;
        EXPECT_EQ(controller->collisionFlags(), c.flags) << c.what;
    }
}

TEST_F(CharacterControllerTest, TriggersItsOwnChildrenAndMaskedLayersNeverStopIt) {
    Box("Trigger", {2, 1, 0}, {1, 4, 4}, true);
    GameObject* child = world().CreateGameObject("Weapon", controller->gameObject());
    // The child's box spans x 0.5 to 1.5, right against the capsule's side and in the path of the
    // move.
    child->transform()->set_localPosition({1, 1, 0});
    child->AddComponent<BoxCollider>()->set_size({1, 1, 1});
    BoxCollider* masked = Box("OtherLayer", {4, 1, 0}, {1, 4, 4});
    masked->gameObject()->set_layer(9);
    // Clears only bit 9, so the floor's layer still counts as solid.
    controller->set_collisionMask(~(1 << 9));
    controller->transform()->set_position({0, 0.0001f, 0});
    EXPECT_EQ(controller->Move({6, 0, 0}), CharacterController::None);
    // The full 6 units take it past the trigger at 1.5 to 2.5 and the masked box at 3.5 to 4.5.
    EXPECT_NEAR(Position().x, 6, 0.001f);
}

TEST_F(CharacterControllerTest, SwitchedOffItNeitherMovesNorIsSeen) {
    controller->transform()->set_position({0, 0.0001f, 0});
    Ray down{{0, 5, 0}, {0, -1, 0}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Of(world()).Raycast(down, hit));
    // The capsule's top at y = 2 is met before the floor at 0. Once the controller is disabled,
    // the same ray reaches the floor.
    EXPECT_EQ(hit.gameObject, controller->gameObject());

    controller->set_enabled(false);
    EXPECT_EQ(controller->Move({3, 0, 0}), CharacterController::None);
    EXPECT_NEAR(Position().x, 0, 1e-6f);
    ASSERT_TRUE(Physics::Of(world()).Raycast(down, hit));
    EXPECT_EQ(hit.gameObject->name(), "Ground");

    controller->set_enabled(true);
    controller->Move({3, 0, 0});
    EXPECT_NEAR(Position().x, 3, 1e-4f);
}

TEST_F(CharacterControllerTest, WalksOutOfWhatItStartsIn) {
    // The crate spans x -0.2 to 0.8 and the capsule -0.5 to 0.5, so they overlap before the move.
    // That overlap must not hold back a move leading out of it.
    Box("Crate", {0.3f, 1, 0}, {1, 1, 1});
    controller->transform()->set_position({0, 0.0001f, 0});
    controller->Move({-4, 0, 0});
    EXPECT_NEAR(Position().x, -4, 1e-4f);
}

}  // namespace
