// Colliders and ray casts, 3D and 2D: shapes from the transform, filters and the order of hits.
#include "platform/engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "platform/engine/TransformChain.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Overlap.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/physics/Sweep.h"
#include "platform/engine/physics/WorldPose.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Puts colliders into the test's world and turns query results into object names, so that a failed
// comparison shows which objects were found and in what order.
class PhysicsTest : public testsupport::WorldTest {
protected:
    // Creates an object at a world position and adds one collider of type C with its default
    // settings. Tests then change what they need through the returned pointer, so the collider
    // already exists when it is moved, scaled or filtered.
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
    std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->gameObject()->name());
        return out;
    }
    // Looked up from the current world, so the queries and the objects made by At belong to the
    // same world.
    Physics& physics() { return Physics::Of(world()); }
    Physics2D& physics2D() { return Physics2D::Of(world()); }
};

// Stricter than comparing with ==: it tells -0 from 0 and does not fail on a NaN whose bits agree.
// size must cover the same type on both sides.
bool SameFloatBits(const void* a, const void* b, size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// The colliders read their pose in one walk up the parents: each shape is what the transform's own
// lossyScale(), rotation() and TransformPoint() make of it, to the bit, at every depth (past the walk's
// room too), through turns, negative and zero scales.
TEST_F(PhysicsTest, WorldShapesAreWhatTheTransformsOwnCallsMakeToTheBit) {
    // A fixed seed makes the random poses repeatable from run to run.
    std::mt19937 rng(5);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    // Values in braces are evaluated from left to right, so the draws go to x, y and z in a fixed
    // order.
    auto anyVector = [&](float r) { return Vector3{uniform(-r, r), uniform(-r, r), uniform(-r, r)}; };
    // The last two depths fill the walk's fixed room exactly and exceed it by two levels, so both
    // the normal path and the one past the limit are compared.
    for (int depth : {1, 2, 3, 5, TransformChain::kMostLevels, TransformChain::kMostLevels + 2}) {
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << " trial " << trial);
            GameObject* go = nullptr;
            // Builds a chain in which each new object is the child of the one before. go ends as
            // the deepest, the one that gets the colliders.
            for (int level = 0; level < depth; ++level) {
                GameObject* next = world().CreateGameObject("level", go);
                Transform* t = next->transform();
                t->set_localPosition(anyVector(5));
                t->set_localRotation(Quaternion::Euler(anyVector(180)));
                Vector3 scale = anyVector(2);
                // Trials 3, 10 and 17 flatten y at every level. The other scales are drawn from -2
                // to 2, so mirrored axes turn up as well.
                if (trial % 7 == 3) scale.y = 0;
                t->set_localScale(scale);
                go = next;
            }
            Transform* t = go->transform();
            Vector3 local = anyVector(1);
            // One call gives scale, rotation and point together; the next two lines get the same
            // three from separate transform calls.
            WorldPose pose = WorldPose::Of(t, local);
            Vector3 scale = t->lossyScale(), point = t->TransformPoint(local);
            Quaternion rotation = t->rotation();
            EXPECT_TRUE(SameFloatBits(&pose.scale, &scale, sizeof scale));
            EXPECT_TRUE(SameFloatBits(&pose.rotation, &rotation, sizeof rotation));
            EXPECT_TRUE(SameFloatBits(&pose.point, &point, sizeof point));

            auto* sphere = go->AddComponent<SphereCollider>();
            sphere->set_center(local);
            // A sphere stays a sphere under uneven scale: the largest absolute factor scales its
            // radius.
            float k = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            shapes::Sphere s = sphere->worldShape();
            EXPECT_TRUE(SameFloatBits(&s.center, &point, sizeof point));
            EXPECT_EQ(s.radius, sphere->radius() * k);

            auto* box = go->AddComponent<BoxCollider>();
            box->set_center(local);
            Vector3 size = box->size();
            // The result is compared bit by bit, so this has to round as the collider's own
            // calculation does. A rearranged formula could differ in the last bit.
            Vector3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                         std::fabs(size.z * scale.z) * 0.5f};
            shapes::Box b = box->worldShape();
            EXPECT_TRUE(SameFloatBits(&b.center, &point, sizeof point));
            EXPECT_TRUE(SameFloatBits(&b.rotation, &rotation, sizeof rotation));
            EXPECT_TRUE(SameFloatBits(&b.halfExtents, &half, sizeof half));

            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->set_center(local);
            // Runs through 0, 1 and 2, the x, y and z axes, so the axis choice is tested at each
            // depth.
            capsule->set_direction(trial % 3);
            float sc[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
            int d = capsule->direction();
            Vector3 axis = d == 0 ? Vector3::right() : d == 2 ? Vector3::forward() : Vector3::up();
            // The radius takes the larger scale of the two axes across the capsule. For direction
            // 0 these are sc[1] and sc[2], the y and z scales.
            float r = capsule->radius() * std::max(sc[(d + 1) % 3], sc[(d + 2) % 3]);
            // The height includes the caps and cannot fall below 2r. At that limit the reach is 0
            // and both ends fall on the centre, so the capsule becomes a sphere.
            float h = std::max(capsule->height() * sc[d], 2 * r);
            // Half the height less the cap, along the turned axis. With height 2, radius 0.5 and
            // no scale that is 1 - 0.5 = 0.5 to each side.
            Vector3 reach = rotation * axis * (h * 0.5f - r);
            Vector3 ends[2] = {point - reach, point + reach};
            shapes::Capsule c = capsule->worldShape();
            EXPECT_TRUE(SameFloatBits(&c.a, &ends[0], sizeof ends[0]));
            EXPECT_TRUE(SameFloatBits(&c.b, &ends[1], sizeof ends[1]));
            EXPECT_EQ(c.radius, r);
        }
    }
}

TEST_F(PhysicsTest, ShapesFollowTheTransform) {
    struct Case {
        const char* what;
        std::function<void()> make;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    // Switches off what the earlier cases made, so that the single hit expected below can come
    // from the current collider alone.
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
             // The scale stretches the centre offset as well: the middle is at 5 + 1 * 2 = 7 and
             // the half depth is 1, so the front face is at 6.
             b->transform()->set_localScale({1, 1, 2});
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         6.0f,
         {0, 0, -1}},
        {"box turned 45 degrees",
         [&] {
             auto* b = At<BoxCollider>("x", {5, 0, 0});
             // The nearest edge is now sqrt(0.5) before the centre. The ray runs 0.2 beside it and
             // meets a face that slopes at 45 degrees, which adds 0.2 to the distance.
             b->transform()->set_eulerAngles({0, 45, 0});
         },
         Ray({0, 0, 0.2f}, {1, 0, 0}),
         5 - std::sqrt(0.5f) + 0.2f,
         {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
        {"sphere grows with the largest scale",
         [&] {
             auto* s = At<SphereCollider>("x", {0, 10, 0});
             // The largest scale, 4, turns the radius 0.5 into 2, so the surface is at 10 - 2 = 8.
             s->transform()->set_localScale({1, 4, 2});
         },
         Ray({0, 0, 0}, {0, 1, 0}),
         8.0f,
         {0, -1, 0}},
        {"capsule side",
         [&] {
             // At height 0.5 the ray meets the straight part, one radius before the axis: 3 - 0.5.
             At<CapsuleCollider>("x", {3, 0, 0});
         },
         Ray({0, 0.5f, 0}, {1, 0, 0}),
         2.5f,
         {-1, 0, 0}},
        {"capsule cap",
         [&] {
             // Along its axis the capsule reaches half its height, 1, so the cap is met at 5 - 1 =
             // 4.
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
        // Stops here on a miss, because the lines below read hits[0].
        ASSERT_EQ(hits.size(), 1u) << c.what;
        EXPECT_NEAR(hits[0].distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-3f) << c.what;
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-3f) << c.what;
        EXPECT_NEAR(hits[0].normal.z, c.normal.z, 1e-3f) << c.what;
        Vector3 p = c.ray.GetPoint(c.distance);
        EXPECT_NEAR((hits[0].point - p).magnitude(), 0, 1e-3f) << c.what;
        // A limit 0.01 short of the surface must give no hit, so the limit is applied to the
        // surface and not to the collider's centre or bounds.
        EXPECT_TRUE(physics().RaycastAll(c.ray, c.distance - 0.01f).empty()) << c.what;
    }
}

TEST_F(PhysicsTest, RaycastAllOrdersByDistanceThenNewestFirst) {
    At<BoxCollider>("far", {0, 0, 20});
    At<SphereCollider>("near", {0, 0, 5});
    At<BoxCollider>("tieOld", {0, 0, 10});
    // Same place and same size as tieOld, so both are hit at 9.5 and the order of creation has to
    // decide.
    At<BoxCollider>("tieNew", {0, 0, 10});
    Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Names(physics().RaycastAll(ray)),
              (std::vector<std::string>{"near", "tieNew", "tieOld", "far"}));
    RaycastHit first;
    ASSERT_TRUE(physics().Raycast(ray, first));
    EXPECT_EQ(first.gameObject->name(), "near");
    // far is met at 19.5 and falls outside the limit of 15.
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
    // Layer 2 is left out of the default mask, but an explicit mask that contains it still finds
    // it, as the kAllLayers query shows.
    ignored->gameObject()->set_layer(2);
    auto* layered = At<BoxCollider>("layer9", {0, 0, 9});
    layered->gameObject()->set_layer(9);
    At<SphereCollider>("around", {0, 0, 0})->set_radius(2);  // contains the start point

    Ray ray({0, 0, 0}, {0, 0, 1});
    auto hits = physics().RaycastAll(ray);
    // Four of the six are filtered out, each for its own reason: disabled, inactive, on layer 2,
    // or holding the start of the ray. Being a trigger is no reason and is just reported in the
    // hit.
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
    // The trigger is gone and the two switched back on now stand at their distances. The object on
    // layer 2 stays out under the default mask.
    EXPECT_EQ(Names(physics().RaycastAll(ray)), (std::vector<std::string>{"disabled", "inactive", "layer9"}));
}

TEST_F(PhysicsTest, TwoDCastsHitWhatHoldsTheirStartAndTestTheirPointWhenTheDirectionIsZero) {
    auto* box = At<BoxCollider2D>("box", {0, 0, 50});  // z plays no part
    // The box covers x from -2 to 2 and y from -1 to 1, the circle x from 0 to 2. The points and
    // rays below are chosen from these ranges.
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

    // A real ray hits what holds its start at distance 0, facing back along the ray, then the rest.
    Vector2 slanted = Vector2{1, 0.2f}.normalized();
    // The start lies in the box but left of the circle, so just one of the two is hit at distance
    // 0. The 3D ray cast differs here: it leaves out a collider that holds its start.
    auto fromInside = physics2D().RaycastAll({-1.5f, 0}, slanted);
    ASSERT_EQ(Names(fromInside), (std::vector<std::string>{"box", "circle"}));
    EXPECT_EQ(fromInside[0].distance, 0.0f);
    EXPECT_EQ(fromInside[0].point, (Vector2{-1.5f, 0}));
    EXPECT_EQ(fromInside[0].normal, -slanted);
    EXPECT_GT(fromInside[1].distance, 1.0f);
    // The direction has length 2, yet the distances are in world units: 8 to the box's left side
    // at -2 and 10 to the circle's edge at 0.
    auto hits = physics2D().RaycastAll({-10, 0}, {2, 0});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"box", "circle"}));
    EXPECT_NEAR(hits[0].distance, 8, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 10, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    // The circle is met at 10, past the limit of 9.
    EXPECT_EQ(Names(physics2D().RaycastAll({-10, 0}, {1, 0}, 9)), std::vector<std::string>{"box"});

    // Rotation about z and scale.
    box->transform()->set_eulerAngles({0, 0, 90});
    box->transform()->set_localScale({2, 1, 1});
    EXPECT_TRUE(box->OverlapPoint({0, 3.9f}));  // 8 long, now along y
    // After the turn the width across x is 2, so the box ends at x = 1.
    EXPECT_FALSE(box->OverlapPoint({1.5f, 0}));
    // x = -0.5 is inside the turned box but outside the circle, which starts at 0. The top is at y
    // = 4, and 10 - 4 = 6.
    auto down = physics2D().RaycastAll({-0.5f, 10}, {0, -1});
    ASSERT_EQ(Names(down), std::vector<std::string>{"box"});
    EXPECT_NEAR(down[0].distance, 6, 1e-3f);
    EXPECT_NEAR(down[0].normal.y, 1, 1e-3f);
}

TEST_F(PhysicsTest, OverlapSphereTakesWhatTouchesOrLiesInsideNewestFirst) {
    At<SphereCollider>("touching", {2, 0, 0})->set_radius(1);  // surface at exactly the query's
    At<BoxCollider>("inside", {0, 0.5f, 0})->set_size({0.2f, 0.2f, 0.2f});
    auto* lying = At<CapsuleCollider>("lying", {0, 0, 1.3f});
    lying->set_direction(0);
    // The long axis passes 1.3 from the centre, and less the radius 0.4 its surface comes within
    // 0.9. The caps are much farther away, so a test of the end points alone would miss it.
    lying->set_height(6);
    lying->set_radius(0.4f);
    At<BoxCollider>("corner", {1.5f, 1.5f, 0});  // its corner is 0.707 from the centre: outside radius 1
    auto* trigger = At<SphereCollider>("trigger", {0, -1.2f, 0});
    trigger->set_isTrigger(true);
    At<SphereCollider>("layer9", {-1, 0, 0})->gameObject()->set_layer(9);
    At<SphereCollider>("off", {0, 0, 0})->set_enabled(false);

    auto in = physics().OverlapSphere({0, 0, 0}, 1);
    // The order is by age, newest first, not by distance. The collider that merely touches counts
    // as found, and the disabled one at the centre does not.
    EXPECT_EQ(Names(in), (std::vector<std::string>{"layer9", "trigger", "lying", "inside", "touching"}));
    EXPECT_TRUE(in[1]->isTrigger());
    EXPECT_EQ(Names(physics().OverlapSphere({0, 0, 0}, 1, 1 << 9)), std::vector<std::string>{"layer9"});
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 50}, 1).empty());
}

TEST_F(PhysicsTest, CapsuleSweepReportsEveryColliderItMeetsInOrder) {
    // A standing capsule, radius 0.5, from y = 0 to 2, swept 10 along +z.
    const Vector3 bottom{0, 0.5f, 0}, top{0, 1.5f, 0};
    struct Case {
        const char* name;
        std::function<Collider*()> make;
        float distance;  // < 0: not met
        Vector3 normal;
    };
    std::vector<Case> cases = {
        {"overlapping at the start",
         [&] {
             // About 0.32 from the capsule's axis, with radii that add up to 1, so the two overlap
             // before the sweep moves.
             return At<SphereCollider>("overlapping at the start", {0.3f, 0.5f, 0.1f});
         },
         0,
         {0, 0, -1}},
        {"sphere ahead",
         [&] {
             return At<SphereCollider>("sphere ahead", {0, 1, 5});
         },
         4,
         {0, 0, -1}},
        {"grazing sphere",
         [&] {
             // The radii add up to 0.6 and the sphere is 0.55 to the side, so they touch when
             // sqrt(0.36 - 0.3025), about 0.24, is left along z: at 5.76.
             auto* s = At<SphereCollider>("grazing sphere", {0.55f, 1, 6});
             s->set_radius(0.1f);
             return s;
         },
         6 - std::sqrt(0.6f * 0.6f - 0.55f * 0.55f),
         {-0.55f / 0.6f, 0, -std::sqrt(1 - 0.55f * 0.55f / 0.36f)}},
        {"sphere passing by",
         [&] {
             // 0.65 to the side is more than the 0.6 of both radii, so the capsule passes without
             // touching.
             auto* s = At<SphereCollider>("sphere passing by", {0.65f, 1, 6});
             s->set_radius(0.1f);
             return s;
         },
         -1,
         {}},
        {"capsule across",
         [&] {
             // Lies across the path along x. The sides meet when both radii are used up: 3 - 0.25
             // - 0.5 = 2.25.
             auto* c = At<CapsuleCollider>("capsule across", {0, 1, 3});
             c->set_direction(0);
             c->set_radius(0.25f);
             return c;
         },
         2.25f,
         {0, 0, -1}},
        {"box ahead",
         [&] {
             return At<BoxCollider>("box ahead", {0, 1, 8});
         },
         7,
         {0, 0, -1}},
        {"box turned corner first",
         [&] {
             // The edge points at the capsule, sqrt(0.5) ahead of the box's centre, so contact
             // comes at about 8.29.
             auto* b = At<BoxCollider>("box turned corner first", {0, 1, 9.5f});
             b->transform()->set_eulerAngles({0, 45, 0});
             return b;
         },
         9.5f - std::sqrt(0.5f) - 0.5f,
         {0, 0, -1}},
        // Its top edge meets the lower cap first.
        {"trigger under the path",
         [&] {
             // The edge is at y = 0.1, z = 0.5 and the cap's centre moves at y = 0.5. With 0.4
             // between them in height, a radius of 0.5 leaves 0.3 along z, so contact is at 0.5 -
             // 0.3 = 0.2. The normal is (0, 0.4, -0.3) divided by 0.5.
             auto* b = At<BoxCollider>("trigger under the path", {0, -0.4f, 1});
             b->set_isTrigger(true);
             return b;
         },
         0.2f,
         {0, 0.8f, -0.6f}},
        {"beyond the distance",
         [&] {
             // The capsule would need 11.6 - 0.5 - 0.5 = 10.6 to reach it, more than the 10 it is
             // swept.
             return At<BoxCollider>("beyond the distance", {0, 1, 11.6f});
         },
         -1,
         {}},
        {"behind",
         [&] {
             return At<SphereCollider>("behind", {0, 1, -3});
         },
         -1,
         {}},
    };
    std::vector<std::pair<float, std::string>> expected;
    for (auto& c : cases) {
        c.make();
        // A negative distance marks a case that must be absent, so its name stays out of the
        // expected list.
        if (c.distance >= 0) expected.push_back({c.distance, c.name});
    }
    // Sorts by distance. No two distances in the table are equal, so names do not affect the
    // order.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> order;
    for (auto& e : expected) order.push_back(e.second);

    // The direction has length 2 and must not double the reach or the reported distances.
    auto hits = physics().CapsuleCastAll(bottom, top, 0.5f, {0, 0, 2}, 10);
    ASSERT_EQ(Names(hits), order);
    for (auto& hit : hits) {
        // Objects carry the name of their case. The name check above has already passed, so the
        // search cannot run off the end.
        const Case& c = *std::find_if(cases.begin(), cases.end(),
                                      [&](const Case& k) { return k.name == hit.gameObject->name(); });
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        EXPECT_EQ(hit.isTrigger, hit.collider->isTrigger()) << c.name;
        if (c.normal != Vector3{}) {
            EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0, 1e-2f) << c.name;
        }
        // The point lies on the collider's surface, where the moved capsule touches it.
        if (hit.distance > 0) {
            // Moves the axis by the hit distance and takes its point nearest to the contact. A
            // true contact is exactly one radius, 0.5, from there. An overlap at the start has no
            // such first touch and is skipped.
            Vector3 axisPoint = shapes::ClosestPointOnSegment(bottom + Vector3{0, 0, hit.distance},
                                                              top + Vector3{0, 0, hit.distance}, hit.point);
            EXPECT_NEAR((hit.point - axisPoint).magnitude(), 0.5f, 1e-2f) << c.name;
        }
    }
    EXPECT_TRUE(hits.front().normal == (Vector3{0, 0, -1}));  // the overlap at the start faces back

    // An unbounded sweep reaches the box beyond; a zero direction sweeps nothing.
    EXPECT_EQ(Names(physics().CapsuleCastAll(bottom, top, 0.5f, {0, 0, 1})).back(), "beyond the distance");
    EXPECT_TRUE(physics().CapsuleCastAll(bottom, top, 0.5f, {0, 0, 0}).empty());
    // A ray cast from the same start ignores the sphere holding it.
    EXPECT_EQ(Names(physics().RaycastAll(Ray({0.3f, 0.9f, 0.1f}, {0, 0, 1}))).front(), "capsule across");
}

TEST_F(PhysicsTest, LinecastFindsTheNearestColliderOnTheSegment) {
    At<SphereCollider>("holds the start", {0, 0, 0});
    At<BoxCollider>("teammate", {0, 0, 4});
    At<BoxCollider>("enemy", {0, 0, 6});
    RaycastHit hit;
    // The sphere holds the start and is passed over. The first face ahead is teammate's, at 4 -
    // 0.5 = 3.5.
    ASSERT_TRUE(physics().Linecast({0, 0, 0}, {0, 0, 10}, hit));
    EXPECT_EQ(hit.gameObject->name(), "teammate");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR((hit.point - Vector3{0, 0, 3.5f}).magnitude(), 0, 1e-4f);
    EXPECT_FALSE(physics().Linecast({0, 0, 0}, {0, 0, 3.4f}, hit));  // ends short of it
    // A segment without length has no direction and meets nothing.
    EXPECT_FALSE(physics().Linecast({0, 0, 0}, {0, 0, 0}, hit));
    ASSERT_TRUE(physics().Linecast({0, 0, 10}, {0, 0, 0}, hit));
    // From the other end the enemy's far face at z = 6.5 comes first, so the answer depends on the
    // direction of the segment.
    EXPECT_EQ(hit.gameObject->name(), "enemy");
}

// No frame is stepped in this test. A change to a transform or a collider has to be visible to the
// very next query, even when it was made on a parent.
TEST_F(PhysicsTest, QueriesSeeEveryMoveAtOnceThroughParentsAndShapeSettings) {
    GameObject* rig = world().CreateGameObject("rig");
    GameObject* arm = world().CreateGameObject("arm", rig);
    arm->transform()->set_localPosition({0, 0, 2});
    auto* hand = arm->AddComponent<SphereCollider>();
    Ray ray({0, 0, -10}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(ray, hit));
    // The arm is at z = 2 and the ray starts at -10: 12 less the radius 0.5.
    EXPECT_NEAR(hit.distance, 11.5f, 1e-4f);

    rig->transform()->set_position({0, 0, 20});  // the parent moves the child
    ASSERT_TRUE(physics().Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 31.5f, 1e-4f);
    rig->transform()->Rotate({0, 90, 0});  // the arm now points along x
    EXPECT_FALSE(physics().Raycast(ray, hit));
    // A quarter turn about y carries the arm's local (0, 0, 2) to (2, 0, 0) beside the rig at z =
    // 20.
    EXPECT_EQ(Names(physics().OverlapSphere({2, 0, 20}, 0.1f)), std::vector<std::string>{"arm"});

    GameObject* other = world().CreateGameObject("other");
    other->transform()->set_position({0, 0, 5});
    arm->transform()->SetParent(other->transform(), false);  // keeps its local pose under the new parent
    ASSERT_TRUE(physics().Raycast(ray, hit));
    // 5 from the new parent plus the kept local 2 puts the arm at z = 7: 17 - 0.5. Moves of the
    // old rig no longer matter.
    EXPECT_NEAR(hit.distance, 16.5f, 1e-4f);
    hand->set_radius(2);
    hand->set_center({0, 0, 1});
    ASSERT_TRUE(physics().Raycast(ray, hit));
    // The centre is now at z = 8 and the radius is 2: 18 - 2.
    EXPECT_NEAR(hit.distance, 16, 1e-4f);
    other->transform()->set_localScale({2, 2, 2});
    ASSERT_TRUE(physics().Raycast(ray, hit));
    // The parent's scale doubles the arm's offset, the collider's centre and the radius: 15 to the
    // parent, 2 * (2 + 1) = 6 beyond it, less 4.
    EXPECT_NEAR(hit.distance, 15 + 6 - 4, 1e-4f);

    // Off, moved, on again: found where it is now.
    hand->set_enabled(false);
    // Moved while the collider is disabled, so switching it on again must use the current pose and
    // not the one from when it was last enabled.
    other->transform()->set_position({0, 0, 40});
    EXPECT_FALSE(physics().Raycast(ray, hit));
    hand->set_enabled(true);
    ASSERT_TRUE(physics().Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 50 + 6 - 4, 1e-4f);

    auto* pad = At<BoxCollider2D>("pad", {0, 0, 0});
    pad->transform()->set_position({5, 5, 0});
    // With the offset the pad is centred on (6, 5), the point queried next.
    pad->set_offset({1, 0});
    EXPECT_EQ(Names(physics2D().OverlapPointAll({6, 5})), std::vector<std::string>{"pad"});
}

// The broad phase must find what a test of every collider finds, while colliders move around and others
// come and go.
TEST_F(PhysicsTest, BroadPhaseQueriesFindWhatTestingEveryColliderFinds) {
    std::mt19937 rng(7);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<Collider*> all;
    // The number in the name makes it unique, so comparing lists of names is the same as comparing
    // sets of colliders.
    for (int i = 0; i < 300; ++i) {
        Vector3 at{uniform(-30, 30), uniform(-3, 3), uniform(-30, 30)};
        std::string name = "c" + std::to_string(i);
        Collider* c = i % 3 == 0   ? static_cast<Collider*>(At<BoxCollider>(name, at))
                      : i % 3 == 1 ? static_cast<Collider*>(At<SphereCollider>(name, at))
                                   : static_cast<Collider*>(At<CapsuleCollider>(name, at));
        c->transform()->set_eulerAngles({uniform(0, 360), uniform(0, 360), 0});
        all.push_back(c);
    }
    // The reference answer: runs the exact shape test on each active collider without the broad
    // phase, and sorts the names it finds.
    auto everyHit = [&](auto&& test) {
        std::vector<std::string> out;
        for (Collider* c : physics().ActiveColliders()) {
            if (test(c)) out.push_back(c->gameObject()->name());
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // Queries return hits by distance or by age, an order the reference list does not have, so
    // both sides are sorted before comparing.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    for (int round = 0; round < 10; ++round) {
        for (int k = 0; k < 60; ++k) {
            Collider* c = all[rng() % all.size()];
            c->transform()->Translate({uniform(-2, 2), 0, uniform(-2, 2)}, true);
        }
        // Even rounds enable a random collider and odd rounds disable one, so colliders drop out
        // and may return later after having moved.
        all[rng() % all.size()]->set_enabled(round % 2 == 0);
        Step();
        for (int q = 0; q < 6; ++q) {
            Vector3 origin{uniform(-30, 30), uniform(-3, 3), uniform(-30, 30)};
            Vector3 dir = Vector3{uniform(-1, 1), uniform(-0.2f, 0.2f), uniform(-1, 1)}.normalized();
            float reach = uniform(5, 40);
            Ray ray(origin, dir);
            // Asks for the full set of layers because the reference test does not look at layers.
            EXPECT_EQ(sorted(Names(physics().RaycastAll(ray, reach, Physics::kAllLayers))),
                      everyHit([&](Collider* c) {
                          shapes::RayHit h;
                          // IntersectRay is given no limit, so the reach has to be applied here to
                          // match the query.
                          return c->IntersectRay(ray, h) && h.distance <= reach;
                      }));
            float radius = uniform(0.5f, 4);
            EXPECT_EQ(sorted(Names(physics().OverlapSphere(origin, radius))), everyHit([&](Collider* c) {
                          shapes::Sphere s{origin, radius};
                          // The world shape is a variant; the visit picks the overlap test for the
                          // sphere, box or capsule it holds.
                          return std::visit([&](const auto& x) { return shapes::Overlap(s, x); },
                                            c->WorldShape());
                      }));
            shapes::Capsule cap{origin, origin + Vector3{0, 1.5f, 0}, 0.6f};
            // The sweep is the widest of the three queries, since the broad phase must also find
            // colliders that lie beside the path but within the capsule's radius.
            EXPECT_EQ(sorted(Names(physics().CapsuleCastAll(cap.a, cap.b, cap.radius, dir, reach,
                                                            Physics::kAllLayers))),
                      everyHit([&](Collider* c) {
                          shapes::SweepHit h;
                          return std::visit(
                              [&](const auto& x) { return shapes::CapsuleSweep(cap, dir, reach, x, h); },
                              c->WorldShape());
                      }));
        }
    }
}

}  // namespace
