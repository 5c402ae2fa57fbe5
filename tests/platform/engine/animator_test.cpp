// The animator: states, time, events to a receiver, per-state actions, cross-fades.
#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class Handler : public Component {
    ENGINE_CLASS_METHODS(Handler, Component, ENGINE_METHOD(FootStep), ENGINE_METHOD(Swing),
                         ENGINE_METHOD(Say), ENGINE_METHOD(Combo), ENGINE_METHOD(Rebuild))
    std::vector<std::string> calls;
    Animator* animator = nullptr;
    void FootStep() { calls.push_back("FootStep@" + std::to_string(world().time().frameCount)); }
    void Swing() { calls.push_back("Swing"); }
    void Say(std::string& s) { calls.push_back("Say:" + s); }
    // Leaves the state from inside an event of it.
    void Combo() {
        calls.push_back("Combo");
        animator->Play("Idle");
    }
    // Replaces the set-up of the state "Spin" while it plays.
    void Rebuild() {
        calls.push_back("Rebuild");
        animator->AddState("Spin", 1.0f, true).AddEvent(0.5f, "Swing");
    }
};

// Records the passes of a frame around the animator's.
class Passes : public Component {
    ENGINE_CLASS_METHODS(Passes, Component, ENGINE_METHOD(Invoked), ENGINE_METHOD(Event))
    std::vector<std::string> order;
    void Update() override { order.push_back("update"); }
    void LateUpdate() override { order.push_back("late"); }
    void Invoked() { order.push_back("invoke"); }
    void Event() { order.push_back("event"); }
};

// Marks its object's name and frame in a shared record; "Spawn" also makes one new animated object.
class PassMarker : public Component {
    ENGINE_CLASS_METHODS(PassMarker, Component, ENGINE_METHOD(Mark), ENGINE_METHOD(Spawn))
    std::vector<std::string>* record = nullptr;
    bool spawned = false;
    void Mark() { record->push_back(gameObject()->name() + "@" + std::to_string(world().time().frameCount)); }
    void Spawn();
};

// A one-second loop with its event half-way: at one-second frames it fires once in each pass.
Animator* MakePulsing(World& w, const std::string& name, std::vector<std::string>* record,
                      const std::string& event = "Mark") {
    GameObject* go = w.CreateGameObject(name);
    go->AddComponent<PassMarker>()->record = record;
    auto* a = go->AddComponent<Animator>();
    a->AddState("Pulse", 1.0f, true).AddEvent(0.5f, event);
    return a;
}

void PassMarker::Spawn() {
    Mark();
    if (!spawned) MakePulsing(world(), "Late", record);
    spawned = true;
}

class AnimatorTest : public testsupport::WorldTest {
protected:
    // A fighter-like tree: the handler on the root, the animator on its model child.
    void SetUp() override {
        root = world().CreateGameObject("Fighter");
        handler = root->AddComponent<Handler>();
        model = world().CreateGameObject("Model", root);
        anim = model->AddComponent<Animator>();
        anim->set_eventReceiver(root);
        handler->animator = anim;
        anim->AddState("Idle", 1.0f, true);
        anim->AddState("Attack", 0.5f).AddEvent(0.5f, "Swing");
        anim->AddState("Run", 0.3f, true).AddEvent(0.0f, "FootStep");
    }
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    Handler* handler = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, DefaultStatePlayAndUnknownState) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(anim->HasState("Attack"));
    EXPECT_FALSE(anim->HasState("Attack", 1));
    anim->Play("Attack", -1, 0.2f);
    EXPECT_EQ(anim->currentStateName(), "Attack");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.2f);

    anim->Play("Fly");
    EXPECT_EQ(anim->currentStateName(), "Attack");
    EXPECT_TRUE(log().Contains("\"Fly\" could not be found"));
}

TEST_F(AnimatorTest, AnimatorsRunAfterInvocationsAndBeforeLateUpdates) {
    GameObject* go = world().CreateGameObject("Passes");
    auto* p = go->AddComponent<Passes>();
    auto* a = go->AddComponent<Animator>();
    a->AddState("Pulse", 1.0f).AddEvent(0, "Event");
    Step();
    p->order.clear();
    a->Play("Pulse");
    p->Invoke("Invoked", 0);
    Step();
    EXPECT_EQ(p->order, (std::vector<std::string>{"update", "invoke", "event", "late"}));
}

TEST_F(AnimatorTest, AnAnimatorMadeDuringThePassWaitsForTheNextAndAGoneOneIsSkipped) {
    std::vector<std::string> record;
    auto marks = [&](std::vector<std::string> names) {
        for (auto& n : names) n += "@" + std::to_string(world().time().frameCount);
        return names;
    };
    MakePulsing(world(), "First", &record, "Spawn");
    Animator* gone = MakePulsing(world(), "Gone", &record);
    MakePulsing(world(), "Last", &record);
    Step(1, 1.0f);
    EXPECT_EQ(record, marks({"First", "Gone", "Last"}));
    world().Destroy(gone->gameObject());
    record.clear();
    Step(1, 1.0f);  // the destroy takes effect at the frame's end
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back(), marks({"Late"})[0]);
    record.clear();
    Step(1, 1.0f);
    EXPECT_EQ(record, marks({"First", "Last", "Late"}));
}

TEST_F(AnimatorTest, TimeFollowsGameTimeSpeedAndUpdateMode) {
    anim->Play("Idle");
    world().time().timeScale = 0.5f;
    anim->set_speed(2.0f);
    Step(1, 0.1f);  // 0.1 real -> 0.05 game -> x2 = 0.1 s of a 1 s clip
    EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5);

    anim->set_updateMode(Animator::UpdateMode::UnscaledTime);
    Step(1, 0.1f);
    EXPECT_NEAR(anim->normalizedTime(), 0.3f, 1e-5);

    anim->set_enabled(false);
    Step(3, 0.1f);
    EXPECT_NEAR(anim->normalizedTime(), 0.3f, 1e-5);
    anim->set_enabled(true);
    model->SetActive(false);
    Step(3, 0.1f);
    EXPECT_NEAR(anim->normalizedTime(), 0.3f, 1e-5);
    model->SetActive(true);
    Step(1, 0.1f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5);
}

TEST_F(AnimatorTest, EventsReachTheReceiverAndNonLoopingStatesEnd) {
    int ended = 0;
    anim->FindState("Attack")->OnEnd([&](Animator&) { ++ended; });
    anim->Play("Attack");
    Step(1, 0.2f);  // 0.4
    EXPECT_TRUE(handler->calls.empty());
    Step(1, 0.2f);  // 0.8: passes the event at 0.5
    EXPECT_EQ(handler->calls, std::vector<std::string>{"Swing"});
    Step(3, 0.2f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(handler->calls.size(), 1u);
}

TEST_F(AnimatorTest, AnEventWhoseStateIsLeftBeforeItsTimeDoesNotFire) {
    anim->Play("Attack");
    Step(1, 0.2f);
    anim->Play("Idle");
    Step(5, 0.2f);
    EXPECT_TRUE(handler->calls.empty());

    // Left from inside one of its own events: later events of that pass do not fire.
    anim->AddState("Combo", 1.0f).AddEvent(0.1f, "Combo").AddEvent(0.2f, "Swing");
    anim->Play("Combo");
    Step(1, 0.5f);
    EXPECT_EQ(handler->calls, std::vector<std::string>{"Combo"});
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerLoopIncludingTheStart) {
    anim->Play("Run");
    Step(1, 0.1f);   // first pass: the event at 0 fires
    Step(1, 0.25f);  // crosses 1.0
    Step(1, 0.6f);   // crosses 2.0 and 3.0
    EXPECT_EQ(handler->calls.size(), 4u);
    EXPECT_NEAR(anim->normalizedTime(), 0.95f / 0.3f, 1e-4);
}

TEST_F(AnimatorTest, APassFiresItsEventsInTimeOrderAsTheStateHadThemWhenItBegan) {
    // Listed out of time order, with a tie (kept in the order listed); two loops in one pass reach more
    // events than a pass usually does.
    anim->AddState("Spin", 1.0f, true)
        .AddEvent(0.7f, "Say", "c")
        .AddEvent(0.2f, "Say", "a")
        .AddEvent(0.2f, "Say", "b")
        .AddEvent(0.9f, "Rebuild");
    anim->Play("Spin");
    Step(1, 0.1f);  // 0.1: nothing reached yet
    EXPECT_TRUE(handler->calls.empty());
    // To 2.1: the events of both loops, although the first "Rebuild" replaced them all.
    Step(1, 2.0f);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Say:a", "Say:b", "Say:c", "Rebuild", "Say:a",
                                                        "Say:b", "Say:c", "Rebuild"}));
    handler->calls.clear();
    Step(1, 1.0f);  // to 3.1: the new set-up
    EXPECT_EQ(handler->calls, std::vector<std::string>{"Swing"});
}

TEST_F(AnimatorTest, EventStringParameterAndMissingReceiverLogs) {
    anim->AddState("Talk", 0.1f).AddEvent(0.5f, "Say", "hi").AddEvent(0.6f, "Nobody");
    anim->Play("Talk");
    Step(1, 0.1f);
    EXPECT_EQ(handler->calls, std::vector<std::string>{"Say:hi"});
    EXPECT_TRUE(log().Contains("AnimationEvent 'Nobody' has no receiver!"));
}

TEST_F(AnimatorTest, EnterActionsRunInTheAnimatorPassForTheStateStillCurrent) {
    // A dialog-like template: the show state makes "Main" active again.
    GameObject* main = world().CreateGameObject("Main", root);
    main->SetActive(false);
    std::vector<std::string> entered;
    anim->AddState("ShowDialogScale", 0.4f).OnEnter([&](Animator& a) {
        entered.push_back("show");
        GameObject* m = a.gameObject()->parent()->transform()->Find("Main")->gameObject();
        m->SetActive(true);
    });
    anim->AddState("CloseDialogScale", 0.4f).OnEnter([&](Animator&) { entered.push_back("close"); });
    Step(1);
    entered.clear();  // the default state entered on the first pass

    anim->Play("CloseDialogScale");
    anim->Play("ShowDialogScale");
    EXPECT_FALSE(main->activeSelf());  // not inside the call
    Step(1);
    EXPECT_EQ(entered, std::vector<std::string>{"show"});
    EXPECT_TRUE(main->activeSelf());

    // A disabled animator runs the action once it is enabled again.
    main->SetActive(false);
    anim->set_enabled(false);
    anim->Play("ShowDialogScale");
    Step(2);
    EXPECT_FALSE(main->activeSelf());
    anim->set_enabled(true);
    Step(1);
    EXPECT_TRUE(main->activeSelf());
}

TEST_F(AnimatorTest, CrossFadeKeepsTheOutgoingStateForItsDuration) {
    anim->Play("Attack");
    Step(1, 0.2f);  // 0.4 of Attack
    anim->CrossFade("Idle", 0.1f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(anim->IsInTransition());
    Step(1, 0.1f);  // Attack reaches 0.6: its event at 0.5 fires during the fade
    EXPECT_EQ(handler->calls, std::vector<std::string>{"Swing"});
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5);

    // A fade shorter than the time left: the event is not reached.
    handler->calls.clear();
    anim->Play("Attack");
    anim->CrossFade("Idle", 0.05f);
    Step(1, 0.05f);
    Step(5, 0.2f);
    EXPECT_TRUE(handler->calls.empty());
}

TEST_F(AnimatorTest, LayersAndClipList) {
    int upper = anim->AddLayer("Upper");
    anim->AddState("Upper-Gun-Attack", 0.2f, false, upper);
    anim->AddState("No-Animation", 0.0f, false, upper);
    anim->AddState("Walk", 1.0f, true).Clip("Run");
    EXPECT_EQ(anim->currentStateName(upper), "Upper-Gun-Attack");
    anim->Play("No-Animation");
    EXPECT_EQ(anim->currentStateName(upper), "No-Animation");
    EXPECT_EQ(anim->currentStateName(0), "Idle");
    Step(1);
    EXPECT_FLOAT_EQ(anim->normalizedTime(upper), 1.0f);  // an empty state ends at once

    std::vector<std::string> names;
    for (auto& c : anim->clips()) names.push_back(c.name + (c.isLoop ? "~" : ""));
    EXPECT_EQ(names,
              (std::vector<std::string>{"Idle~", "Attack", "Run~", "Upper-Gun-Attack", "No-Animation"}));
    anim->Stop(upper);
    EXPECT_EQ(anim->currentStateName(upper), "");
}

}  // namespace
