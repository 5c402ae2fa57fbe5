// Colliders and ray casts, 3D and 2D: shapes from the transform, filters and the order of hits.
#include "platform/engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class PhysicsTest : public testsupport::WorldTest {
protected:
    template <class C>
    C* At(const std::string& name, Vector3 pos) {
        GameObject* go = world().CreateGameObject(name);
        go->transform()->set_position(pos);
        return go->AddComponent<C>();
    }
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.gameObject->name());
        return out;
    }
    std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.gameObject->name());
        return out;
    }
    Physics& physics() { return Physics::Of(world()); }
    Physics2D& physics2D() { return Physics2D::Of(world()); }
};

TEST_F(PhysicsTest, ShapesFollowTheTransform) {
    struct Case {
        const char* what;
        std::function<void()> make;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    auto reset = [&] {
        for (Collider* c : physics().ActiveColliders()) c->gameObject()->SetActive(false);
    };
    std::vector<Case> cases = {
        {"unit box",
         [&] {
             At<BoxCollider>("x", {0, 0, 5});
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         4.5f,
         {0, 0, -1}},
        {"scaled box with a centre",
         [&] {
             auto* b = At<BoxCollider>("x", {0, 0, 5});
             b->set_center({0, 0, 1});
             b->transform()->set_localScale({1, 1, 2});
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         6.0f,
         {0, 0, -1}},
        {"box turned 45 degrees",
         [&] {
             auto* b = At<BoxCollider>("x", {5, 0, 0});
             b->transform()->set_eulerAngles({0, 45, 0});
         },
         Ray({0, 0, 0.2f}, {1, 0, 0}),
         5 - std::sqrt(0.5f) + 0.2f,
         {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
        {"sphere grows with the largest scale",
         [&] {
             auto* s = At<SphereCollider>("x", {0, 10, 0});
             s->transform()->set_localScale({1, 4, 2});
         },
         Ray({0, 0, 0}, {0, 1, 0}),
         8.0f,
         {0, -1, 0}},
        {"capsule side",
         [&] {
             At<CapsuleCollider>("x", {3, 0, 0});
         },
         Ray({0, 0.5f, 0}, {1, 0, 0}),
         2.5f,
         {-1, 0, 0}},
        {"capsule cap",
         [&] {
             At<CapsuleCollider>("x", {0, 5, 0});
         },
         Ray({0, 0, 0}, {0, 1, 0}),
         4.0f,
         {0, -1, 0}},
        {"capsule along z",
         [&] {
             At<CapsuleCollider>("x", {0, 0, 5})->set_direction(2);
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         4.0f,
         {0, 0, -1}},
    };
    for (auto& c : cases) {
        reset();
        c.make();
        auto hits = physics().RaycastAll(c.ray);
        ASSERT_EQ(hits.size(), 1u) << c.what;
        EXPECT_NEAR(hits[0].distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-3f) << c.what;
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-3f) << c.what;
        EXPECT_NEAR(hits[0].normal.z, c.normal.z, 1e-3f) << c.what;
        Vector3 p = c.ray.GetPoint(c.distance);
        EXPECT_NEAR((hits[0].point - p).magnitude(), 0, 1e-3f) << c.what;
        EXPECT_TRUE(physics().RaycastAll(c.ray, c.distance - 0.01f).empty()) << c.what;
    }
}

TEST_F(PhysicsTest, RaycastAllOrdersByDistanceThenNewestFirst) {
    At<BoxCollider>("far", {0, 0, 20});
    At<SphereCollider>("near", {0, 0, 5});
    At<BoxCollider>("tieOld", {0, 0, 10});
    At<BoxCollider>("tieNew", {0, 0, 10});
    Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Names(physics().RaycastAll(ray)),
              (std::vector<std::string>{"near", "tieNew", "tieOld", "far"}));
    RaycastHit first;
    ASSERT_TRUE(physics().Raycast(ray, first));
    EXPECT_EQ(first.gameObject->name(), "near");
    EXPECT_EQ(Names(physics().RaycastAll(ray, 15)), (std::vector<std::string>{"near", "tieNew", "tieOld"}));
}

TEST_F(PhysicsTest, FiltersTriggersAndStartInside) {
    auto* trigger = At<BoxCollider>("trigger", {0, 0, 5});
    trigger->set_isTrigger(true);
    auto* off = At<BoxCollider>("disabled", {0, 0, 6});
    off->set_enabled(false);
    auto* hidden = At<BoxCollider>("inactive", {0, 0, 7});
    hidden->gameObject()->SetActive(false);
    auto* ignored = At<BoxCollider>("ignoreRaycast", {0, 0, 8});
    ignored->gameObject()->set_layer(2);
    auto* layered = At<BoxCollider>("layer9", {0, 0, 9});
    layered->gameObject()->set_layer(9);
    At<SphereCollider>("around", {0, 0, 0})->set_radius(2);  // contains the start point

    Ray ray({0, 0, 0}, {0, 0, 1});
    auto hits = physics().RaycastAll(ray);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"trigger", "layer9"}));
    EXPECT_TRUE(hits[0].isTrigger);
    EXPECT_FALSE(hits[1].isTrigger);
    EXPECT_EQ(Names(physics().RaycastAll(ray, Physics::kInfinity, 1 << 9)),
              std::vector<std::string>{"layer9"});
    EXPECT_EQ(Names(physics().RaycastAll(ray, Physics::kInfinity, Physics::kAllLayers)),
              (std::vector<std::string>{"trigger", "ignoreRaycast", "layer9"}));

    // An object made inactive at creation is hit once activated; a destroyed one is gone after its frame.
    hidden->gameObject()->SetActive(true);
    off->set_enabled(true);
    world().Destroy(trigger->gameObject());
    EXPECT_EQ(Names(physics().RaycastAll(ray)).front(), "trigger");  // still present this frame
    Step();
    EXPECT_EQ(Names(physics().RaycastAll(ray)), (std::vector<std::string>{"disabled", "inactive", "layer9"}));
}

TEST_F(PhysicsTest, TwoDRaysTestTheirPointWhenTheDirectionIsZero) {
    auto* box = At<BoxCollider2D>("box", {0, 0, 50});  // z plays no part
    box->set_size({4, 2});
    auto* circle = At<CircleCollider2D>("circle", {1, 0, 0});
    circle->set_radius(1);
    auto* off = At<CircleCollider2D>("off", {0, 0, 0});
    off->set_enabled(false);

    // A point test: every collider holding the point, newest first.
    EXPECT_EQ(Names(physics2D().RaycastAll({1.5f, 0.5f}, {0, 0})),
              (std::vector<std::string>{"circle", "box"}));
    EXPECT_EQ(physics2D().RaycastAll({1.5f, 0.5f}, {0, 0})[0].distance, 0.0f);
    EXPECT_TRUE(physics2D().RaycastAll({5, 5}, {0, 0}).empty());

    // A real ray ignores what holds its start.
    EXPECT_TRUE(physics2D().RaycastAll({0, 0}, {1, 0}).empty());
    auto hits = physics2D().RaycastAll({-10, 0}, {2, 0});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"box", "circle"}));
    EXPECT_NEAR(hits[0].distance, 8, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 10, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    EXPECT_EQ(Names(physics2D().RaycastAll({-10, 0}, {1, 0}, 9)), std::vector<std::string>{"box"});

    // Rotation about z and scale.
    box->transform()->set_eulerAngles({0, 0, 90});
    box->transform()->set_localScale({2, 1, 1});
    EXPECT_TRUE(box->OverlapPoint({0, 3.9f}));  // 8 long, now along y
    EXPECT_FALSE(box->OverlapPoint({1.5f, 0}));
    auto down = physics2D().RaycastAll({-0.5f, 10}, {0, -1});
    ASSERT_EQ(Names(down), std::vector<std::string>{"box"});
    EXPECT_NEAR(down[0].distance, 6, 1e-3f);
    EXPECT_NEAR(down[0].normal.y, 1, 1e-3f);
}

}  // namespace
