// The frame order, creation and start steps, enable/disable, execution order, pause and focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Points to the running test's journal and is null between tests, so notes made by components
// after TearDown are dropped instead of reaching a destroyed vector.
std::vector<std::string>* g_journal = nullptr;
void Note(const std::string& s) {
    if (g_journal) g_journal->push_back(s);
}

// Notes every engine step under its tag, so a test can compare the exact order of calls. Its steps
// are silent in effect unless startsRoutine is set before the start step.
class Probe : public Component {
    ENGINE_CLASS_METHODS(Probe, Component, ENGINE_METHOD(Tick))
    std::string tag = "p";
    // Called by name through Invoke, which is why the class lists Tick in the macro above.
    void Tick() { Note(tag + ".invoke"); }

protected:
    void Awake() override { Note(tag + ".awake"); }
    void OnEnable() override { Note(tag + ".enable"); }
    void Start() override {
        Note(tag + ".start");
        if (startsRoutine) StartCoroutine(Body());
    }
    void FixedUpdate() override { Note(tag + ".fixed"); }
    void Update() override { Note(tag + ".update"); }
    void LateUpdate() override { Note(tag + ".late"); }
    void OnDisable() override { Note(tag + ".disable"); }
    void OnDestroy() override { Note(tag + ".destroy"); }
    void OnApplicationPause(bool p) override { Note(tag + (p ? ".pause" : ".resume")); }
    void OnApplicationFocus(bool f) override { Note(tag + (f ? ".focus" : ".blur")); }
    Routine Body() {
        for (;;) {
            // Waits before its first note, so a routine begun in the start step writes nothing
            // until the following frame.
            co_await NextFrame{};
            Note(tag + ".routine");
        }
    }

public:
    bool startsRoutine = false;
};

// Runs before a plain Probe in the same pass, whatever the order of creation.
class Early : public Probe {
public:
    int ExecutionOrder() const override { return -10; }
};

// Classes that define some of the update steps, or none.
class Still : public Component {
protected:
    // Has no update step, so it must not appear in any of the update passes.
    void Start() override { Note("still.start"); }
};
class LateOnly : public Component {
protected:
    void LateUpdate() override { Note("l.late"); }
};
class FromLateOnly : public LateOnly {};
// The override is private here, which hides it from callers but not from virtual dispatch; the
// engine must still find it.
class HiddenUpdate : public Component {
    void Update() override { Note("h.update"); }
};

// Runs one action in its update, before every component of the default order.
class Switcher : public Component {
public:
    int ExecutionOrder() const override { return -20; }
    // Set by a test between two frames and run in the next update.
    std::function<void()> once;

protected:
    void Update() override {
        // Empties the member before the call, so the action runs once and may itself set a new
        // one.
        if (once) std::exchange(once, nullptr)();
    }
};

// Gives each test an empty journal for the notes of its components. Tests advance the world with
// Step and compare what Take returns.
class FrameTest : public testsupport::WorldTest {
protected:
    void SetUp() override { g_journal = &journal; }
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
    // Returns the notes so far and leaves the journal empty; often called just to discard notes
    // from the setup.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(FrameTest, OneFrameRunsItsPassesInTheDocumentedOrder) {
    GameObject* go = world().CreateGameObject("a");
    Probe* p = go->AddComponent<Probe>();
    p->startsRoutine = true;
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.awake", "p.enable"}));  // inside AddComponent

    Step(1, 0.02f);  // one fixed step of 0.02 s
    // The routine began in this frame's start step but is still at its first wait, so no routine
    // note appears.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.start", "p.fixed", "p.update", "p.late"}));

    p->Invoke("Tick", 0);
    world().Post([] { Note("completion"); });
    // The awake and enable steps run inside AddComponent, before the tag is set, so they are noted
    // as "p"; the Take below discards them.
    go->AddComponent<Probe>()->tag = "q";  // created mid-frame: starts next frame
    Take();
    Step(1, 0.02f);
    // Routines resume after all updates, then delayed invokes, then the late updates, and posted
    // work comes last. The start step of q precedes the fixed pass, so q takes part in the whole
    // frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"q.start", "p.fixed", "q.fixed", "p.update", "q.update",
                                                "p.routine", "p.invoke", "p.late", "q.late", "completion"}));
}

TEST_F(FrameTest, FixedStepsFollowGameTime) {
    GameObject* go = world().CreateGameObject("a");
    go->AddComponent<Probe>();
    Step(1, 0.1f);
    Take();
    Step(1, 0.1f);
    // 0.1 s of game time holds five fixed steps of 0.02 s.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.fixed"), 5);
    // With the scale at 0 no game time passes, so the fixed steps stop while updates go on, one in
    // each of the three frames.
    world().time().timeScale = 0;
    Take();
    Step(3, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.fixed"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.update"), 3);
}

TEST_F(FrameTest, ExecutionOrderRunsLowerFirstThenCreationOrder) {
    world().CreateGameObject("a")->AddComponent<Probe>()->tag = "a";
    // Created second but with order -10, so it must lead both passes; a and c share an order and
    // keep their creation order.
    world().CreateGameObject("b")->AddComponent<Early>()->tag = "b";
    world().CreateGameObject("c")->AddComponent<Probe>()->tag = "c";
    Step();
    Take();
    // One millisecond is too short to bring a fixed step here, so the expected list needs no fixed
    // notes.
    Step(1, 0.001f);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"b.update", "a.update", "c.update", "b.late", "a.late", "c.late"}));
}

TEST_F(FrameTest, PassesHoldOnlyComponentsWhoseClassDefinesTheStep) {
    for (int i = 0; i < 3; ++i) world().CreateGameObject("s")->AddComponent<Still>();
    world().CreateGameObject("a")->AddComponent<Probe>()->tag = "a";
    world().CreateGameObject("l")->AddComponent<LateOnly>();
    world().CreateGameObject("b")->AddComponent<Early>()->tag = "b";
    world().CreateGameObject("f")->AddComponent<FromLateOnly>();
    world().CreateGameObject("h")->AddComponent<HiddenUpdate>();
    GameObject* c = world().CreateGameObject("c");
    c->AddComponent<Probe>()->tag = "c";
    // Early inherits the Probe steps, so a, b and c make three. HiddenUpdate adds a fourth to the
    // update pass, and LateOnly with its subclass makes five in the late pass.
    EXPECT_EQ(world().passCount(Component::kFixedUpdateStep), 3u);
    EXPECT_EQ(world().passCount(Component::kUpdateStep), 4u);  // a private override still counts
    EXPECT_EQ(world().passCount(Component::kLateUpdateStep), 5u);
    EXPECT_EQ(world().passCount(Component::kStepCount), 10u);
    Step();
    Take();
    Step(1, 0.001f);
    // The order is by execution order, then creation, across classes: h updates between a and c,
    // and both "l" notes stand between a and c as well.
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.update", "a.update", "h.update", "c.update", "b.late",
                                                "a.late", "l.late", "l.late", "c.late"}));

    world().Destroy(c);
    c->SetActive(false);  // a disabled component stays in its passes, skipped
    // Destroy takes effect only at the end of the frame, so the count drops after the Step below,
    // not here.
    EXPECT_EQ(world().passCount(Component::kUpdateStep), 4u);
    Step();
    EXPECT_EQ(world().passCount(Component::kUpdateStep), 3u);
    EXPECT_EQ(world().passCount(Component::kLateUpdateStep), 4u);
}

TEST_F(FrameTest, UpdatePassesRunAComponentByTheStateDeliveredLast) {
    using Journal = std::vector<std::string>;
    // One way of changing a component in the middle of a frame, with the notes expected in that
    // frame and in the one after.
    struct Case {
        const char* name;
        bool startedBefore;  // else it waits disabled for its start step
        std::function<void(Probe*)> act;
        Journal thisFrame, nextFrame;
    };
    const Case cases[] = {
        {"disabled", true, [](Probe* p) { p->set_enabled(false); }, {"p.disable"}, {}},
        {"disabled and enabled again",
         true,
         [](Probe* p) {
             // Both changes arrive before the component's turn in the update pass, so it still
             // updates in this frame.
             p->set_enabled(false);
             p->set_enabled(true);
         },
         {"p.disable", "p.enable", "p.update", "p.late"},
         {"p.update", "p.late"}},
        {"object deactivated", true, [](Probe* p) { p->gameObject()->SetActive(false); }, {"p.disable"}, {}},
        {"object destroyed: at the end of the frame",
         true,
         [](Probe* p) { p->world().Destroy(p->gameObject()); },
         {"p.update", "p.late", "p.disable", "p.destroy"},
         {}},
        {"enabled before its start step",
         false,
         [](Probe* p) { p->set_enabled(true); },
         {"p.enable"},
         {"p.start", "p.update", "p.late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = world().CreateGameObject("root");
        // The switcher sits on the parent, so switching the child's object off does not stop it.
        // Its order of -20 makes the action run before the probe's update.
        Switcher* switcher = root->AddComponent<Switcher>();
        Probe* p = world().CreateGameObject("p", root)->AddComponent<Probe>();
        // Disabled before its first frame, the probe has had its awake step but not its start
        // step.
        if (!c.startedBefore) p->set_enabled(false);
        Step(1, 0.001f);
        Take();
        // Captures by reference, which holds because the action runs in the Step on the next line.
        switcher->once = [&] { c.act(p); };
        Step(1, 0.001f);
        EXPECT_EQ(Take(), c.thisFrame);
        Step(1, 0.001f);
        EXPECT_EQ(Take(), c.nextFrame);
        // Destroying the root takes the probe with it; the extra frame and Take keep its last
        // notes out of the next case.
        world().Destroy(root);
        Step(1, 0.001f);
        Take();
    }
}

TEST_F(FrameTest, StartStepsFollowTheExecutionOrder) {
    world().CreateGameObject("a")->AddComponent<Probe>()->tag = "a";
    world().CreateGameObject("b")->AddComponent<Early>()->tag = "b";
    Take();
    Step(1, 0.001f);
    // All start steps come before the first update, and both kinds follow the execution order
    // although a was created first.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"b.start", "a.start", "b.update", "a.update", "b.late", "a.late"}));
}

TEST_F(FrameTest, ActivationInsideABuilderRunsCreationStepsOfComponentsMadeBefore) {
    GameObject* panel = world().CreateGameObject("panel");
    // Being inactive holds back the probe's creation steps when it is added below.
    panel->SetActive(false);
    panel->AddComponent<Probe>();
    world().resources().RegisterTemplate("Opener", [panel](World& w) {
        // Runs while the template is being built, but the probe was made before that build and
        // must still get its steps. The opener has no components, so both notes come from the
        // panel.
        panel->SetActive(true);
        return w.CreateGameObject("opener");
    });
    world().Instantiate("Opener");
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.awake", "p.enable"}));
}

TEST_F(FrameTest, InactiveObjectsDeferCreationAndStart) {
    GameObject* go = world().CreateGameObject("a");
    go->SetActive(false);
    Probe* p = go->AddComponent<Probe>();
    Step(2);
    // The component exists for two whole frames without a single note, not even awake.
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.awake", "p.enable"}));
    Step(1, 0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.start", "p.update", "p.late"}));
    go->SetActive(false);
    go->SetActive(true);
    p->set_enabled(false);
    p->set_enabled(true);
    // Toggling the object and toggling the component give the same pair of notes, and awake and
    // start are not repeated.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.disable", "p.enable", "p.disable", "p.enable"}));
}

TEST_F(FrameTest, DisabledComponentStartsOnlyOnceEnabled) {
    GameObject* go = world().CreateGameObject("a");
    Probe* p = go->AddComponent<Probe>();
    p->set_enabled(false);
    // Drops the notes of creation and disabling; the two frames that follow must add nothing.
    Take();
    Step(2, 0.001f);
    EXPECT_TRUE(Take().empty());
    p->set_enabled(true);
    Step(1, 0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.enable", "p.start", "p.update", "p.late"}));
}

TEST_F(FrameTest, ParentDeactivationReachesChildren) {
    GameObject* parent = world().CreateGameObject("parent");
    GameObject* child = world().CreateGameObject("child", parent);
    child->AddComponent<Probe>()->tag = "c";
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent; only the combined state changes.
    EXPECT_TRUE(child->activeSelf());
    // Switched off itself while already inactive through the parent, the child gives no second
    // disable note, and the parent's return does not enable it.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.disable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.enable"}));
}

TEST_F(FrameTest, BuildScopeRunsCreationStepsAfterTheTreeIsComplete) {
    std::string childSeen;
    // Looks for a child that the builder creates only after adding this component. Were awake to
    // run inside AddComponent, the child would not exist and out would still be null.
    struct Looker : Component {
        std::string* out = nullptr;
        void Awake() override {
            if (out && transform()->Find("child")) *out = "found";
        }
    };
    Resources& r = world().resources();
    r.RegisterTemplate("T", [&](World& w) {
        GameObject* root = w.CreateGameObject("root");
        root->AddComponent<Looker>()->out = &childSeen;
        w.CreateGameObject("child", root);
        return root;
    });
    world().Instantiate("T");
    EXPECT_EQ(childSeen, "found");
}

TEST_F(FrameTest, PauseAndFocusReachActiveComponents) {
    world().CreateGameObject("a")->AddComponent<Probe>()->tag = "a";
    GameObject* off = world().CreateGameObject("b");
    off->AddComponent<Probe>()->tag = "b";
    off->SetActive(false);
    Take();
    world().RaiseApplicationPause(true);
    world().RaiseApplicationFocus(false);
    world().RaiseApplicationPause(false);
    // Component b sits on an inactive object and gets none of the three messages.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.pause", "a.blur", "a.resume"}));
}

// Builds the "Inner" template in its creation step, inside the outer template's build scope.
class BuilderInAwake : public Probe {
protected:
    // Notes its own awake first, then starts a build while the outer build's creation steps are
    // still being run.
    void Awake() override {
        Probe::Awake();
        world().Instantiate("Inner");
    }
};

TEST_F(FrameTest, ABuildNestedInACreationStepRunsItsStepsBeforeTheOuterBuildGoesOn) {
    Resources& r = world().resources();
    r.RegisterTemplate("Outer", [](World& w) {
        GameObject* root = w.CreateGameObject("outer");
        root->AddComponent<BuilderInAwake>()->tag = "a";
        root->AddComponent<Probe>()->tag = "b";
        return root;
    });
    r.RegisterTemplate("Inner", [](World& w) {
        GameObject* inner = w.CreateGameObject("inner");
        inner->AddComponent<Probe>()->tag = "c";
        return inner;
    });
    // Twice: the second build reuses the lists the first one left.
    for (int round = 0; round < 2; ++round) {
        world().Instantiate("Outer");
        // The inner object gets both its steps between a's awake and a's enable, so it is ready
        // when Instantiate returns. Only then does the outer build go on with a and then b.
        EXPECT_EQ(Take(), (std::vector<std::string>{"a.awake", "c.awake", "c.enable", "a.enable", "b.awake",
                                                    "b.enable"}))
            << "round " << round;
    }
}

// Adds components to its own object in its on-enable, past the room the object's list had.
class GrowsOnEnable : public Probe {
protected:
    void OnEnable() override {
        Probe::OnEnable();
        // Enabling can happen again later, so the flag keeps a second round from adding eight
        // more.
        if (grown) return;
        grown = true;
        for (int i = 0; i < 8; ++i) gameObject()->AddComponent<Probe>()->tag = "g" + std::to_string(i);
    }
    bool grown = false;
};

TEST_F(FrameTest, ComponentsAddedWhileAnObjectTurnsActiveGetTheirStepsOnce) {
    GameObject* go = world().CreateGameObject("a");
    go->SetActive(false);
    // The object is inactive, so this only stores the component; the growth starts inside the
    // SetActive call below, while the engine is walking the object's components.
    go->AddComponent<GrowsOnEnable>()->tag = "a";
    go->AddComponent<Probe>()->tag = "b";
    go->SetActive(true);
    // The added ones get their steps inside AddComponent, before their tags are set.
    std::vector<std::string> expected{"a.awake", "a.enable"};
    // The eight new ones come between a's enable and b's awake, once each; the outer walk must not
    // give them their steps again, nor skip b.
    for (int i = 0; i < 8; ++i) expected.insert(expected.end(), {"p.awake", "p.enable"});
    expected.insert(expected.end(), {"b.awake", "b.enable"});
    EXPECT_EQ(Take(), expected);
    go->SetActive(false);
    expected = {"a.disable", "b.disable"};
    // By now the tags are set, and the added components stand behind b in the object's order.
    for (int i = 0; i < 8; ++i) expected.push_back("g" + std::to_string(i) + ".disable");
    EXPECT_EQ(Take(), expected);
}

// Notes its execution order in its update; the first one to run may add one of a new order.
class Ordered : public Component {
public:
    explicit Ordered(int order) : order_(order) {}
    int ExecutionOrder() const override { return order_; }
    int addsOrder = 0;
    bool adds = false;

protected:
    void Update() override {
        Note("u" + std::to_string(order_));
        // The flag is cleared as it is read, so one component adds just one other.
        if (std::exchange(adds, false)) gameObject()->AddComponent<Ordered>(addsOrder);
    }

private:
    int order_;
};

TEST_F(FrameTest, UpdatesRunLowestOrderFirstHoweverManyOrdersThereAre) {
    for (int orders : {1, 16, 17, 40}) {
        GameObject* go = world().CreateGameObject("orders");
        // Created from the highest order down, so creation order is the reverse of the expected
        // order and cannot produce it by chance.
        for (int o = orders - 1; o >= 0; --o) go->AddComponent<Ordered>(o);
        Step(1, 0.001f);
        Take();
        // The lowest adds one of an order above all others: it waits for the next frame's start.
        for (Ordered* c : go->GetComponents<Ordered>())
            if (c->ExecutionOrder() == 0) {
                c->adds = true;
                // With 17 orders, 0 to 16, the new one has order 22, so it must come last.
                c->addsOrder = orders + 5;
            }
        std::vector<std::string> expected;
        for (int o = 0; o < orders; ++o) expected.push_back("u" + std::to_string(o));
        // The new component is created during this frame's update pass and must not run in it,
        // even though its order has not had its turn yet.
        Step(1, 0.001f);
        EXPECT_EQ(Take(), expected) << orders << " orders";
        // The same list with the new order at its end: for 17 orders, u0 to u16 and then u22.
        expected.push_back("u" + std::to_string(orders + 5));
        Step(1, 0.001f);
        EXPECT_EQ(Take(), expected) << orders << " orders, the next frame";
        // Clears this round's components, which would otherwise add their notes to the next one.
        world().Destroy(go);
        Step(1, 0.001f);
        Take();
    }
}

TEST_F(FrameTest, TimeAdvancesByScaledAndRealTime) {
    world().time().timeScale = 0.5f;
    Step(10, 0.1f);
    // Ten frames of 0.1 s make 1 s of real time and, at half scale, 0.5 s of game time. The
    // tolerance allows for rounding, as 0.1 is not exact in binary.
    EXPECT_NEAR(world().time().time, 0.5, 1e-6);
    EXPECT_NEAR(world().time().unscaledTime, 1.0, 1e-6);
    EXPECT_EQ(world().time().frameCount, 10);
    // deltaTime is the scaled length of the last frame, 0.1 * 0.5.
    EXPECT_FLOAT_EQ(world().time().deltaTime, 0.05f);
}

}  // namespace
