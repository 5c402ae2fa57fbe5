// Timed routines, invocations by name, messages by name, events with handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

struct Hit {
    int damage = 0;
};

// The methods listed in the macro are the ones that Invoke, CancelInvoke and SendMessage find by
// name. The routines are not listed, as they are started through a direct call.
class Target : public Component {
    ENGINE_CLASS_METHODS(Target, Component, ENGINE_METHOD(Ping), ENGINE_METHOD(HitByPlayerBullet),
                         ENGINE_METHOD(Restart), ENGINE_METHOD(Stopper), ENGINE_METHOD(Hello))
    int pings = 0;
    int restarts = 0;
    int stops = 0;
    int damageOnArrival =
        -1;  // what the hit carried when it came: one object passes from receiver to receiver
    std::string hello;
    void Ping() { ++pings; }
    // Takes the hit by reference and raises it, so the next receiver sees the change and the
    // sender can count the receivers afterwards.
    void HitByPlayerBullet(Hit& h) {
        damageOnArrival = h.damage;
        h.damage += 1;
    }
    // Cancels its own name while it is running and then asks for itself again. The cancel must
    // come first, or it would remove the new invocation too. It stops asking at the third run.
    void Restart() {
        ++restarts;
        CancelInvoke("Restart");
        if (restarts < 3) Invoke("Restart", 0.5f);
    }
    // Ends its own repetition from inside a tick.
    void Stopper() {
        ++stops;
        CancelInvoke("Stopper");
    }
    virtual void Hello() { hello = "base"; }

    std::vector<std::string> steps;
    // Each entry marks the end of one wait, so a test can tell from the last entry which wait the
    // routine is in.
    Routine Waits() {
        steps.push_back("begin");
        co_await WaitForSeconds{0};
        steps.push_back("next-frame");
        co_await WaitForSeconds{1};
        steps.push_back("one-second");
        co_await WaitForFrames{2};
        steps.push_back("two-frames");
    }
    Routine GameWait(float s) {
        co_await WaitForSeconds{s};
        steps.push_back("game");
    }
    Routine RealWait(float s) {
        co_await WaitForSecondsRealtime{s};
        steps.push_back("real");
    }
    // Has no end of its own: it goes on until it is stopped or its host is deactivated or
    // destroyed.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    }
    // The inner routine is started as one of its own and its handle is awaited, so "real" has to
    // be recorded before "outer-done".
    Routine Outer() {
        Coroutine inner = StartCoroutine(RealWait(0.1f));
        co_await inner;
        steps.push_back("outer-done");
    }
};

// Lists no methods of its own, so messages and names reach it through the table of Target.
class DerivedTarget : public Target {
    ENGINE_CLASS(DerivedTarget, Target)
    void Hello() override { hello = "derived"; }
};

// Has no method table, so a message must pass it by without an error.
class Deaf : public Component {};

using TimedWorkTest = testsupport::WorldTest;

TEST_F(TimedWorkTest, RoutineRunsToFirstWaitInsideStartThenResumesInLaterFrames) {
    auto* t = world().CreateGameObject("t")->AddComponent<Target>();
    t->StartCoroutine(t->Waits());
    EXPECT_EQ(t->steps, std::vector<std::string>{"begin"});
    // A wait of zero seconds still gives up the current frame; it ends in this Step, not inside
    // StartCoroutine.
    Step();
    EXPECT_EQ(t->steps.back(), "next-frame");
    // The one-second wait counts from the frame that recorded "next-frame", so 0.9 s falls short
    // and the next 0.1 s completes it.
    RunFor(0.9f);
    EXPECT_EQ(t->steps.back(), "next-frame");
    RunFor(0.1f);
    EXPECT_EQ(t->steps.back(), "one-second");
    Step();
    EXPECT_EQ(t->steps.back(), "one-second");
    Step();
    EXPECT_EQ(t->steps.back(), "two-frames");
    EXPECT_EQ(world().pendingRoutineCount(), 0u);
}

TEST_F(TimedWorkTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    auto* t = world().CreateGameObject("t")->AddComponent<Target>();
    // With game time frozen the zero-second wait still ends, as no time has to pass for it. The
    // one-second wait after it does not, while the 0.5 s real wait does.
    world().time().timeScale = 0;
    t->StartCoroutine(t->Waits());
    t->StartCoroutine(t->RealWait(0.5f));
    RunFor(2.0f);
    EXPECT_EQ(t->steps, (std::vector<std::string>{"begin", "next-frame", "real"}));
}

TEST_F(TimedWorkTest, RoutineStopsForGoodWhenItsHostIsDeactivatedOrDestroyed) {
    GameObject* go = world().CreateGameObject("t");
    auto* t = go->AddComponent<Target>();
    t->StartCoroutine(t->Forever());
    Step(2);
    EXPECT_EQ(t->steps.size(), 2u);
    // No frame runs between the two calls, yet the routine is gone: deactivation ends it on the
    // spot, and activation does not bring it back.
    go->SetActive(false);
    go->SetActive(true);
    Step(3);
    EXPECT_EQ(t->steps.size(), 2u);

    Coroutine c = t->StartCoroutine(t->Forever());
    Step();
    EXPECT_EQ(t->steps.size(), 3u);
    t->StopCoroutine(c);
    Step();
    EXPECT_EQ(t->steps.size(), 3u);
    EXPECT_TRUE(c.IsDone());

    go->SetActive(false);
    // The handle returned for a refused start is empty and tests false.
    EXPECT_FALSE(t->StartCoroutine(t->Forever()));  // an inactive object starts nothing
    EXPECT_TRUE(log().Contains("inactive"));
}

TEST_F(TimedWorkTest, RoutineCanWaitForAnotherAndForAnOperation) {
    auto* t = world().CreateGameObject("t")->AddComponent<Target>();
    t->StartCoroutine(t->Outer());
    ASSERT_TRUE(RunUntil([&] { return !t->steps.empty() && t->steps.back() == "outer-done"; }, 20));
    EXPECT_EQ(t->steps, (std::vector<std::string>{"real", "outer-done"}));
}

TEST_F(TimedWorkTest, LongWaitsEndOnTimeWhenFrameTimesRoundDown) {
    // 0.02f is a little under 0.02: 5000 frames of it fall 2e-6 s short of 100 s.
    auto* t = world().CreateGameObject("t")->AddComponent<Target>();
    // A Ref, not a plain pointer, because it is asked about the object after the object is
    // destroyed.
    Ref<GameObject> doomed = world().CreateGameObject("doomed");
    world().Destroy(doomed, 100.0f);
    t->Invoke("Ping", 100.0f);
    t->StartCoroutine(t->GameWait(100.0f));
    t->StartCoroutine(t->RealWait(100.0f));
    // After 4999 frames about 99.98 s have passed, so nothing may be due. The frame after that
    // reaches 100 s less about 2e-6. The clock's tolerance must cover that shortfall but stay well
    // below one 0.02 s frame, or everything here would fire a frame early.
    Step(4999, 0.02f);
    EXPECT_EQ(t->pings, 0);
    EXPECT_TRUE(t->steps.empty());
    EXPECT_TRUE(doomed);
    Step(1, 0.02f);
    EXPECT_EQ(t->pings, 1);
    EXPECT_EQ(t->steps, (std::vector<std::string>{"game", "real"}));
    EXPECT_FALSE(doomed);
}

TEST_F(TimedWorkTest, DueRoutinesResumeInStartOrderWhateverTheyWaitFor) {
    struct Host : Component {
        std::vector<std::string> order;
        bool flag = false;
        Routine First() {
            co_await NextFrame{};
            flag = true;
            order.push_back("frame");
        }
        Routine Second() {
            // Were this resumed before First, the flag would still be false and "until" would miss
            // the single Step of the test.
            co_await WaitUntil{[this] { return flag; }};  // made true by the one resumed before it
            order.push_back("until");
        }
        Routine Third() {
            co_await WaitForSeconds{0};
            order.push_back("seconds");
        }
    };
    auto* h = world().CreateGameObject("h")->AddComponent<Host>();
    // Started in the order Third, First, Second, so the expected result follows the starts and not
    // the names or the kinds of wait.
    h->StartCoroutine(h->Third());
    h->StartCoroutine(h->First());
    h->StartCoroutine(h->Second());
    Step();
    EXPECT_EQ(h->order, (std::vector<std::string>{"seconds", "frame", "until"}));
}

TEST_F(TimedWorkTest, DueInvocationsRunByDueTimeThenAskedOrder) {
    class Sequence : public Component {
        ENGINE_CLASS_METHODS(Sequence, Component, ENGINE_METHOD(A), ENGINE_METHOD(B), ENGINE_METHOD(C),
                             ENGINE_METHOD(D))

    public:
        std::vector<std::string> calls;
        void A() {
            calls.push_back("A");
            CancelInvoke("C");  // due in this pass too, after A
            Invoke("D", 0);     // asked during the pass: the next one
        }
        void B() { calls.push_back("B"); }
        void C() { calls.push_back("C"); }
        void D() { calls.push_back("D"); }
    };
    auto* s = world().CreateGameObject("s")->AddComponent<Sequence>();
    s->Invoke("B", 0.2f);
    s->Invoke("A", 0.1f);
    s->Invoke("C", 0.1f);
    // One frame of 0.5 s makes all three due in the same pass. A runs before B because 0.1 is
    // earlier than 0.2, although B was asked first. C shares A's due time but was asked later, so
    // A still gets to cancel it.
    Step(1, 0.5f);
    EXPECT_EQ(s->calls, (std::vector<std::string>{"A", "B"}));
    // D had no delay but was asked during the pass, so it runs in this one.
    Step();
    EXPECT_EQ(s->calls, (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(world().pendingInvokeCount(), 0u);
}

TEST_F(TimedWorkTest, InvokeRunsOnceAfterItsDelayInGameTime) {
    auto* t = world().CreateGameObject("t")->AddComponent<Target>();
    t->Invoke("Ping", 0);
    EXPECT_EQ(t->pings, 0);  // never inside the call
    EXPECT_TRUE(t->IsInvoking("Ping"));
    Step();
    EXPECT_EQ(t->pings, 1);
    EXPECT_FALSE(t->IsInvoking());
    t->Invoke("Ping", 1.0f);
    RunFor(0.9f);
    EXPECT_EQ(t->pings, 1);
    RunFor(0.1f);
    EXPECT_EQ(t->pings, 2);
}

TEST_F(TimedWorkTest, AComponentThatNeverHostedWorkAnswersAndStopsHarmlessly) {
    GameObject* go = world().CreateGameObject("t");
    auto* t = go->AddComponent<Target>();
    // Nothing has been started or invoked on this component, so every query and cancel has to cope
    // with a host that has no pending work.
    EXPECT_FALSE(t->IsInvoking());
    EXPECT_FALSE(t->IsInvoking("Ping"));
    t->CancelInvoke("Ping");
    t->CancelInvoke();
    t->StopAllCoroutines();
    go->SetActive(false);
    world().Destroy(go);
    Step();
    EXPECT_EQ(world().pendingInvokeCount(), 0u);
    EXPECT_EQ(world().pendingRoutineCount(), 0u);
}

TEST_F(TimedWorkTest, RepeatingInvokeCatchesUpAndCancelRemovesEveryPendingOne) {
    GameObject* go = world().CreateGameObject("t");
    auto* t = go->AddComponent<Target>();
    t->InvokeRepeating("Ping", 0.5f, 0.25f);
    // A second pending call under the same name, due at 10 s. The cancel has to remove both it and
    // the repetition, and the later 20 s step would reveal either one.
    t->Invoke("Ping", 10.0f);
    go->SetActive(false);  // invocations go on while inactive
    Step(1, 1.0f);
    EXPECT_EQ(t->pings, 3);  // at 0.5, 0.75, 1.0
    t->CancelInvoke("Ping");
    EXPECT_FALSE(t->IsInvoking("Ping"));
    Step(1, 20.0f);
    EXPECT_EQ(t->pings, 3);
}

TEST_F(TimedWorkTest, TicksMayCancelOrRestartThemselves) {
    auto* t = world().CreateGameObject("t")->AddComponent<Target>();
    t->InvokeRepeating("Stopper", 0.1f, 0.1f);
    t->Invoke("Restart", 0.1f);
    // Restart runs at about 0.1, 0.6 and 1.1 s and then stops asking. Stopper would tick some
    // thirty times in this span if cancelling from inside its own tick did not work.
    RunFor(3.0f);
    EXPECT_EQ(t->stops, 1);
    EXPECT_EQ(t->restarts, 3);
}

TEST_F(TimedWorkTest, UnknownInvocationLogsAndDestroyEndsInvocations) {
    GameObject* go = world().CreateGameObject("t");
    auto* t = go->AddComponent<Target>();
    t->Invoke("NoSuchMethod", 0);
    // The name is looked up within Invoke itself: the log has it before any Step, and nothing
    // stays pending.
    EXPECT_TRUE(log().Contains("NoSuchMethod"));
    EXPECT_FALSE(t->IsInvoking());
    t->InvokeRepeating("Ping", 0.1f, 0.1f);
    world().Destroy(go);
    Step();
    EXPECT_EQ(world().pendingInvokeCount(), 0u);
}

TEST_F(TimedWorkTest, MessagesReachEveryComponentWithTheMethodAndPassTheSendersObject) {
    GameObject* go = world().CreateGameObject("t");
    auto* a = go->AddComponent<Target>();
    go->AddComponent<Deaf>();
    auto* b = go->AddComponent<DerivedTarget>();
    Hit hit;
    // One Hit object travels through the receivers in the order they were added: a finds 0 and
    // leaves 1, Deaf is skipped, b finds 1 and leaves 2.
    go->SendMessage("HitByPlayerBullet", hit);
    EXPECT_EQ(hit.damage, 2);
    EXPECT_EQ(a->damageOnArrival, 0);
    EXPECT_EQ(b->damageOnArrival, 1);

    // Comparing the number of log lines shows that nothing at all was logged, neither for a name
    // no class has nor for an object whose only added component lacks the method.
    size_t before = log().lines().size();
    go->SendMessage("NotAMethodAnywhere");
    world().CreateGameObject("deaf")->AddComponent<Deaf>()->gameObject()->SendMessage("Ping");
    EXPECT_EQ(log().lines().size(), before);  // skipped silently

    go->SendMessage("Hello");
    EXPECT_EQ(a->hello, "base");
    EXPECT_EQ(b->hello, "derived");  // overrides are honoured through the base's table
    EXPECT_TRUE(b->HasMethod("Ping"));
}

// Writes its number into a journal when it hears "Ping"; the first to hear it may add more of its kind.
class Numbered : public Component {
    ENGINE_CLASS_METHODS(Numbered, Component, ENGINE_METHOD(Ping))
    std::vector<int>* journal = nullptr;
    // The order of numbers in the journal is the order in which the components heard the message.
    int number = 0;
    int addOnPing = 0;
    void Ping() {
        journal->push_back(number);
        // Counts down while adding, so 3 gives 103, 102, 101 in that order. It ends at zero, so a
        // second message adds nothing. The new components keep their own count at zero and add
        // none either.
        for (; addOnPing > 0; --addOnPing) {
            auto* more = gameObject()->AddComponent<Numbered>();
            more->journal = journal;
            more->number = 100 + addOnPing;
        }
    }
};

TEST_F(TimedWorkTest, AMessageGoesToTheReceiversAsTheObjectHadThemInTheirOrder) {
    struct Case {
        const char* what;
        int receivers;
        int addedByTheFirst;
        // What the journal holds after the first and the second message.
        std::vector<int> first, second;
    };
    // Components added while a message is on its way do not hear that message, only the next. In
    // the last case eight are added to an object that was given ten, so its list may have to grow
    // in the middle of the send, and the original five must still each hear it once.
    const std::vector<Case> cases = {
        {"one", 1, 0, {1}, {1}},
        {"more than fit on the stack", 6, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"added meanwhile hear the next one", 2, 3, {1, 2}, {1, 2, 103, 102, 101}},
        {"added past the room the object had",
         5,
         8,
         {1, 2, 3, 4, 5},
         {1, 2, 3, 4, 5, 108, 107, 106, 105, 104, 103, 102, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = world().CreateGameObject("receivers");
        std::vector<int> journal;
        for (int i = 1; i <= c.receivers; ++i) {
            // A component without the method sits before each receiver, so the order has to hold
            // across skipped ones.
            go->AddComponent<Deaf>();
            auto* n = go->AddComponent<Numbered>();
            n->journal = &journal;
            n->number = i;
            if (i == 1) n->addOnPing = c.addedByTheFirst;
        }
        go->SendMessage("Ping");
        EXPECT_EQ(journal, c.first);
        // The same components stay on the object; only the record is emptied, so the second result
        // stands alone.
        journal.clear();
        go->SendMessage("Ping");
        EXPECT_EQ(journal, c.second);
    }
}

TEST_F(TimedWorkTest, EventsRegisterWithHandles) {
    Event<int> ev;
    int sum = 0;
    auto h1 = ev.Add([&](int v) { sum += v; });
    // Declared before the listener is added because the lambda captures it by reference and reads
    // it only when it runs, by which time it holds the real handle.
    Event<int>::Handle h2 = 0;
    h2 = ev.Add([&](int v) {
        sum += 10 * v;
        ev.Remove(h2);
    });
    EXPECT_TRUE(ev.Contains(h1));
    // The first call adds 1 and 10, and the second listener removes itself while the event is
    // still calling. The next call adds only 1, which makes 12.
    ev.Invoke(1);
    ev.Invoke(1);
    EXPECT_EQ(sum, 12);
    EXPECT_FALSE(ev.Contains(h2));
    EXPECT_TRUE(ev.Remove(h1));
    // Removing a handle a second time reports false and is not an error.
    EXPECT_FALSE(ev.Remove(h1));
}

TEST_F(TimedWorkTest, SignalsReachTheirLiveListenersInOrderAndDropTheGoneOnes) {
    Signal<int> changed;
    std::vector<std::string> heard;
    GameObject* menu = world().CreateGameObject("menu");
    GameObject* badge = world().CreateGameObject("badge");
    changed.Connect(menu, [&](GameObject*, int v) { heard.push_back("menu " + std::to_string(v)); });
    changed.Connect(badge, [&](GameObject*, int v) { heard.push_back("badge " + std::to_string(v)); });
    changed.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu 1", "badge 1"}));

    world().Destroy(menu);
    // Finishes the destruction, so the next Raise meets a listener whose object is gone.
    Step();
    changed.Raise(2);
    EXPECT_EQ(heard.back(), "badge 2");
    // Two entries from the first raise and one from the second: the menu's listener was not called
    // again, and the signal no longer counts it.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(changed.size(), 1u);
}

// Hundreds of routines wait on game time and frames while others are stopped one by one or with their host:
// each wait ends in the first frame it may, due routines resume in start order, and a stopped one never
// again.
TEST_F(TimedWorkTest, ManyWaitingRoutinesResumeOnTimeInStartOrderWhileOthersAreStopped) {
    struct Sleeper : Component {
        World* w = nullptr;
        std::vector<std::pair<int64_t, int>>* resumed = nullptr;  // frame, routine
        // Waits in quarter seconds, or frames when negative.
        Routine Sleep(int id, std::vector<int> waits) {
            // The list is a parameter taken by value, so it is kept in the routine's own frame and
            // outlives the caller's vector across the waits.
            for (int wait : waits) {
                // Start time and frame are read before the wait. For the first wait that happens
                // inside StartCoroutine.
                const double begin = w->time().time;
                const int64_t beganIn = w->time().frameCount;
                if (wait >= 0)
                    co_await WaitForSeconds{static_cast<float>(wait) * 0.25f};
                else
                    co_await WaitForFrames{-wait};
                const Time& t = w->time();
                if (wait >= 0) {
                    const double end = begin + wait * 0.25;
                    EXPECT_GT(t.frameCount, beganIn) << "routine " << id;
                    EXPECT_GE(t.time, end) << "routine " << id;
                    // On time means that the frame before, 0.25 s earlier, was still too soon.
                    // With begin 10 and wait 3 the end is 10.75, and 10.5 lies before it. A wait
                    // of zero needs the first condition: it resumes at 10.25, and 10.25 - 0.25 is
                    // not below 10.
                    EXPECT_TRUE(t.frameCount - 1 == beganIn || t.time - 0.25 < end) << "late: routine " << id;
                } else {
                    // The wait is negative here, so subtracting it adds frames: -3 begun in frame
                    // 10 ends in frame 13.
                    EXPECT_EQ(t.frameCount, beganIn - wait) << "routine " << id;
                }
                resumed->push_back({t.frameCount, id});
            }
        }
    };
    // Fixed seeds make a failure repeatable, and the trace names the seed that caused it.
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        std::vector<std::pair<int64_t, int>> resumed;
        std::vector<GameObject*> objects;
        std::vector<Sleeper*> hosts;
        for (int i = 0; i < 4; ++i) {
            objects.push_back(world().CreateGameObject("sleeper"));
            hosts.push_back(objects.back()->AddComponent<Sleeper>());
            hosts.back()->w = &world();
            hosts.back()->resumed = &resumed;
        }
        struct Started {
            Coroutine c;
            size_t host;
            size_t waits;
            // Stays at -1 for a routine the test did not stop; otherwise it is the last frame in
            // which the routine may have resumed.
            int64_t stoppedIn = -1;
        };
        std::vector<Started> started;
        for (int frame = 0; frame < 160; ++frame) {
            // Starts happen only in the first 80 frames, four in each. A routine has at most four
            // waits of at most 11 frames, 44 in all, so the other 80 frames let every one finish.
            for (int k = 0; frame < 80 && k < 4; ++k) {
                std::vector<int> waits{static_cast<int>(rng() % 12)};
                for (int n = static_cast<int>(rng() % 4); n > 0; --n)
                    waits.push_back(rng() % 3 == 0 ? -static_cast<int>(1 + rng() % 5)
                                                   : static_cast<int>(rng() % 12));
                // Host 0 is switched off at the end of frame 60's work, and an inactive object
                // starts nothing, so later starts choose among the other three.
                const size_t host = frame > 60 ? 1 + rng() % (hosts.size() - 1) : rng() % hosts.size();
                // The id is the index in the started list, so ids grow in start order and the
                // checks can look a routine up by its id.
                const int id = static_cast<int>(started.size());
                started.push_back(
                    {hosts[host]->StartCoroutine(hosts[host]->Sleep(id, waits)), host, waits.size()});
            }
            for (int k = 0; k < 2 && !started.empty(); ++k) {
                Started& s = started[rng() % started.size()];
                // A routine that has already ended is left unmarked, so that its full number of
                // resumes is still checked below.
                if (s.stoppedIn < 0 && !s.c.IsDone()) {
                    hosts[s.host]->StopCoroutine(s.c);
                    s.stoppedIn = world().time().frameCount;
                }
            }
            if (frame == 60) {
                objects[0]->SetActive(false);
                // Marks everything host 0 still had waiting, as the deactivation ended it.
                // Routines that had finished are marked as well, which holds for them too, since
                // they resumed no later than this frame.
                for (Started& s : started)
                    if (s.host == 0 && s.stoppedIn < 0) s.stoppedIn = world().time().frameCount;
            }
            Step(1, 0.25f);
        }
        // Pairs compare by frame first and then by id, so one sorted check covers both the order
        // of frames and the start order within each frame.
        EXPECT_TRUE(std::is_sorted(resumed.begin(), resumed.end()));
        std::vector<size_t> count(started.size());
        for (auto [frame, id] : resumed) {
            ++count[id];
            // A resume in the same frame as the stop is allowed, because the stop comes after that
            // frame's Step.
            if (started[id].stoppedIn >= 0) {
                EXPECT_LE(frame, started[id].stoppedIn) << "routine " << id;
            }
        }
        for (size_t id = 0; id < started.size(); ++id)
            if (started[id].stoppedIn < 0) {
                // A routine left alone resumes exactly once for each of its waits: none lost, none
                // doubled.
                EXPECT_EQ(count[id], started[id].waits) << "routine " << id;
            }
        EXPECT_EQ(world().pendingRoutineCount(), 0u);
        // The world is shared by the three seeds, so the hosts of this one are removed before the
        // next begins.
        for (GameObject* o : objects) world().Destroy(o);
        Step();
    }
}

}  // namespace

namespace {
// Routines whose frames are of different sizes, each checking that its locals keep the mark it wrote.
struct RoutineFrameKeeper : Component {
    std::vector<std::string>* broken = nullptr;
    int* finished = nullptr;
    template <size_t N>
    Routine Hold(unsigned char mark, int frames) {
        std::array<unsigned char, N> own;
        own.fill(mark);
        // The array is used on both sides of the wait, so it has to live in the routine's frame.
        // If two live routines shared memory, one would find the other's mark here.
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
            if (std::any_of(own.begin(), own.end(), [&](unsigned char c) { return c != mark; }))
                broken->push_back(std::to_string(N) + " bytes, mark " + std::to_string(mark));
        }
        // Reached only by running to the end; a stopped routine does not count itself.
        ++*finished;
    }
    // The size is a template argument and must be known when compiling, so the random kind selects
    // one of four ready instances.
    Routine Begin(size_t kind, unsigned char mark, int frames) {
        switch (kind) {
            case 0:
                return Hold<8>(mark, frames);
            case 1:
                return Hold<200>(mark, frames);
            case 2:
                return Hold<900>(mark, frames);
            default:
                return Hold<3000>(mark, frames);  // larger than any kept frame
        }
    }
};
}  // namespace

TEST_F(TimedWorkTest, RoutinesOfEverySizeKeepTheirOwnLocalsWhileOthersComeAndGo) {
    // Frames of routines that ended serve later ones: each routine's locals must stay its own.
    std::vector<std::string> broken;
    int finished = 0;
    auto* host = world().CreateGameObject("keeper")->AddComponent<RoutineFrameKeeper>();
    host->broken = &broken;
    host->finished = &finished;
    std::mt19937 rng(5);
    std::vector<Coroutine> stoppable;
    int started = 0, stopped = 0;
    for (int frame = 0; frame < 120; ++frame) {
        for (int k = 0; k < 6; ++k) {
            // Marks run from 1 to 250 and then start over, so they fit a byte and are never zero.
            // Six starts a frame that last at most five frames leave far fewer than 250 alive at
            // once, so no two live routines share a mark.
            const auto mark = static_cast<unsigned char>(1 + started % 250);
            Coroutine c = host->StartCoroutine(host->Begin(rng() % 4, mark, 1 + static_cast<int>(rng() % 5)));
            ++started;
            if (rng() % 4 == 0) stoppable.push_back(c);
        }
        if (!stoppable.empty() && rng() % 2 == 0) {
            // A handle may be kept long after its routine ended. Counting such a one as stopped
            // would count it twice, as it is already in finished.
            if (stoppable.back().IsRunning()) {
                host->StopCoroutine(stoppable.back());
                ++stopped;
            }
            stoppable.pop_back();
        }
        Step();
    }
    // The longest routine waits five frames, so six more let the last ones end before the totals
    // are compared.
    Step(6);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(broken.empty()) << broken.front();
    // Each routine started must have ended in exactly one of the two ways.
    EXPECT_EQ(finished + stopped, started);
    EXPECT_EQ(world().pendingRoutineCount(), 0u);
}
