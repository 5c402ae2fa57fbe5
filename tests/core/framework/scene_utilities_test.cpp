// Scene utilities: reachable points, the collision relay, configured events, the frame-rate overlay and
// the equipment toggle.
#include <gtest/gtest.h>

#include "core/framework/DetectCollision.h"
#include "core/framework/FPSDisplay.h"
#include "core/framework/Gear.h"
#include "core/framework/PathfindingController.h"
#include "core/framework/RunEvent.h"
#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/pathgraph/Pathfinder.h"
#include "support/WorldTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Writes down each call it gets as text, so a test can compare both the arguments and the order.
// Methods are called by name, so a new one must also be listed in the class macro.
class Receiver : public engine::Component {
    ENGINE_CLASS_METHODS(Receiver, engine::Component, ENGINE_METHOD(CollisionEnter), ENGINE_METHOD(OnPair),
                         ENGINE_METHOD(Ping))
    std::vector<std::string> calls;
    void CollisionEnter(GameObject* obj) { calls.push_back("enter " + (obj ? obj->name() : "none")); }
    void OnPair(std::array<GameObject*, 2>& pair) {
        calls.push_back("pair " + pair[0]->name() + " " + pair[1]->name());
    }
    void Ping(GameObject* self) { calls.push_back("ping " + self->name()); }
};

class SceneUtilitiesTest : public testsupport::WorldTest {
protected:
    // A line of `n` nodes 0.1 apart along x, reached in index order.
    void LineGraph(int n) {
        // Replaces the world's active graph. Node i lies at x = 0.1 * i and is joined only to its
        // neighbours, so the distance along the path equals x.
        auto g = std::make_shared<pathgraph::Graph>();
        for (int i = 0; i < n; ++i) g->AddNode({0.1f * static_cast<float>(i), 0, 0});
        for (int i = 1; i < n; ++i) g->Connect(i - 1, i);
        pathgraph::Pathfinder::Of(world()).set_activeGraph(g);
    }
    // Asks for points from the origin, which is node 0 in the line graph, and waits for the
    // answer, since it may come some frames later. An empty result is also an answer, so a
    // callback that never runs fails here.
    std::vector<Vector3> Points(int radius, int rate) {
        std::vector<Vector3> got;
        bool called = false;
        PathfindingController::Instance()->GetPointsAtPosition({}, radius, rate, [&](std::vector<Vector3> p) {
            got = std::move(p);
            called = true;
        });
        EXPECT_TRUE(RunUntil([&] { return called; }, 10));
        return got;
    }
};

TEST_F(SceneUtilitiesTest, ReachablePointsTakeEveryRateThNodeFromTheLast) {
    LineGraph(45);
    // The radius is in thousandths of a unit: 5000 reaches 5.0 and takes in all 45 nodes, the last
    // at 4.4. Counting back from node 44 by 20 gives 44, 24 and 4; the next would be -16, so three
    // points come out.
    std::vector<Vector3> points = Points(5000, 20);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].x, 4.4f, 1e-5f);
    EXPECT_NEAR(points[1].x, 2.4f, 1e-5f);
    EXPECT_NEAR(points[2].x, 0.4f, 1e-5f);
    EXPECT_EQ(PathfindingController::Instance()->lastPath->allNodes.size(), 45u);

    EXPECT_EQ(Points(1000, 20).size(), 1u);  // nodes 0..10: only node 10
    // A rate below 1 takes every node rather than never moving.
    EXPECT_EQ(Points(5000, 0).size(), 45u);
    EXPECT_EQ(Points(5000, -3).size(), 45u);

    // With no nodes the callback must still run, with an empty list.
    pathgraph::Pathfinder::Of(world()).set_activeGraph(std::make_shared<pathgraph::Graph>());
    EXPECT_TRUE(Points(5000, 20).empty());
}

class DetectCollisionTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        relayObject = world().CreateGameObject("Relay");
        relay = relayObject->AddComponent<DetectCollision>();
        receiver = world().CreateGameObject("Listener")->AddComponent<Receiver>();
        other = world().CreateGameObject("Other");
    }
    GameObject* relayObject;
    DetectCollision* relay;
    Receiver* receiver;
    GameObject* other;
};

TEST_F(DetectCollisionTest, AHitReachesListenersTheReceiverAndOnHitInOrder) {
    relay->onCollision.AddListener(receiver, "CollisionEnter");
    relay->onCollision.AddObjectListener(receiver->gameObject(), "CollisionEnter");  // a setting error
    relay->onCollision.AddListener(receiver, "NoSuchMethod");                        // no receiver needed
    // This second route sends the named method one pair: the relay's own object first, the object
    // it hit second.
    relay->GameObjectReceiveColliderEvent = receiver->gameObject();
    relay->methodName = "OnPair";
    relay->onHit = [&](GameObject* obj) { receiver->calls.push_back("onHit " + obj->name()); };

    relay->HitCollider(other);
    // The order is fixed: onCollision listeners, then the receiver object, then onHit. Of the
    // three listeners only the first gives a call; the object target is logged and skipped, and
    // the missing method is passed over.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"enter Other", "pair Relay Other", "onHit Other"}));
    EXPECT_EQ(log().Count("has no component as its target"), 1u);
    // Destruction shows only after a frame, so the check would prove nothing without this step.
    Step();
    EXPECT_FALSE(relayObject->IsDestroyed());  // not asked to destroy itself
}

TEST_F(DetectCollisionTest, ItDestroysItselfOnlyOnTheListedLayers) {
    engine::Layers::SetName(9, "Enemy");
    struct Case {
        std::vector<std::string> layers;
        int hitLayer;
        bool destroyed;
    };
    // An empty list means any layer destroys the relay. Otherwise the hit object's layer must be
    // named in it: Enemy on layer 9 matches, while layer 0 is not in the second list and layer 9
    // is not in the last.
    for (const Case& c : {Case{{}, 0, true}, Case{{"Enemy"}, 9, true}, Case{{"Enemy", "Water"}, 0, false},
                          Case{{"Water"}, 9, false}}) {
        GameObject* go = world().CreateGameObject("Relay");
        auto* r = go->AddComponent<DetectCollision>();
        r->isDestroyWhenHitCollider = true;
        r->destroyWhenHitThisLayerName = c.layers;
        int hits = 0;
        r->onHit = [&](GameObject*) { ++hits; };
        other->set_layer(c.hitLayer);
        // Taken before the hit, as the raw pointer may be dead after the step.
        engine::Ref<GameObject> ref = go;
        r->HitCollider(other);
        Step();
        // The hit is reported once whether or not the relay then destroys itself.
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(!ref, c.destroyed) << c.hitLayer;
    }
}

TEST_F(DetectCollisionTest, TriggerAndContactMessagesRelayTheOtherObject) {
    relay->onCollision.AddListener(receiver, "CollisionEnter");
    // The first member stays null, so the relay has to work from the other object alone. The 3D
    // and the 2D message both end in the same onCollision event.
    engine::Collision contact{nullptr, other};
    relayObject->SendMessage("OnCollisionEnter", contact);
    engine::Collision2D contact2D{nullptr, other};
    relayObject->SendMessage("OnCollisionEnter2D", contact2D);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"enter Other", "enter Other"}));
}

TEST_F(SceneUtilitiesTest, RunEventSendsTheListenersMethodToItsTargetsObject) {
    auto* target = world().CreateGameObject("Target")->AddComponent<Receiver>();
    auto* runner = world().CreateGameObject("Runner")->AddComponent<RunEvent>();
    // Entry 0 targets a component and entry 1 a bare object. Executing 0 calls Ping with the
    // component's own object as argument, while 1, with no component, and 5, out of range, each
    // log a line and call nothing.
    runner->events.AddListener(target, "Ping");
    runner->events.AddObjectListener(target->gameObject(), "Ping");
    runner->CallMethod("Execute", 0);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"ping Target"}));
    runner->Execute(1);
    runner->Execute(5);
    EXPECT_EQ(target->calls.size(), 1u);
    EXPECT_EQ(log().Count("RunEvent:"), 2u);
}

TEST_F(SceneUtilitiesTest, FPSDisplaySmoothsTheFrameTimeIntoOneOverlayLine) {
    world().device().screenWidth = 1280;
    world().device().screenHeight = 720;
    auto* fps = world().CreateGameObject("FPS")->AddComponent<FPSDisplay>();
    // Each frame closes a tenth of the gap to the real frame time, so after 200 equal frames what
    // is left of the starting value, about 0.9 to the power 200, is far below the tolerance.
    Step(200, 0.025f);
    EXPECT_NEAR(fps->deltaTime, 0.025f, 1e-5f);
    FPSDisplay::Label label = fps->OnGUI();
    EXPECT_EQ(label.text, "25.0 ms (40 fps)");
    // The line spans the full width and starts 36 pixels above the bottom of the 720-pixel screen.
    EXPECT_EQ(label.rect, ui::Rect(0, 684, 1280, 14));
    EXPECT_EQ(label.fontSize, 28);
    EXPECT_EQ(label.alignment, ui::TextAnchor::UpperLeft);

    Step(1, 0.05f);  // one slow frame moves it a tenth of the way
    // 0.025 + 0.1 * (0.05 - 0.025) = 0.0275 s, and 1 / 0.0275 is about 36.4, shown as 36 fps.
    EXPECT_NEAR(fps->deltaTime, 0.0275f, 1e-5f);
    EXPECT_EQ(fps->OnGUI().text, "27.5 ms (36 fps)");

    // The round trip time is added to the line only when this static source is set, which is why
    // the earlier texts end at the frame rate.
    FPSDisplay::roundTripTime = [] { return 87; };
    EXPECT_EQ(fps->OnGUI().text, "27.5 ms (36 fps) - 87");
}

TEST_F(SceneUtilitiesTest, GearShowsAndHidesItsItemsWhenCreated) {
    GameObject* mount = world().CreateGameObject("Mount");
    GameObject* model = nullptr;
    Item* hat = nullptr;
    Item* sword = nullptr;
    {
        // Components made inside the scope can be filled in before they start up. Gear applies its
        // item states at creation, so the states must be set before the scope closes; the checks
        // below need no extra frame.
        engine::World::BuildScope scope(world());
        model = world().CreateGameObject("Model");
        hat = world().CreateGameObject("Hat", model)->AddComponent<Item>();
        sword = world().CreateGameObject("Sword", model)->AddComponent<Item>();
        sword->_parentTransform = mount;
        auto* gear = model->AddComponent<Gear>();
        // The entry without an item is dropped, so two items remain of the three.
        gear->_itemStates = {{false, hat}, {true, sword}, {true, nullptr}};
    }
    Gear* gear = model->GetComponent<Gear>();
    ASSERT_EQ(gear->Items().size(), 2u);
    EXPECT_FALSE(hat->gameObject()->activeSelf());
    EXPECT_TRUE(sword->gameObject()->activeSelf());
    // An item with its own _parentTransform moves under that object; the hat has none and stays
    // under the model.
    EXPECT_EQ(sword->gameObject()->parent(), mount);
    EXPECT_EQ(hat->gameObject()->parent(), model);
}

}  // namespace
