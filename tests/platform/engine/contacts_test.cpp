// Trigger and contact entries: shape overlaps, enter once per entry, re-entry after a collider is
// switched off or moved away, bodies, 3D and 2D alike, and the collision relay on top.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <variant>

#include "core/framework/DetectCollision.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Overlap.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

TEST(ShapeOverlap, PairsOfShapesTouchOrNot) {
    Quaternion turned = Quaternion::Euler(0, 45, 0);
    shapes::Box unit{{0, 0, 0}, Quaternion::identity(), {1, 1, 1}};
    struct Case {
        const char* name;
        bool expected;
        bool actual;
    };
    const Case cases[] = {
        {"spheres apart", false,
         shapes::Overlap(shapes::Sphere{{0, 0, 0}, 1}, shapes::Sphere{{2.1f, 0, 0}, 1})},
        {"spheres touching", true,
         shapes::Overlap(shapes::Sphere{{0, 0, 0}, 1}, shapes::Sphere{{2, 0, 0}, 1})},
        {"sphere at a box corner", false, shapes::Overlap(shapes::Sphere{{1.8f, 1.8f, 0}, 1}, unit)},
        {"sphere at a box face", true, shapes::Overlap(shapes::Sphere{{1.9f, 0, 0}, 1}, unit)},
        {"sphere by a turned box", false,
         shapes::Overlap(shapes::Sphere{{2.3f, 0, 0}, 0.5f}, shapes::Box{{0, 0, 0}, turned, {1, 1, 1}})},
        {"sphere and capsule side", true,
         shapes::Overlap(shapes::Sphere{{0.9f, 1, 0}, 0.5f}, shapes::Capsule{{0, 0, 0}, {0, 2, 0}, 0.5f})},
        {"capsules crossed", true,
         shapes::Overlap(shapes::Capsule{{-2, 0, 0}, {2, 0, 0}, 0.3f},
                         shapes::Capsule{{0, -2, 0.5f}, {0, 2, 0.5f}, 0.3f})},
        {"capsules apart", false,
         shapes::Overlap(shapes::Capsule{{-2, 0, 0}, {2, 0, 0}, 0.2f},
                         shapes::Capsule{{0, -2, 0.5f}, {0, 2, 0.5f}, 0.2f})},
        {"capsule through a box", true, shapes::Overlap(shapes::Capsule{{-5, 0, 0}, {5, 0, 0}, 0.1f}, unit)},
        {"capsule past a box", false,
         shapes::Overlap(shapes::Capsule{{-5, 1.5f, 0}, {5, 1.5f, 0}, 0.4f}, unit)},
        {"boxes overlapping", true, shapes::Overlap(unit, shapes::Box{{1.9f, 0, 0}, turned, {1, 1, 1}})},
        {"turned boxes corner to corner", true,
         shapes::Overlap(shapes::Box{{0, 0, 0}, turned, {1, 1, 1}},
                         shapes::Box{{2.8f, 0, 0}, turned, {1, 1, 1}})},
        {"turned boxes apart", false,
         shapes::Overlap(shapes::Box{{0, 0, 0}, turned, {1, 1, 1}},
                         shapes::Box{{2.9f, 0, 0}, turned, {1, 1, 1}})},
        {"turned boxes apart diagonally", false,
         shapes::Overlap(shapes::Box{{0, 0, 0}, Quaternion::Euler(45, 0, 0), {1, 1, 1}},
                         shapes::Box{{0, 2.3f, 2.3f}, Quaternion::Euler(0, 45, 0), {1, 1, 1}})},
        {"circles", true, shapes::Overlap(shapes::Circle{{0, 0}, 1}, shapes::Circle{{1.5f, 0}, 0.6f})},
        {"circle and box corner", false,
         shapes::Overlap(shapes::Circle{{1.8f, 1.8f}, 1}, shapes::Box2D{{0, 0}, 0, {1, 1}})},
        {"circle and turned box", true,
         shapes::Overlap(shapes::Circle{{1.6f, 0}, 0.3f}, shapes::Box2D{{0, 0}, 45, {1, 1}})},
        {"rectangles", false,
         shapes::Overlap(shapes::Box2D{{0, 0}, 0, {1, 1}}, shapes::Box2D{{2.6f, 0}, 45, {0.5f, 0.5f}})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

class Recorder : public Component {
    ENGINE_CLASS_METHODS(Recorder, Component, ENGINE_METHOD(OnTriggerEnter), ENGINE_METHOD(OnCollisionEnter),
                         ENGINE_METHOD(OnTriggerEnter2D), ENGINE_METHOD(OnCollisionEnter2D))
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider* other) { seen.push_back("trigger " + other->gameObject()->name()); }
    void OnCollisionEnter(Collision& c) { seen.push_back("contact " + c.gameObject->name()); }
    void OnTriggerEnter2D(Collider2D* other) { seen.push_back("trigger2D " + other->gameObject()->name()); }
    void OnCollisionEnter2D(Collision2D& c) { seen.push_back("contact2D " + c.gameObject->name()); }
};

class ContactsTest : public testsupport::WorldTest {
protected:
    template <class C>
    C* Make(const char* name, Vector3 at) {
        GameObject* go = world().CreateGameObject(name);
        go->transform()->set_position(at);
        go->AddComponent<Recorder>();
        return go->AddComponent<C>();
    }
    static std::vector<std::string>& Seen(Component* c) {
        return c->gameObject()->GetComponent<Recorder>()->seen;
    }
    void ExpectEntriesAsATestOfEveryPair(bool changesAfterMoves, float spread = 15);
};

TEST_F(ContactsTest, ATriggerEntryIsReportedOnceToBothSidesUntilThePairSeparates) {
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->set_isTrigger(true);
    auto* ball = Make<SphereCollider>("Ball", {5, 0, 0});
    Step();
    EXPECT_TRUE(Seen(zone).empty());

    ball->transform()->set_position({0.8f, 0, 0});
    Step();
    EXPECT_EQ(Seen(zone), (std::vector<std::string>{"trigger Ball"}));
    EXPECT_EQ(Seen(ball), (std::vector<std::string>{"trigger Zone"}));
    Step(10);
    EXPECT_EQ(Seen(zone).size(), 1u);

    // Away and back: a new entry.
    ball->transform()->set_position({5, 0, 0});
    Step();
    ball->transform()->set_position({0, 0, 0});
    Step();
    EXPECT_EQ(Seen(zone).size(), 2u);

    // Switched off and on again while overlapping: a new entry at the next physics step.
    ball->set_enabled(false);
    Step();
    ball->set_enabled(true);
    Step();
    EXPECT_EQ(Seen(zone).size(), 3u);
    ball->gameObject()->SetActive(false);
    Step();
    ball->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Seen(zone).size(), 4u);

    // No game time, no physics step, no entry.
    ball->set_enabled(false);
    Step();
    ball->set_enabled(true);
    world().time().timeScale = 0;
    Step(5);
    EXPECT_EQ(Seen(zone).size(), 4u);
    world().time().timeScale = 1;
    Step();
    EXPECT_EQ(Seen(zone).size(), 5u);
}

// Hands its object back to a pool and out again at once, as a bullet that is fired again does.
class Recycler : public Component {
    ENGINE_CLASS_METHODS(Recycler, Component, ENGINE_METHOD(OnTriggerEnter), ENGINE_METHOD(OnTriggerEnter2D))
    void OnTriggerEnter(Collider*) { Recycle(); }
    void OnTriggerEnter2D(Collider2D*) { Recycle(); }
    void Recycle() {
        gameObject()->SetActive(false);
        gameObject()->SetActive(true);
    }
};

TEST_F(ContactsTest, SwitchedOffAndOnWithNoStepBetweenItEntersAgain) {
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->set_isTrigger(true);
    auto* ball = Make<SphereCollider>("Ball", {0.5f, 0, 0});
    auto* pad = Make<BoxCollider2D>("Pad", {10, 0, 0});
    pad->set_isTrigger(true);
    auto* coin = Make<CircleCollider2D>("Coin", {10.5f, 0, 0});
    const float step = 0.02f;  // one physics step a frame
    Step(1, step);
    ASSERT_EQ(Seen(zone).size(), 1u);
    ASSERT_EQ(Seen(pad).size(), 1u);

    for (Component* c : {static_cast<Component*>(ball), static_cast<Component*>(coin)}) {
        c->set_enabled(false);
        c->set_enabled(true);
    }
    Step(1, step);
    EXPECT_EQ(Seen(zone).size(), 2u);
    EXPECT_EQ(Seen(pad).size(), 2u);

    for (Component* c : {static_cast<Component*>(ball), static_cast<Component*>(coin)})
        c->gameObject()->AddComponent<Recycler>()->Recycle();
    Step(1, step);
    EXPECT_EQ(Seen(zone).size(), 3u);
    EXPECT_EQ(Seen(pad).size(), 3u);
    // Recycled inside its own entry: it enters again at the next step, once.
    Step(1, step);
    EXPECT_EQ(Seen(zone).size(), 4u);
    EXPECT_EQ(Seen(pad).size(), 4u);
}

TEST_F(ContactsTest, ContactsNeedABodyAndGoToTheBodysObjectToo) {
    auto* wall = Make<BoxCollider>("Wall", {0, 0, 0});
    auto* crate = Make<BoxCollider>("Crate", {0.5f, 0, 0});
    Step();
    EXPECT_TRUE(Seen(wall).empty());  // two plain colliders: no contact

    GameObject* player = world().CreateGameObject("Player");
    player->AddComponent<Rigidbody>();
    auto* body = player->AddComponent<Recorder>();
    GameObject* blade = world().CreateGameObject("Blade", player);
    blade->AddComponent<Recorder>();
    auto* bladeCollider = blade->AddComponent<CapsuleCollider>();
    bladeCollider->set_direction(0);
    // On the same body as the blade, which it touches: no pair.
    GameObject* hilt = world().CreateGameObject("Hilt", player);
    hilt->transform()->set_localPosition({0, 0, 0.6f});
    hilt->AddComponent<SphereCollider>();
    player->transform()->set_position({0, 0, 0.9f});
    Step();
    EXPECT_EQ(Seen(wall), (std::vector<std::string>{"contact Blade"}));
    EXPECT_EQ(Seen(crate), (std::vector<std::string>{"contact Blade"}));
    EXPECT_EQ(Seen(bladeCollider), (std::vector<std::string>{"contact Wall", "contact Crate"}));
    EXPECT_EQ(body->seen, Seen(bladeCollider));
}

TEST_F(ContactsTest, TwoDimensionalEntriesFollowTheSameRules) {
    auto* pad = Make<BoxCollider2D>("Pad", {0, 0, 0});
    pad->set_isTrigger(true);
    auto* coin = Make<CircleCollider2D>("Coin", {3, 0, 0});
    auto* ball3D = Make<SphereCollider>("Ball3D", {0, 0, 0});  // 2D and 3D never meet
    ball3D->set_isTrigger(true);
    Step();
    EXPECT_TRUE(Seen(pad).empty());
    coin->transform()->set_position({0.8f, 0.8f, 7});  // z plays no part in 2D
    Step();
    EXPECT_EQ(Seen(pad), (std::vector<std::string>{"trigger2D Coin"}));
    EXPECT_EQ(Seen(coin), (std::vector<std::string>{"trigger2D Pad"}));
    EXPECT_TRUE(Seen(ball3D).empty());

    auto* other = Make<CircleCollider2D>("Other", {0.9f, 0.2f, 0});
    Step();
    EXPECT_EQ(Seen(coin).size(), 1u);  // no body: no contact between the two circles
    coin->gameObject()->AddComponent<Rigidbody2D>();
    Step();
    EXPECT_EQ(Seen(other), (std::vector<std::string>{"trigger2D Pad", "contact2D Coin"}));
}

TEST_F(ContactsTest, TheCollisionRelayHearsEntriesAndCanDestroyItsObject) {
    auto* zone = Make<SphereCollider>("Hurt", {0, 0, 0});
    zone->set_isTrigger(true);
    auto* relay = zone->gameObject()->AddComponent<DetectCollision>();
    relay->isDestroyWhenHitCollider = true;
    std::vector<std::string> hits;
    relay->onHit = [&](GameObject* obj) { hits.push_back(obj->name()); };
    Ref<GameObject> ref = zone->gameObject();

    auto* pad = Make<BoxCollider2D>("Pad2D", {0, 0, 0});
    pad->set_isTrigger(true);
    auto* relay2D = pad->gameObject()->AddComponent<DetectCollision>();
    relay2D->onHit = [&](GameObject* obj) { hits.push_back("2D " + obj->name()); };

    Make<SphereCollider>("Zombie", {0.5f, 0, 0});
    Make<CircleCollider2D>("Coin", {0.5f, 0, 0});
    Step();
    EXPECT_EQ(hits, (std::vector<std::string>{"Zombie", "2D Coin"}));
    EXPECT_FALSE(ref);
}

// Moves its body by a velocity at each physics step, as a bullet or a walking fighter does.
class Mover : public Component {
    ENGINE_CLASS(Mover, Component)
    Vector3 velocity;

protected:
    void FixedUpdate() override {
        auto* body = gameObject()->GetComponent<Rigidbody>();
        body->MovePosition(body->position() + velocity * world().time().deltaTime);
    }
};

TEST_F(ContactsTest, KinematicBodiesMovedEachStepMeetObstaclesTriggersAndEachOther) {
    auto* bullet = Make<SphereCollider>("Bullet", {0, 1, 0});
    bullet->set_radius(0.1f);
    bullet->gameObject()->AddComponent<Rigidbody>();
    bullet->gameObject()->AddComponent<Mover>()->velocity = {30, 0, 0};  // 0.6 a step
    auto* fighter = Make<CapsuleCollider>("Fighter", {12, 1, 0});
    fighter->gameObject()->AddComponent<Rigidbody>();
    fighter->gameObject()->AddComponent<Mover>()->velocity = {-3, 0, 0};  // 0.06 a step
    Make<BoxCollider>("Zone", {3.1f, 1, 0})->set_isTrigger(true);         // from x 2.6 to 3.6
    Make<BoxCollider>("Wall", {9, 1, 0});                                 // from x 8.5 to 9.5

    // A move waits for the physics step.
    auto* body = fighter->gameObject()->GetComponent<Rigidbody>();
    body->MovePosition({20, 1, 0});
    body->MovePosition({12, 1, 0});  // the last one wins
    EXPECT_EQ(body->position(), (Vector3{12, 1, 0}));

    std::map<std::string, int> firstStep;
    for (int step = 1; step <= 40; ++step) {
        Step(1, 0.02f);  // one physics step a frame
        for (Component* c : std::initializer_list<Component*>{bullet, fighter})
            for (const std::string& seen : Seen(c))
                firstStep.emplace(c->gameObject()->name() + " <- " + seen, step);
    }
    // The entry comes in the step of the move that makes the overlap.
    EXPECT_EQ(firstStep, (std::map<std::string, int>{{"Bullet <- trigger Zone", 5},
                                                     {"Bullet <- contact Wall", 14},
                                                     {"Bullet <- contact Fighter", 18},
                                                     {"Fighter <- contact Bullet", 18},
                                                     {"Fighter <- contact Wall", 34}}));
    EXPECT_EQ(Seen(bullet).size(), 3u);  // once each, though it stays inside the fighter after
}

TEST_F(ContactsTest, AColliderThatJoinsABodyMeetsWhatItTouches) {
    auto* wall = Make<BoxCollider>("Wall", {0, 0, 0});
    auto* crate = Make<BoxCollider>("Crate", {0.5f, 0, 0});
    auto* plank = Make<BoxCollider>("Plank", {-0.5f, 0, 0});
    Step();
    EXPECT_TRUE(Seen(wall).empty());

    GameObject* cart = world().CreateGameObject("Cart");
    cart->AddComponent<Rigidbody>();
    crate->transform()->SetParent(cart->transform());  // now on a body
    Step();
    EXPECT_EQ(Seen(wall), (std::vector<std::string>{"contact Crate"}));

    plank->transform()->SetParent(world().CreateGameObject("Shelf")->transform());
    plank->transform()->parent()->gameObject()->AddComponent<Rigidbody>();  // a body comes above it
    Step();
    EXPECT_EQ(Seen(wall), (std::vector<std::string>{"contact Crate", "contact Plank"}));
    EXPECT_EQ(Seen(crate), (std::vector<std::string>{"contact Wall", "contact Plank"}));
}

// A body that goes while its move waits for the physics step is left out of it; the moves queued before
// and after it still apply.
TEST_F(ContactsTest, ABodyThatGoesWhileItsMoveWaitsIsLeftOutOfTheStep) {
    struct Case {
        const char* name;
        bool wholeObject;  // else the body alone
        bool awake;        // else on an inactive object, so it never woke
    };
    for (const Case& c : {Case{"the body", false, true}, Case{"its object", true, true},
                          Case{"a body that never woke", true, false}}) {
        SCOPED_TRACE(c.name);
        auto* before = Make<SphereCollider>("Before", {0, 0, 0})->gameObject()->AddComponent<Rigidbody>();
        GameObject* host = world().CreateGameObject("Goes");
        if (!c.awake) host->SetActive(false);
        auto* going = host->AddComponent<Rigidbody>();
        auto* after = Make<SphereCollider>("After", {0, 0, 0})->gameObject()->AddComponent<Rigidbody>();
        before->MovePosition({1, 0, 0});
        going->MovePosition({5, 0, 0});
        after->MovePosition({2, 0, 0});
        Ref<Rigidbody> ref = going;
        if (c.wholeObject)
            world().Destroy(host);
        else
            world().Destroy(going);
        Step(1, 0);  // no game time: no physics step, but the end of the frame takes the body
        ASSERT_FALSE(ref);
        EXPECT_EQ(before->position(), Vector3::zero());
        Step();
        EXPECT_EQ(before->position(), (Vector3{1, 0, 0}));
        EXPECT_EQ(after->position(), (Vector3{2, 0, 0}));
        // Queued again, they move again.
        before->MovePosition({3, 0, 0});
        Step();
        EXPECT_EQ(before->position(), (Vector3{3, 0, 0}));
    }
}

// Many colliders moving about, some on bodies, some triggers: each step's entries are the pairs that can
// meet and began to overlap, exactly as a test of every pair finds them. With changes after the moves,
// a collider marked by its move first must still be tested as a trigger or on a new body.
void ContactsTest::ExpectEntriesAsATestOfEveryPair(bool changesAfterMoves, float spread) {
    std::mt19937 rng(11);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<Collider*> all;
    for (int i = 0; i < 150; ++i) {
        std::string name = "c" + std::to_string(i);
        Vector3 at{uniform(-spread, spread), 0, uniform(-spread, spread)};
        Collider* c = i % 3 == 0   ? static_cast<Collider*>(Make<BoxCollider>(name.c_str(), at))
                      : i % 3 == 1 ? static_cast<Collider*>(Make<SphereCollider>(name.c_str(), at))
                                   : static_cast<Collider*>(Make<CapsuleCollider>(name.c_str(), at));
        c->gameObject()->set_name(name);
        if (i % 4 == 0) c->gameObject()->AddComponent<Rigidbody>();
        if (i % 5 == 0) c->set_isTrigger(true);
        all.push_back(c);
    }
    auto canMeet = [](Collider* a, Collider* b) {
        bool body = a->gameObject()->GetComponent<Rigidbody>() || b->gameObject()->GetComponent<Rigidbody>();
        if (!(a->isTrigger() || b->isTrigger() || body)) return false;
        return std::visit(
            [](const auto& x, const auto& y) {
                if constexpr (requires { shapes::Overlap(x, y); })
                    return shapes::Overlap(x, y);
                else
                    return shapes::Overlap(y, x);
            },
            a->WorldShape(), b->WorldShape());
    };
    std::set<std::pair<std::string, std::string>> touching;
    size_t heard = 0;
    for (int step = 0; step < 40; ++step) {
        for (int k = 0; k < 40; ++k)
            all[rng() % all.size()]->transform()->Translate({uniform(-1, 1), 0, uniform(-1, 1)}, true);
        Collider* flip = all[rng() % all.size()];
        flip->set_enabled(!flip->enabled());
        if (changesAfterMoves)
            for (int k = 0; k < 3; ++k) {
                Collider* c = all[rng() % all.size()];
                c->transform()->Translate({uniform(-1, 1), 0, uniform(-1, 1)}, true);
                if (k == 0 && !c->gameObject()->GetComponent<Rigidbody>())
                    c->gameObject()->AddComponent<Rigidbody>();
                else
                    c->set_isTrigger(!c->isTrigger());
            }
        Step(1, 0.02f);

        std::set<std::pair<std::string, std::string>> now, entered;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (!all[i]->enabled() || !all[j]->enabled() || !canMeet(all[i], all[j])) continue;
                std::pair<std::string, std::string> key{all[i]->gameObject()->name(),
                                                        all[j]->gameObject()->name()};
                now.insert(key);
                if (!touching.count(key)) entered.insert(key);
            }
        touching = now;
        std::set<std::pair<std::string, std::string>> reported;
        for (Collider* c : all) {
            auto& seen = Seen(c);
            for (const std::string& line : seen) {
                std::string other = line.substr(line.find(' ') + 1);
                std::string self = c->gameObject()->name();
                if (std::stoi(self.substr(1)) < std::stoi(other.substr(1))) reported.insert({self, other});
            }
            heard += seen.size();
            seen.clear();
        }
        ASSERT_EQ(reported, entered) << "step " << step;
    }
    EXPECT_GT(heard, 20u);  // the scene does meet
}

TEST_F(ContactsTest, EntriesAmongManyMovingCollidersMatchATestOfEveryPair) {
    ExpectEntriesAsATestOfEveryPair(false);
}

TEST_F(ContactsTest, EntriesMatchATestOfEveryPairWhenTriggerFlagsAndBodiesChangeAfterMoves) {
    ExpectEntriesAsATestOfEveryPair(true);
}

// A crowd: each collider has dozens of pairs, far more than a slot keeps in line, and pairs leave from
// the middle of those lists as colliders move apart or are switched off.
TEST_F(ContactsTest, EntriesInACrowdMatchATestOfEveryPair) {
    ExpectEntriesAsATestOfEveryPair(true, 4);
}

}  // namespace
