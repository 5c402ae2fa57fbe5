// Destruction, handles, finding, transforms and scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Counts its own OnDisable and OnDestroy calls in ints that a test lends it; a null pointer leaves
// that call uncounted. The ints are locals of the test body, so a counter with a pointer set has
// to be destroyed before the body returns, or it is left holding a dangling pointer.
struct Counter : Component {
    int* destroyed = nullptr;
    int* disabled = nullptr;
    void OnDisable() override {
        if (disabled) ++*disabled;
    }
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};
// Adds nothing to Counter. It is a separate derived type so that a search for Counter has a
// subclass to include and a search for Special has plain counters to leave out.
struct Special : Counter {};

// Destruction steps that add to the dying tree or move part of it away.
struct Spawner : Counter {
    GameObject* newcomer = nullptr;  // moved into the dying tree
    GameObject* runaway = nullptr;   // a child of it, moved out under a survivor
    GameObject* haven = nullptr;
    void OnDestroy() override {
        // Overriding hides the base version, so without this call the spawner itself would be
        // missing from the count.
        Counter::OnDestroy();
        // From here on the tree grows while it is being destroyed: first a new child with a
        // counter, then a new component on the dying object itself. Both share the spawner's int,
        // so a missed OnDestroy shows up as a low total.
        GameObject* late = world().CreateGameObject("late", gameObject());
        late->AddComponent<Counter>()->destroyed = destroyed;
        gameObject()->AddComponent<Counter>()->destroyed = destroyed;
        if (newcomer) newcomer->transform()->SetParent(transform());
        // haven is read without a check, so a test that sets runaway must set haven as well.
        if (runaway) runaway->transform()->SetParent(haven->transform());
    }
};

using ObjectsTest = testsupport::WorldTest;

TEST_F(ObjectsTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    int destroyed = 0, disabled = 0;
    GameObject* go = world().CreateGameObject("a");
    auto* c = go->AddComponent<Counter>();
    c->destroyed = &destroyed;
    c->disabled = &disabled;
    // Both handles are taken before Destroy, so they show what existing references see once the
    // object is gone.
    Ref<GameObject> handle = go;
    Ref<Counter> compHandle = c;
    world().Destroy(go);
    world().Destroy(go);  // twice is harmless
    EXPECT_TRUE(go->IsPendingDestroy());
    EXPECT_EQ(world().Find("a"), go);  // still present and findable
    EXPECT_EQ(world().FindObjectOfType<Counter>(), c);
    EXPECT_EQ(destroyed, 0);
    // The destruction takes effect within this frame. Everything checked above it describes an
    // object that is pending but still whole.
    Step();
    // Exactly one, although Destroy was called twice: the second request must not run the
    // callbacks again.
    EXPECT_EQ(destroyed, 1);
    // OnDisable is owed to a component that was enabled when it died, and it too must run just
    // once.
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(compHandle.get(), nullptr);
    EXPECT_EQ(world().Find("a"), nullptr);
}

TEST_F(ObjectsTest, HandlesCopiedConvertedOrResetReadTheirObjectUntilItGoes) {
    GameObject* go = world().CreateGameObject("a");
    auto* c = go->AddComponent<Counter>();
    Ref<Counter> direct = c;
    Ref<Counter> copy = direct;
    // A handle to the derived type converts to a handle to its base and must follow the same
    // object.
    Ref<Component> widened = direct;
    Ref<Counter> cleared = c;
    cleared.reset();
    Ref<Counter> none;
    EXPECT_EQ(copy.get(), c);
    // The cast makes both sides Component pointers, so the comparison is with the base part of c.
    EXPECT_EQ(widened.get(), static_cast<Component*>(c));
    EXPECT_EQ(cleared.get(), nullptr);
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_TRUE(copy == direct);
    world().Destroy(go);
    EXPECT_EQ(direct.get(), c) << "read until the destruction takes effect";
    Step(2);  // destroyed, and its memory freed: the handles never read it again
    // The list holds pointers to the handles, so the originals are read here and not fresh copies
    // of them.
    for (const Ref<Counter>* h : {&direct, &copy, &cleared, &none}) EXPECT_EQ(h->get(), nullptr);
    EXPECT_EQ(widened.get(), nullptr);
    // One handle outlived its object and the other never had one. Both read as null, and that
    // makes them equal.
    EXPECT_TRUE(direct == none);
}

TEST_F(ObjectsTest, DestroyingAParentTakesItsChildrenButNotDetachedOnes) {
    GameObject* parent = world().CreateGameObject("parent");
    Ref<GameObject> kept = world().CreateGameObject("kept", parent);
    Ref<GameObject> child = world().CreateGameObject("child", parent);
    Ref<GameObject> grandchild = world().CreateGameObject("grandchild", child);
    // Detaching comes before Destroy, so kept is a root by the time its former parent goes and
    // must not be taken along.
    kept->transform()->SetParent(nullptr);
    world().Destroy(parent);
    Step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    // An assertion, not an expectation, because the next line reads through the handle.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent(), nullptr);
}

// An object counts as pending when it was asked for itself or when it currently sits under
// something pending. The second part changes with the tree: moving out clears it and moving in
// sets it, up to the moment the destruction runs.
TEST_F(ObjectsTest, PendingDestroyFollowsTheTree) {
    GameObject* parent = world().CreateGameObject("parent");
    Ref<GameObject> leaving = world().CreateGameObject("leaving", parent);
    Ref<GameObject> asked = world().CreateGameObject("asked", parent);
    Ref<GameObject> arriving = world().CreateGameObject("arriving");
    world().Destroy(parent);
    world().Destroy(asked);  // asked for itself too: leaving the tree does not save it
    EXPECT_TRUE(leaving->IsPendingDestroy());
    // These moves happen between the request and the end of the frame. leaving was pending through
    // its parent alone, so it is saved; arriving was never asked for, yet is now doomed by its new
    // parent.
    leaving->transform()->SetParent(nullptr);
    asked->transform()->SetParent(nullptr);
    arriving->transform()->SetParent(parent->transform());
    EXPECT_FALSE(leaving->IsPendingDestroy());
    EXPECT_TRUE(asked->IsPendingDestroy());
    EXPECT_TRUE(arriving->IsPendingDestroy());
    Step();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(arriving);
    ASSERT_TRUE(leaving);
    // Nothing of the old parent's request may stick to the survivor, or a later frame could
    // destroy it.
    EXPECT_FALSE(leaving->IsPendingDestroy());
    world().Destroy(leaving);  // a survivor can still be destroyed later
    Step();
    EXPECT_FALSE(leaving);
}

TEST_F(ObjectsTest, WhatDestructionStepsAddToTheDyingTreeGoesWithIt) {
    int destroyed = 0;
    GameObject* dying = world().CreateGameObject("dying");
    GameObject* haven = world().CreateGameObject("haven");
    // The runaway starts inside the dying tree and is moved out by the spawner's OnDestroy. By
    // then the destruction has begun, so unlike a move made before the end of the frame, this one
    // does not save it.
    Ref<GameObject> runaway = world().CreateGameObject("runaway", dying);
    runaway->AddComponent<Counter>()->destroyed = &destroyed;
    Ref<GameObject> newcomer = world().CreateGameObject("newcomer");
    newcomer->AddComponent<Counter>()->destroyed = &destroyed;
    auto* s = dying->AddComponent<Spawner>();
    s->destroyed = &destroyed;
    s->newcomer = newcomer;
    s->runaway = runaway;
    s->haven = haven;
    // Only dying is asked for. The newcomer and the late child are reached because they join its
    // tree during the destruction.
    world().Destroy(dying);
    Step();
    // The spawner, the counters it added to its object and to a new child, the newcomer and the runaway.
    EXPECT_EQ(destroyed, 5);
    EXPECT_FALSE(newcomer);
    EXPECT_FALSE(runaway);
    EXPECT_EQ(world().Find("late"), nullptr);
    // The runaway was moved under haven before it died, so its destruction also has to unlink it
    // there.
    EXPECT_EQ(haven->transform()->childCount(), 0);  // holds no destroyed child
    // More frames run over what is left, which gives a stale link to the destroyed objects a
    // chance to show itself.
    Step(2);
}

TEST_F(ObjectsTest, DestructionStepsThatKeepAddingToTheirTreeStillEnd) {
    // Replaces itself on destruction: each OnDestroy adds another Hydra to the same object, so
    // repeating until no component is left would not finish.
    struct Hydra : Component {
        void OnDestroy() override { gameObject()->AddComponent<Hydra>(); }
    };
    Ref<GameObject> go = world().CreateGameObject("hydra");
    go->AddComponent<Hydra>();
    world().Destroy(go);
    // Returning from this call is itself part of the check, since an unbounded loop would hang
    // here.
    Step(2);
    EXPECT_FALSE(go);
    // The world gives up after a fixed number of passes and logs it. The text is matched
    // literally, so changing the limit or the wording means changing this line.
    EXPECT_TRUE(log().Contains("kept adding components for 16 passes"));
}

TEST_F(ObjectsTest, TimedDestroyCountsGameTime) {
    Ref<GameObject> go = world().CreateGameObject("a");
    world().Destroy(go, 1.0f);
    // At scale 0 the two seconds that follow add no game time, so the whole one second delay is
    // still ahead afterwards.
    world().time().timeScale = 0;
    RunFor(2.0f);
    EXPECT_TRUE(go);
    world().time().timeScale = 1;
    // 29 default steps must stay short of one second of game time and the 30th must reach it. That
    // fits a step of 1/30 s, where 29 steps make about 0.967 s.
    Step(29);
    EXPECT_TRUE(go);
    Step(1);
    EXPECT_FALSE(go);
}

TEST_F(ObjectsTest, DestroyAComponentAlone) {
    int destroyed = 0;
    GameObject* go = world().CreateGameObject("a");
    auto* c = go->AddComponent<Counter>();
    c->destroyed = &destroyed;
    world().Destroy(c);
    // The component stays attached and can be looked up until the end of the frame, as a destroyed
    // object does.
    EXPECT_EQ(go->GetComponent<Counter>(), c);
    Step();
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(destroyed, 1);
    // Destroying a component must leave the object that carried it in the world.
    EXPECT_EQ(world().Find("a"), go);
}

TEST_F(ObjectsTest, FindByTypeSeesActiveObjectsInCreationOrderAndSubclasses) {
    GameObject* a = world().CreateGameObject("a");
    a->SetActive(false);
    // Added while its object is inactive, so the component has to be registered for searches even
    // though it has not been active yet.
    a->AddComponent<Special>();
    GameObject* b = world().CreateGameObject("b");
    auto* bc = b->AddComponent<Special>();
    bc->set_enabled(false);  // disabled components are found too
    GameObject* c = world().CreateGameObject("c");
    c->AddComponent<Counter>();
    // a is older but inactive, so the first match is bc. It is a Special, found by its base type,
    // and being disabled does not hide it.
    EXPECT_EQ(world().FindObjectOfType<Counter>(), bc);
    // bc and the counter on c make 2; passing true also counts the one on the inactive a, which
    // makes 3.
    EXPECT_EQ(world().FindObjectsOfType<Counter>().size(), 2u);
    EXPECT_EQ(world().FindObjectsOfType<Counter>(true).size(), 3u);
    EXPECT_EQ(world().Find("a"), nullptr);
    EXPECT_EQ(world().Find("a", true), a);
}

TEST_F(ObjectsTest, FindByTypeFollowsComponentsAsTheyComeAndGo) {
    EXPECT_EQ(world().FindObjectOfType<Counter>(), nullptr);
    GameObject* a = world().CreateGameObject("a");
    GameObject* b = world().CreateGameObject("b");
    auto* bs = b->AddComponent<Special>();
    EXPECT_EQ(world().FindObjectOfType<Counter>(), bs);
    auto* ac = a->AddComponent<Counter>();  // added later, to an older object: found first
    auto* as = a->AddComponent<Special>();
    EXPECT_EQ(world().FindObjectOfType<Counter>(), ac);
    // The order is by the age of the object first and by the order of adding within an object
    // second. bs was the first component created, yet it comes last because b is younger than a.
    EXPECT_EQ(world().FindObjectsOfType<Counter>(), (std::vector<Counter*>{ac, as, bs}));
    EXPECT_EQ(world().FindObjectsOfType<Special>(), (std::vector<Special*>{as, bs}));
    world().Destroy(ac);
    EXPECT_EQ(world().FindObjectOfType<Counter>(), ac);  // until the end of the frame
    Step();
    EXPECT_EQ(world().FindObjectOfType<Counter>(), as);
    // as is still on this object, so destroying a removes the last match that came before bs.
    world().Destroy(a);
    Step();
    EXPECT_EQ(world().FindObjectsOfType<Counter>(), (std::vector<Counter*>{bs}));
    b->SetActive(false);
    // The one match left sits on an inactive object, so the plain search answers null and the
    // search that includes inactive objects still finds it.
    EXPECT_EQ(world().FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Counter>(true), bs);
}

// The tree's components in one list: the object's own first, then each child's tree in child order;
// inactive branches only when asked, destroyed components never (once destroyed at the frame's end).
TEST_F(ObjectsTest, ComponentsInChildrenReadTheTreeDepthFirst) {
    GameObject* root = world().CreateGameObject("root");
    GameObject* a = world().CreateGameObject("a", root);
    GameObject* a1 = world().CreateGameObject("a1", a);
    GameObject* b = world().CreateGameObject("b", root);
    // The components are added in a different order from the tree's, so an answer in order of
    // creation would fail: a10 is created before a0 but must come after a01.
    auto* r = root->AddComponent<Counter>();
    auto* b0 = b->AddComponent<Special>();
    auto* a10 = a1->AddComponent<Counter>();
    auto* a0 = a->AddComponent<Counter>();
    auto* a01 = a->AddComponent<Special>();
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(), (std::vector<Counter*>{r, a0, a01, a10, b0}));
    EXPECT_EQ(root->GetComponentsInChildren<Special>(), (std::vector<Special*>{a01, b0}));
    // Deactivating a also hides a1 below it, although a1 was not switched off itself. That removes
    // a0, a01 and a10 together.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(), (std::vector<Counter*>{r, b0}));
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true), (std::vector<Counter*>{r, a0, a01, a10, b0}));
    // The starting object gets no exception: asked on an inactive object, the call returns
    // nothing, not even its own components.
    EXPECT_TRUE(a->GetComponentsInChildren<Counter>().empty());
    world().Destroy(a0);
    Step();
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true), (std::vector<Counter*>{r, a01, a10, b0}));
}

// An object with more components than its list keeps inline, and components destroyed from the middle:
// every answer keeps the order they were added in.
TEST_F(ObjectsTest, ComponentsKeepTheirOrderPastTheInlineRoom) {
    GameObject* go = world().CreateGameObject("many");
    std::vector<Counter*> all;
    std::vector<Special*> specials;
    for (int i = 0; i < 9; ++i) {
        // Indexes 1, 4 and 7 become Special and the other six plain Counter, so the two types are
        // mixed throughout the list.
        if (i % 3 == 1) {
            specials.push_back(go->AddComponent<Special>());
            all.push_back(specials.back());
        } else {
            all.push_back(go->AddComponent<Counter>());
        }
    }
    EXPECT_EQ(go->GetComponents<Counter>(), all);
    EXPECT_EQ(go->GetComponents<Special>(), specials);
    // Nine were added and nine are counted, so the transform is not part of this list.
    EXPECT_EQ(go->components().size(), 9u);
    world().Destroy(all[0]);
    world().Destroy(all[4]);  // a Special
    world().Destroy(all[7]);  // a Special
    Step();
    // Erased from the back to the front, so that the lower indexes still point at the intended
    // elements.
    all.erase(all.begin() + 7);
    all.erase(all.begin() + 4);
    all.erase(all.begin());
    // all[0] is now the component added at index 1. It is a Special, so the same component also
    // answers the search on the next line.
    EXPECT_EQ(go->GetComponent<Counter>(), all[0]);
    EXPECT_EQ(go->GetComponent<Special>(), specials[0]);
    EXPECT_EQ(go->GetComponents<Counter>(), all);
    EXPECT_EQ(go->GetComponents<Special>(), (std::vector<Special*>{specials[0]}));
    // Nine less the three destroyed.
    EXPECT_EQ(go->components().size(), 6u);
    auto* late = go->AddComponent<Special>();
    all.push_back(late);
    EXPECT_EQ(go->GetComponents<Counter>(), all);
    // The search starts with the object itself, so its own first Special is the answer even
    // without children.
    EXPECT_EQ(go->GetComponentInChildren<Special>(), specials[0]);
}

TEST_F(ObjectsTest, TagsReadBackAsSetAndCompare) {
    struct Case {
        const char* set;
        const char* other;
    };
    // Covers leaving and returning to the default tag, and a text too long for a string's own
    // buffer, where keeping a pointer to the caller's characters would go wrong.
    const Case cases[] = {{"Player", "Untagged"},
                          {"Untagged", "Player"},
                          {"", "Untagged"},
                          {"a tag longer than any short string", "a tag"}};
    GameObject* fresh = world().CreateGameObject("fresh");
    EXPECT_EQ(fresh->tag(), "Untagged");
    EXPECT_TRUE(fresh->CompareTag("Untagged"));
    for (const Case& c : cases) {
        GameObject* a = world().CreateGameObject("a");
        GameObject* b = world().CreateGameObject("b");
        {
            std::string passing = c.set;  // gone before the tags are read
            a->set_tag(passing);
            // The same text goes in once by copy and once by move. The copy has to come first,
            // because a moved string no longer has a known content.
            b->set_tag(std::move(passing));
        }
        EXPECT_EQ(a->tag(), c.set);
        EXPECT_EQ(b->tag(), c.set);
        EXPECT_TRUE(a->CompareTag(c.set));
        EXPECT_FALSE(a->CompareTag(c.other));
        // a and b had equal tags until now. If equal tags share storage, this must switch b to
        // another text and not overwrite the shared one.
        b->set_tag(c.other);
        EXPECT_EQ(a->tag(), c.set) << "another object's tag stays";
        EXPECT_EQ(b->tag(), c.other);
    }
    EXPECT_EQ(fresh->tag(), "Untagged");
}

TEST_F(ObjectsTest, InstanceIdsAreUniqueAndNeverReused) {
    int64_t first = world().CreateGameObject("a")->GetInstanceID();
    world().Destroy(world().Find("a"));
    // The first object has to be really gone before the second is created, so that an id taken
    // from a freed slot or address could repeat and be caught.
    Step();
    int64_t second = world().CreateGameObject("b")->GetInstanceID();
    EXPECT_NE(first, second);
}

TEST_F(ObjectsTest, TransformKeepsWorldPoseOnReparentAndReadsEulerInRange) {
    GameObject* parent = world().CreateGameObject("parent");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_eulerAngles({0, 90, 0});
    // Position, a quarter turn and a scale of 2 are combined, so keeping the world pose takes the
    // full inverse of the parent and not just a subtraction.
    parent->transform()->set_localScale({2, 2, 2});
    GameObject* child = world().CreateGameObject("child");
    child->transform()->set_position({10, 0, 5});
    child->transform()->SetParent(parent->transform());
    Vector3 wp = child->transform()->position();
    EXPECT_NEAR(wp.x, 10, 1e-4);
    EXPECT_NEAR(wp.z, 5, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().x, -2.5f,
                1e-4);  // 5 along world z is -x in parent space, halved
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().z, 5, 1e-4);
    // While it was under the parent the child needed a local scale of 0.5 to keep its size.
    // Detaching has to turn that back into 1.
    EXPECT_NEAR(child->transform()->localScale().x, 1, 1e-4);

    child->transform()->set_eulerAngles({0, -90, 0});
    // Angles are read back in the range from 0 to 360, so -90 comes back as 270.
    EXPECT_NEAR(child->transform()->eulerAngles().y, 270, 1e-3);
    // Fixes the direction of a turn: a positive quarter turn about y takes forward, +z, to +x.
    Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    Vector3 e = Quaternion::Euler(30, 200, 10).eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-2);
    EXPECT_NEAR(e.y, 200, 1e-2);
    EXPECT_NEAR(e.z, 10, 1e-2);
}

// Near a pitch of 90 degrees yaw and roll turn about almost the same axis, so different angles can
// describe one rotation. The test therefore compares the rotations and not the angles.
TEST_F(ObjectsTest, EulerAnglesReadBackTheSameRotationNearAPitchOf90) {
    const Vector3 cases[] = {{89.8f, 30, 20}, {-89.8f, 200, 45}, {89.742828f, 337.698975f, 191.728699f},
                             {90, 30, 0},     {-90, 10, 0},      {89.99f, 120, 250},
                             {45, 100, 300},  {0, 0, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            // 0 is allowed and 360 is not; a pitch of -90 has to be reported within the range too.
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        Quaternion q2 = Quaternion::Euler(back);
        // Comparing turned axes also avoids a false difference between q and -q, which are the
        // same rotation with opposite signs.
        for (Vector3 v : {Vector3::forward(), Vector3::up(), Vector3::right()}) {
            Vector3 d = q * v - q2 * v;
            EXPECT_LT(d.magnitude(), 2e-4f) << e.x << " " << e.y << " " << e.z;
        }
    }
}

TEST_F(ObjectsTest, ChildrenKeepTheirOrderAndFindByPath) {
    GameObject* root = world().CreateGameObject("root");
    GameObject* a = world().CreateGameObject("a", root);
    GameObject* b = world().CreateGameObject("b", root);
    world().CreateGameObject("deep", b);
    EXPECT_EQ(root->transform()->GetChild(0), a->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_NE(root->transform()->Find("b/deep"), nullptr);
    // deep exists under b, so this fails unless the path is followed part by part from the root.
    EXPECT_EQ(root->transform()->Find("a/deep"), nullptr);
}

// More children than a transform keeps inline: order through moves, leaving and destruction.
TEST_F(ObjectsTest, ManyChildrenKeepTheirOrderAsTheyMoveAndGo) {
    GameObject* root = world().CreateGameObject("root");
    GameObject* other = world().CreateGameObject("other");
    std::vector<Transform*> kids;
    for (int i = 0; i < 7; ++i)
        kids.push_back(world().CreateGameObject("c" + std::to_string(i), root)->transform());
    // Copies the child list into a plain vector, so it can be compared whole with the expected
    // order.
    auto childrenOf = [](GameObject* go) {
        const auto& list = go->transform()->children();
        return std::vector<Transform*>(list.begin(), list.end());
    };
    EXPECT_EQ(childrenOf(root), kids);
    // Moving c5 to index 1 gives 0 5 1 2 3 4 6. Sending c0 to the end then gives 5 1 2 3 4 6 0,
    // which is why c5 ends up at index 0.
    kids[5]->SetSiblingIndex(1);
    kids[0]->SetAsLastSibling();
    std::vector<Transform*> expected{kids[5], kids[1], kids[2], kids[3], kids[4], kids[6], kids[0]};
    EXPECT_EQ(childrenOf(root), expected);
    EXPECT_EQ(kids[5]->GetSiblingIndex(), 0);
    EXPECT_EQ(kids[6]->GetSiblingIndex(), 5);
    EXPECT_EQ(root->transform()->GetChild(6), kids[0]);
    EXPECT_EQ(root->transform()->Find("c4"), kids[4]);
    // Two ways of leaving the list: the move to another parent happens at once, the destruction at
    // the end of the frame. The remaining five must close up without changing order.
    kids[2]->SetParent(other->transform());
    world().Destroy(kids[4]->gameObject());
    Step();
    expected = {kids[5], kids[1], kids[3], kids[6], kids[0]};
    EXPECT_EQ(childrenOf(root), expected);
    EXPECT_EQ(root->transform()->childCount(), 5);
    EXPECT_EQ(childrenOf(other), std::vector<Transform*>{kids[2]});
    EXPECT_EQ(root->transform()->Find("c4"), nullptr);
}

TEST_F(ObjectsTest, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
    int destroyed = 0;
    world().resources().RegisterScene("Next", [](World& w) { w.CreateGameObject("built"); });
    std::vector<std::string> loaded;
    world().sceneLoaded.Add([&](const std::string& n) {
        loaded.push_back(n);
        EXPECT_NE(world().Find("built"), nullptr);  // creation done before the event
    });
    GameObject* old = world().CreateGameObject("old");
    old->AddComponent<Counter>()->destroyed = &destroyed;
    GameObject* keep = world().CreateGameObject("keep");
    world().CreateGameObject("keptChild", keep);
    // Marked on the parent alone; keptChild has to survive through it.
    world().DontDestroyOnLoad(keep);
    world().LoadScene("Next");
    EXPECT_NE(world().Find("old"), nullptr);  // the code that asked runs on
    Step();
    // Objects replaced by a scene load go through the normal destruction, OnDestroy included.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world().Find("old"), nullptr);
    EXPECT_NE(world().Find("keptChild"), nullptr);
    EXPECT_EQ(world().activeSceneName(), "Next");
    // One entry also shows that the event was raised once for the load.
    EXPECT_EQ(loaded, std::vector<std::string>{"Next"});

    world().LoadScene("Missing");
    // An unknown name is reported during the call itself, before a frame has passed, and the
    // current scene stays as it was.
    EXPECT_TRUE(log().Contains("Missing"));
    Step();
    EXPECT_EQ(world().activeSceneName(), "Next");
}

TEST_F(ObjectsTest, BackgroundLoadReportsProgressAndHoldsActivation) {
    world().resources().RegisterScene("Bg", [](World& w) { w.CreateGameObject("bgobj"); });
    auto op = world().LoadSceneAsync("Bg");
    ASSERT_TRUE(op);
    // Set before the first step, so the load cannot finish before it is held.
    op->allowSceneActivation = false;
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        Step();
        // last starts at -1, so a first progress of 0 passes; from then on the value may stand
        // still but not fall.
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FALSE(op->isDone);
    // While activation is held the progress stops at 0.9. Waiting for 1.0 before allowing
    // activation would therefore never end.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(world().Find("bgobj"), nullptr);
    op->allowSceneActivation = true;
    // With the hold released, a single frame builds the scene and completes the operation.
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(world().Find("bgobj"), nullptr);
}

TEST_F(ObjectsTest, MissingTemplateAnswersNoneAndLogs) {
    EXPECT_EQ(world().Instantiate("Nope"), nullptr);
    EXPECT_TRUE(log().Contains("Nope"));
    // An empty template pointer is an accepted argument and gives null, like an unknown name.
    EXPECT_EQ(world().Instantiate(TemplatePtr{}), nullptr);
}

TEST_F(ObjectsTest, TemplateUnderAParentKeepsItsLocalPose) {
    world().resources().RegisterTemplate("Row", [](World& w) {
        GameObject* g = w.CreateGameObject("Row");
        g->transform()->set_localPosition({1, 2, 3});
        return g;
    });
    GameObject* parent = world().CreateGameObject("list");
    parent->transform()->set_position({100, 0, 0});
    GameObject* row = world().Instantiate("Row", parent);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent(), parent);
    // 100 from the parent plus the template's own 1. Keeping the world position on parenting would
    // have left the row at 1.
    EXPECT_NEAR(row->transform()->position().x, 101, 1e-4);
}

}  // namespace
