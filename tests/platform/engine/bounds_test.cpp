// The settle loops of a frame have named bounds: each ends with a warning that says what ran out, and the
// rest goes on in a later frame instead of stopping silently.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using BoundsTest = testsupport::WorldTest;

// Each start step adds another of its kind.
struct Breeder : Component {
    void Start() override { gameObject()->AddComponent<Breeder>(); }
};

// Each destruction step makes a new object of its kind and destroys it.
struct Phoenix : Component {
    void OnDestroy() override {
        GameObject* ash = world().CreateGameObject("ash");
        ash->AddComponent<Phoenix>();
        world().Destroy(ash);
    }
};

// Each destruction step makes a new object in the scene that is being cleared.
struct Seeder : Component {
    void OnDestroy() override { world().CreateGameObject("seed")->AddComponent<Seeder>(); }
};

class Ticker : public Component {
    ENGINE_CLASS_METHODS(Ticker, Component, ENGINE_METHOD(Tick))

public:
    int ticks = 0;
    void Tick() { ++ticks; }
};

TEST_F(BoundsTest, StartStepsThatKeepAddingStartTheRestNextFrame) {
    world().CreateGameObject("b")->AddComponent<Breeder>();
    Step();
    EXPECT_TRUE(log().Contains("Start steps kept adding components"));
    GameObject* go = world().Find("b");
    size_t afterOne = go->components().size();
    Step();
    EXPECT_GT(go->components().size(), afterOne);
}

TEST_F(BoundsTest, DestructionThatKeepsDestroyingMoreGoesOnAtTheNextEndOfFrame) {
    world().Destroy(world().CreateGameObject("p")->AddComponent<Phoenix>()->gameObject());
    Step();
    EXPECT_TRUE(log().Contains("Destruction steps kept destroying more"));
    EXPECT_EQ(world().Find("p"), nullptr);
    size_t warnings = log().Count("kept destroying more");
    Step();
    EXPECT_GT(log().Count("kept destroying more"), warnings);
}

TEST_F(BoundsTest, ASceneThatKeepsMakingObjectsAsItGoesLeavesTheRestAndLoadsTheNext) {
    world().resources().RegisterScene("Next", [](World& w) { w.CreateGameObject("built"); });
    world().CreateGameObject("first")->AddComponent<Seeder>();
    world().LoadScene("Next");
    Step();
    EXPECT_TRUE(log().Contains("kept making objects in the scene for 8 rounds"));
    EXPECT_EQ(world().activeSceneName(), "Next");
    EXPECT_NE(world().Find("built"), nullptr);
}

TEST_F(BoundsTest, ARepeatingInvocationFarBehindCatchesUpOverFrames) {
    auto* t = world().CreateGameObject("t")->AddComponent<Ticker>();
    t->InvokeRepeating("Tick", 0, 0.0001f);
    Step(1, 2.0f);  // some 20000 ticks are due
    EXPECT_EQ(t->ticks, 10000);
    EXPECT_TRUE(log().Contains("fell more than 10000 periods behind"));
    Step(1, 0.0f);
    EXPECT_GT(t->ticks, 10000);
    EXPECT_TRUE(t->IsInvoking("Tick"));
}

}  // namespace
