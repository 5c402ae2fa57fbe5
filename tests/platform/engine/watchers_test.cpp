// Transform watchers: who hears a change of pose as objects are built, moved, reordered and destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Writes its name into a shared journal each time it is told ("name*" when the parents changed).
class JournalWatcher final : public TransformWatcher {
public:
    JournalWatcher(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    void OnTransformMoved(bool reparented) override { journal_.push_back(name_ + (reparented ? "*" : "")); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class WatchersTest : public testsupport::WorldTest {
protected:
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return world().CreateGameObject(name, parent);
    }
    void Watch(GameObject* go, const char* name) {
        watchers_.push_back(std::make_unique<JournalWatcher>(name, journal_));
        go->transform()->AddWatcher(watchers_.back().get());
    }
    // Who hears a step of the object along x.
    std::vector<std::string> HeardWhenMoved(GameObject* go) {
        journal_.clear();
        Transform* t = go->transform();
        t->set_localPosition(t->localPosition() + Vector3{1, 0, 0});
        return journal_;
    }

    std::vector<std::string> journal_;
    std::vector<std::unique_ptr<JournalWatcher>> watchers_;
};

using Heard = std::vector<std::string>;

TEST_F(WatchersTest, APoseChangeReachesTheWatchersBelowInSiblingOrderThroughEveryChangeOfTheTree) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* a1 = Make("a1", a);
    GameObject* b = Make("b", root);
    // A model's bones: many children, none watched.
    for (int i = 0; i < 40; ++i) Make("bone", Make("bone", b));
    GameObject* c = Make("c", root);
    Watch(a1, "a1");
    Watch(c, "c");
    EXPECT_EQ(HeardWhenMoved(root), (Heard{"a1", "c"}));
    EXPECT_EQ(HeardWhenMoved(b), Heard{});
    EXPECT_EQ(HeardWhenMoved(a1), Heard{"a1"});

    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(HeardWhenMoved(root), (Heard{"c", "a1"}));

    b->transform()->set_position(Vector3{5, 0, 0});
    a1->transform()->SetParent(b->transform());
    ASSERT_FALSE(journal_.empty());
    EXPECT_EQ(journal_.back(), "a1*");
    EXPECT_EQ(HeardWhenMoved(a), Heard{});
    EXPECT_EQ(HeardWhenMoved(b), Heard{"a1"});
    EXPECT_EQ(HeardWhenMoved(root), (Heard{"c", "a1"}));  // c, a (nothing below now), b

    // A watched object made deep under an unwatched child.
    GameObject* deep = Make("f", Make("e", Make("d", a)));
    Watch(deep, "f");
    EXPECT_EQ(HeardWhenMoved(root), (Heard{"c", "f", "a1"}));

    c->transform()->SetParent(nullptr);
    EXPECT_EQ(HeardWhenMoved(root), (Heard{"f", "a1"}));
    EXPECT_EQ(HeardWhenMoved(c), Heard{"c"});

    world().Destroy(a1);
    world().Destroy(deep->transform()->parent()->gameObject());
    Step();
    EXPECT_EQ(HeardWhenMoved(root), Heard{});
    EXPECT_EQ(HeardWhenMoved(b), Heard{});
}

TEST_F(WatchersTest, ARemovedWatcherHearsNothingAndTheSamePoseSetAgainTellsNoOne) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    Watch(child, "one");
    Watch(child, "two");
    EXPECT_EQ(HeardWhenMoved(root), (Heard{"one", "two"}));
    child->transform()->RemoveWatcher(watchers_[0].get());
    EXPECT_EQ(HeardWhenMoved(root), Heard{"two"});
    // Emptied and filled again (a pooled collider switched off and on), and the moved one's own watcher
    // added after its list was made: it is told first.
    child->transform()->RemoveWatcher(watchers_[1].get());
    EXPECT_EQ(HeardWhenMoved(root), Heard{});
    Watch(child, "three");
    Watch(root, "own");
    EXPECT_EQ(HeardWhenMoved(root), (Heard{"own", "three"}));
    journal_.clear();
    root->transform()->set_localPosition(root->transform()->localPosition());
    EXPECT_EQ(journal_, Heard{});
}

TEST_F(WatchersTest, ATransformLeftWithoutWatchersIsDroppedFromTheListsAndHearsAgainOnceWatched) {
    // A gun with its pooled bullets as children, each with a trail; a deep chain beside them.
    GameObject* gun = Make("gun");
    std::vector<GameObject*> bullet, trail;
    for (int i = 0; i < 4; ++i) {
        bullet.push_back(Make("bullet", gun));
        trail.push_back(Make("trail", bullet.back()));
    }
    GameObject* e = Make("e", Make("d", gun));
    GameObject* f = Make("f", e);
    Watch(bullet[0], "b0");
    Watch(bullet[1], "b1");
    Watch(trail[1], "t1");
    Watch(bullet[2], "b2");
    Watch(bullet[3], "b3");
    Watch(f, "f");
    EXPECT_EQ(HeardWhenMoved(gun), (Heard{"b0", "b1", "t1", "b2", "b3", "f"}));

    // Switched off, then a shot leaves the pool: the gun's list is gathered again without them.
    for (GameObject* go : {bullet[0], trail[1], bullet[2], bullet[3], f})
        for (auto& w : watchers_) go->transform()->RemoveWatcher(w.get());
    bullet[3]->transform()->SetParent(nullptr);
    EXPECT_EQ(HeardWhenMoved(gun), Heard{"b1"});
    EXPECT_EQ(HeardWhenMoved(gun), Heard{"b1"});

    // Watched again in another order (and halfway down the chain): told in sibling order, depth first.
    Watch(bullet[2], "b2");
    Watch(e, "e");
    Watch(trail[1], "t1");
    Watch(bullet[0], "b0");
    EXPECT_EQ(HeardWhenMoved(gun), (Heard{"b0", "b1", "t1", "b2", "e"}));

    // Back in the pool, moved among its siblings, and destroyed while dropped from the lists.
    bullet[3]->transform()->SetParent(gun->transform());
    Watch(trail[3], "t3");
    bullet[3]->transform()->SetSiblingIndex(0);
    EXPECT_EQ(HeardWhenMoved(gun), (Heard{"t3", "b0", "b1", "t1", "b2", "e"}));
    world().Destroy(f);
    world().Destroy(bullet[1]);
    Step();
    EXPECT_EQ(HeardWhenMoved(gun), (Heard{"t3", "b0", "b2", "e"}));
}

}  // namespace
