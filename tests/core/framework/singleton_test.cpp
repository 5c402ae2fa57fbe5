/*
 * Checks how a Singleton is found, created, kept and made again, and then two small helpers, the
 * list shuffle and the debug log. Instance first looks for a component in the current world and
 * creates a persistent object only if there is none, while Find never creates. A component that a
 * scene holds dies with that scene, so the next access has to make a new one. Each world has its
 * own instance, chosen by the world in scope.
 */
#include <gtest/gtest.h>

#include "core/framework/DebugLog.h"
#include "core/framework/IListExtensions.h"
#include "core/framework/Singleton.h"
#include "support/WorldTest.h"

using namespace engine;

// Asks for Instance from within its own Awake. It must get itself back, or creation would recurse
// or leave a second manager; awakes counts the creations.
class SampleManager : public Singleton<SampleManager> {
    ENGINE_CLASS(SampleManager, Singleton<SampleManager>)
    int awakes = 0;
    // Creation steps that reach Instance again find the one being made.
    SampleManager* seenInAwake = nullptr;

protected:
    void Awake() override {
        ++awakes;
        seenInAwake = Instance();
    }
};

namespace {

using SingletonTest = testsupport::WorldTest;

TEST_F(SingletonTest, FirstAccessCreatesOneKeptObjectNamedAfterTheClass) {
    // Has to come first, because Instance below creates the object.
    EXPECT_EQ(SampleManager::Find(), nullptr);
    SampleManager* m = SampleManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "(singleton) SampleManager");
    EXPECT_EQ(m->awakes, 1);
    EXPECT_EQ(m->seenInAwake, m);
    EXPECT_EQ(SampleManager::Instance(), m);
    EXPECT_EQ(world().FindObjectsOfType<SampleManager>().size(), 1u);

    world().resources().RegisterScene("Other", [](World&) {});
    world().LoadScene("Other");
    Step();
    EXPECT_EQ(SampleManager::Instance(), m);  // kept across the scene change
}

TEST_F(SingletonTest, ASceneHeldInstanceIsTakenAndRecreatedAfterItsSceneGoes) {
    world().resources().RegisterScene(
        "WithManager", [](World& w) { w.CreateGameObject("SceneManager")->AddComponent<SampleManager>(); });
    world().resources().RegisterScene("Empty", [](World&) {});
    world().LoadScene("WithManager");
    Step();
    SampleManager* held = SampleManager::Instance();
    EXPECT_EQ(held->gameObject()->name(), "SceneManager");
    // The scene's manager goes with its scene, so held is dead after the step and must not be
    // used; Instance has to notice this and not return the old pointer.
    world().LoadScene("Empty");
    Step();
    SampleManager* made = SampleManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) SampleManager");
    EXPECT_EQ(made->gameObject()->sceneId(), kPersistentScene);
}

TEST_F(SingletonTest, InstancesArePerWorld) {
    SampleManager* mine = SampleManager::Instance();
    testsupport::TestWorld other;
    // Makes the second world the current one, so Instance searches and creates there until the
    // scope ends.
    WorldScope scope(other.world());
    EXPECT_NE(SampleManager::Instance(), mine);
}

TEST_F(SingletonTest, ShuffleUsesTheEngineGeneratorAndKeepsTheItems) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    world().random().Seed(3);
    IListExtensions::Shuffle(a);
    // The same seed must give the same order, which holds only if Shuffle draws its numbers from
    // the world's generator and nowhere else.
    world().random().Seed(3);
    IListExtensions::Shuffle(b);
    EXPECT_EQ(a, b);
    // Sorting brings back 1 to 8, so no item was lost or doubled.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    IListExtensions::Shuffle(empty);
}

TEST_F(SingletonTest, DebugLogWritesToTheConsole) {
    DebugLog::Log("hello console");
    EXPECT_TRUE(log().Contains("hello console"));
}

}  // namespace
