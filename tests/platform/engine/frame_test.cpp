// The frame order, creation and start steps, enable/disable, execution order, pause and focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

std::vector<std::string>* g_journal = nullptr;
void Note(const std::string& s) {
    if (g_journal) g_journal->push_back(s);
}

class Probe : public Component {
    ENGINE_CLASS_METHODS(Probe, Component, ENGINE_METHOD(Tick))
    std::string tag = "p";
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
            co_await NextFrame{};
            Note(tag + ".routine");
        }
    }

public:
    bool startsRoutine = false;
};

class Early : public Probe {
public:
    int ExecutionOrder() const override { return -10; }
};

// Classes that define some of the update steps, or none.
class Still : public Component {
protected:
    void Start() override { Note("still.start"); }
};
class LateOnly : public Component {
protected:
    void LateUpdate() override { Note("l.late"); }
};
class FromLateOnly : public LateOnly {};
class HiddenUpdate : public Component {
    void Update() override { Note("h.update"); }
};

// Runs one action in its update, before every component of the default order.
class Switcher : public Component {
public:
    int ExecutionOrder() const override { return -20; }
    std::function<void()> once;

protected:
    void Update() override {
        if (once) std::exchange(once, nullptr)();
    }
};

class FrameTest : public testsupport::WorldTest {
protected:
    void SetUp() override { g_journal = &journal; }
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(FrameTest, OneFrameRunsItsPassesInTheDocumentedOrder) {
    GameObject* go = world().CreateGameObject("a");
    Probe* p = go->AddComponent<Probe>();
    p->startsRoutine = true;
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.awake", "p.enable"}));  // inside AddComponent

    Step(1, 0.02f);  // one fixed step of 0.02 s
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.start", "p.fixed", "p.update", "p.late"}));

    p->Invoke("Tick", 0);
    world().Post([] { Note("completion"); });
    go->AddComponent<Probe>()->tag = "q";  // created mid-frame: starts next frame
    Take();
    Step(1, 0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"q.start", "p.fixed", "q.fixed", "p.update", "q.update",
                                                "p.routine", "p.invoke", "p.late", "q.late", "completion"}));
}

TEST_F(FrameTest, FixedStepsFollowGameTime) {
    GameObject* go = world().CreateGameObject("a");
    go->AddComponent<Probe>();
    Step(1, 0.1f);
    Take();
    Step(1, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.fixed"), 5);
    world().time().timeScale = 0;
    Take();
    Step(3, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.fixed"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.update"), 3);
}

TEST_F(FrameTest, ExecutionOrderRunsLowerFirstThenCreationOrder) {
    world().CreateGameObject("a")->AddComponent<Probe>()->tag = "a";
    world().CreateGameObject("b")->AddComponent<Early>()->tag = "b";
    world().CreateGameObject("c")->AddComponent<Probe>()->tag = "c";
    Step();
    Take();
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
    EXPECT_EQ(world().passCount(Component::kFixedUpdateStep), 3u);
    EXPECT_EQ(world().passCount(Component::kUpdateStep), 4u);  // a private override still counts
    EXPECT_EQ(world().passCount(Component::kLateUpdateStep), 5u);
    EXPECT_EQ(world().passCount(Component::kStepCount), 10u);
    Step();
    Take();
    Step(1, 0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.update", "a.update", "h.update", "c.update", "b.late",
                                                "a.late", "l.late", "l.late", "c.late"}));

    world().Destroy(c);
    c->SetActive(false);  // a disabled component stays in its passes, skipped
    EXPECT_EQ(world().passCount(Component::kUpdateStep), 4u);
    Step();
    EXPECT_EQ(world().passCount(Component::kUpdateStep), 3u);
    EXPECT_EQ(world().passCount(Component::kLateUpdateStep), 4u);
}

TEST_F(FrameTest, UpdatePassesRunAComponentByTheStateDeliveredLast) {
    using Journal = std::vector<std::string>;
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
        Switcher* switcher = root->AddComponent<Switcher>();
        Probe* p = world().CreateGameObject("p", root)->AddComponent<Probe>();
        if (!c.startedBefore) p->set_enabled(false);
        Step(1, 0.001f);
        Take();
        switcher->once = [&] { c.act(p); };
        Step(1, 0.001f);
        EXPECT_EQ(Take(), c.thisFrame);
        Step(1, 0.001f);
        EXPECT_EQ(Take(), c.nextFrame);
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
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"b.start", "a.start", "b.update", "a.update", "b.late", "a.late"}));
}

TEST_F(FrameTest, ActivationInsideABuilderRunsCreationStepsOfComponentsMadeBefore) {
    GameObject* panel = world().CreateGameObject("panel");
    panel->SetActive(false);
    panel->AddComponent<Probe>();
    world().resources().RegisterTemplate("Opener", [panel](World& w) {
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
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.awake", "p.enable"}));
    Step(1, 0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.start", "p.update", "p.late"}));
    go->SetActive(false);
    go->SetActive(true);
    p->set_enabled(false);
    p->set_enabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.disable", "p.enable", "p.disable", "p.enable"}));
}

TEST_F(FrameTest, DisabledComponentStartsOnlyOnceEnabled) {
    GameObject* go = world().CreateGameObject("a");
    Probe* p = go->AddComponent<Probe>();
    p->set_enabled(false);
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
    EXPECT_TRUE(child->activeSelf());
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.disable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.enable"}));
}

TEST_F(FrameTest, BuildScopeRunsCreationStepsAfterTheTreeIsComplete) {
    std::string childSeen;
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
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.pause", "a.blur", "a.resume"}));
}

TEST_F(FrameTest, TimeAdvancesByScaledAndRealTime) {
    world().time().timeScale = 0.5f;
    Step(10, 0.1f);
    EXPECT_NEAR(world().time().time, 0.5, 1e-6);
    EXPECT_NEAR(world().time().unscaledTime, 1.0, 1e-6);
    EXPECT_EQ(world().time().frameCount, 10);
    EXPECT_FLOAT_EQ(world().time().deltaTime, 0.05f);
}

}  // namespace
