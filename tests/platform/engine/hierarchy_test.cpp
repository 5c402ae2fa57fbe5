// Roots and children as objects are built, moved and switched: the root list keeps its order and places,
// and a switch of a parent reaches every child.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using HierarchyTest = testsupport::WorldTest;

std::vector<std::string> RootNamesOf(const World& w) {
    std::vector<std::string> names;
    for (GameObject* go : w.rootObjects()) names.push_back(go->name());
    return names;
}

TEST_F(HierarchyTest, ObjectsBuiltUnderAParentNeverCountAmongTheRoots) {
    const std::vector<std::string> before = RootNamesOf(world());
    GameObject* a = world().CreateGameObject("a");
    GameObject* b = world().CreateGameObject("b");
    // Enough children to have made the root list compact many times over.
    for (int i = 0; i < 200; ++i) world().CreateGameObject("child", i % 2 ? a : b);
    GameObject* c = world().CreateGameObject("c");
    std::vector<std::string> expected = before;
    for (const char* n : {"a", "b", "c"}) expected.push_back(n);
    EXPECT_EQ(RootNamesOf(world()), expected);
    const int first = a->transform()->GetSiblingIndex();
    EXPECT_GE(first, 0);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), first + 1);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), first + 2);
    EXPECT_EQ(a->transform()->childCount(), 100);
    EXPECT_EQ(b->transform()->childCount(), 100);
}

TEST_F(HierarchyTest, RootsKeepTheirOrderAsRootsAndChildrenMove) {
    GameObject* a = world().CreateGameObject("a");
    GameObject* b = world().CreateGameObject("b");
    GameObject* c = world().CreateGameObject("c");
    const size_t base = RootNamesOf(world()).size() - 3;
    auto tail = [&] {
        std::vector<std::string> names = RootNamesOf(world());
        return std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(base), names.end());
    };
    struct Move {
        GameObject* object;
        GameObject* parent;
        std::vector<std::string> roots;
    };
    GameObject* child = world().CreateGameObject("child", c);
    const std::vector<Move> moves = {
        {a, b, {"b", "c"}},                 // a root from the middle
        {c, b, {"b"}},                      // the newest root
        {child, nullptr, {"b", "child"}},   // a child comes back as the newest root
        {a, nullptr, {"b", "child", "a"}},  // and another
        {child, a, {"b", "a"}},             // a root not at the end
        {b, a, {"a"}},                      // the oldest root
    };
    for (const Move& m : moves) {
        m.object->transform()->SetParent(m.parent ? m.parent->transform() : nullptr);
        EXPECT_EQ(tail(), m.roots) << m.object->name();
        // Places among the scene's roots follow the list.
        const std::vector<GameObject*> roots = world().rootObjects();
        for (size_t i = base + 1; i < roots.size(); ++i)
            EXPECT_EQ(roots[i]->transform()->GetSiblingIndex(),
                      roots[i - 1]->transform()->GetSiblingIndex() + 1)
                << m.object->name();
    }
}

struct EnableCount : Component {
    int enabled = 0;
    int disabled = 0;
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

// A child that, on being switched off, takes the sibling after it away from the parent.
struct Kidnapper : EnableCount {
    GameObject* victim = nullptr;
    GameObject* away = nullptr;
    void OnDisable() override {
        EnableCount::OnDisable();
        if (victim) victim->transform()->SetParent(away->transform());
    }
};

TEST_F(HierarchyTest, SwitchingAParentReachesEveryChildOfAnyCount) {
    for (int count : {1, 32, 33, 100}) {
        GameObject* parent = world().CreateGameObject("parent");
        std::vector<EnableCount*> kids;
        for (int i = 0; i < count; ++i)
            kids.push_back(world().CreateGameObject("kid", parent)->AddComponent<EnableCount>());
        parent->SetActive(false);
        for (EnableCount* k : kids) {
            EXPECT_FALSE(k->gameObject()->activeInHierarchy()) << count;
            EXPECT_EQ(k->disabled, 1) << count;
        }
        parent->SetActive(true);
        for (EnableCount* k : kids) {
            EXPECT_TRUE(k->gameObject()->activeInHierarchy()) << count;
            EXPECT_EQ(k->enabled, 2) << count;
        }
    }
}

TEST_F(HierarchyTest, ChildrenMovedAwayDuringTheSwitchStillGetIt) {
    for (int count : {2, 40}) {
        GameObject* parent = world().CreateGameObject("parent");
        GameObject* away = world().CreateGameObject("away");
        auto* first = world().CreateGameObject("first", parent)->AddComponent<Kidnapper>();
        std::vector<EnableCount*> rest;
        for (int i = 1; i < count; ++i)
            rest.push_back(world().CreateGameObject("kid", parent)->AddComponent<EnableCount>());
        first->victim = rest.front()->gameObject();
        first->away = away;
        parent->SetActive(false);
        // The taken child was among the children when the switch began: it is walked, and is active
        // again under its new, active parent.
        EXPECT_EQ(rest.front()->gameObject()->parent(), away);
        EXPECT_TRUE(rest.front()->gameObject()->activeInHierarchy()) << count;
        for (size_t i = 1; i < rest.size(); ++i)
            EXPECT_FALSE(rest[i]->gameObject()->activeInHierarchy()) << count;
        EXPECT_EQ(parent->transform()->childCount(), count - 1);
    }
}

}  // namespace
