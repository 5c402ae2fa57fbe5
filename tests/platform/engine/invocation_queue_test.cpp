// The invocation queue against a plain model of its rules: due time, then the order asked; cancels; catch-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using InvokeLog = std::vector<std::string>;

class InvokeRecorder : public Component {
    ENGINE_CLASS_METHODS(InvokeRecorder, Component, ENGINE_METHOD(M0), ENGINE_METHOD(M1), ENGINE_METHOD(M2),
                         ENGINE_METHOD(M3))

public:
    // Not owned. It must be set before a scheduled method runs, since `Record` uses it unchecked,
    // and the log must outlive the scheduled calls.
    InvokeLog* log = nullptr;
    // Equals the component's index in the test's vector, which is also the number given to the
    // model, so both sides write the same entry, such as "2.M1".
    int id = 0;
    void M0() { Record("M0"); }
    void M1() { Record("M1"); }
    void M2() { Record("M2"); }
    void M3() { Record("M3"); }

private:
    void Record(const char* m) { log->push_back(std::to_string(id) + "." + m); }
};

// What the queue should do, written as plainly as possible.
class InvokeModel {
public:
    void Schedule(double now, int comp, const std::string& method, float delay, float period,
                  bool repeating) {
        // A negative delay counts as zero. The sequence number records the order of asking, which
        // settles ties in due time.
        pending_.push_back({now + std::max(0.0f, delay), ++seq_, comp, method, period, repeating});
    }
    // Removes entries at once, so `pending()` counts live calls only and can be compared with the
    // world's count after each operation.
    void Cancel(int comp, const std::string& method, bool all) {
        std::erase_if(pending_,
                      [&](const Pending& p) { return p.comp == comp && (all || p.method == method); });
    }
    // Takes the due entries out first, then runs them in order, each one catching up fully before
    // the next starts. A repeating call due at 0.1 with period 0.4, run at time 1.0, logs three
    // times (0.1, 0.5, 0.9) and goes back due at 1.3.
    void RunDue(double now, InvokeLog& log) {
        std::vector<Pending> due;
        for (const Pending& p : pending_)
            if (TimeReached(now, p.due)) due.push_back(p);
        std::erase_if(pending_, [&](const Pending& p) { return TimeReached(now, p.due); });
        // `std::sort` doesn't keep equal elements in order, so the sequence number has to be part
        // of the comparison.
        std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        for (Pending& p : due) {
            bool over = false;
            while (!over && TimeReached(now, p.due)) {
                if (p.repeating)
                    p.due += p.period;
                else
                    over = true;
                log.push_back(std::to_string(p.comp) + "." + p.method);
            }
            // A repeating entry keeps its first sequence number, so on a tie it still runs before
            // calls asked for after it.
            if (!over) pending_.push_back(p);
        }
    }
    size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        double due;
        uint64_t seq;
        int comp;
        std::string method;
        float period;
        bool repeating;
    };
    std::vector<Pending> pending_;
    uint64_t seq_ = 0;
};

class InvocationQueueTest : public testsupport::WorldTest {
protected:
    // Components numbered 0.., each writing what it runs to the log.
    std::vector<InvokeRecorder*> Recorders(int count, InvokeLog& log) {
        std::vector<InvokeRecorder*> comps;
        for (int i = 0; i < count; ++i) {
            // Each recorder gets an object of its own, which lets a test remove it by destroying
            // that object.
            auto* r = world().CreateGameObject("r")->AddComponent<InvokeRecorder>();
            r->log = &log;
            r->id = i;
            comps.push_back(r);
        }
        return comps;
    }
};

// Every random operation goes to the world and to the model alike. The pending counts are compared
// after each operation, the order of the calls once at the end.
TEST_F(InvocationQueueTest, RunsAsAPlainModelThroughSchedulesCancelsAndSteps) {
    struct Case {
        const char* name;
        unsigned seed;
        int ops;
        int cancelPercent;  // of the ops, cancels
        float farDelay;     // the longest delay: far-off ones pile up cancelled in the queue
        int spread;         // above 0: delays of that many values, more than the queue keeps apart
    };
    const Case cases[] = {
        {"few, near", 1, 300, 20, 1.0f, 0},
        {"ties and repeats", 2, 600, 30, 0.5f, 0},
        {"mostly cancelled far-off ones", 3, 3000, 60, 500.0f, 0},
        {"cancel everything often", 4, 1500, 45, 50.0f, 0},
        {"many distinct delays", 5, 3000, 25, 5.0f, 70},
    };
    const float delays[] = {0.0f, 0.1f, 0.25f, 0.5f, 1.0f};
    const float periods[] = {0.05f, 0.1f, 0.4f, 2.4f};
    const char* methods[] = {"M0", "M1", "M2", "M3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvokeLog got, want;
        std::vector<InvokeRecorder*> comps = Recorders(3, got);
        InvokeModel model;
        std::mt19937 rng(c.seed);
        // Uses the raw generator output because its sequence is fixed by the standard, unlike that
        // of the library distributions; a seed thus gives the same operations everywhere.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        auto delay = [&] {
            // With a spread of 70 the delays run from 0 to 0.897 in steps of 0.013.
            return c.spread > 0 ? 0.013f * static_cast<float>(pick(c.spread)) : delays[pick(5)];
        };
        for (int op = 0; op < c.ops; ++op) {
            const int comp = pick(3);
            const std::string method = methods[pick(4)];
            // With `cancelPercent` at 20, rolls 0 to 19 cancel, 20 to 29 start a repeating call,
            // 30 to 44 take a long frame, and 45 to 99 schedule a single call.
            const int roll = pick(100);
            const double now = world().time().time;
            if (roll < c.cancelPercent) {
                const bool all = pick(4) == 0;
                if (all)
                    comps[comp]->CancelInvoke();
                else
                    comps[comp]->CancelInvoke(method);
                model.Cancel(comp, method, all);
            } else if (roll < c.cancelPercent + 10) {
                const float period = periods[pick(4)];
                // Drawn once and passed to both sides; a second draw would give the model another
                // delay and shift all later operations.
                const float first = delay();
                comps[comp]->InvokeRepeating(method, first, period);
                model.Schedule(now, comp, method, first, period, true);
            } else if (roll < c.cancelPercent + 25) {
                // A long frame: repeating ones catch up.
                Step(1, 0.7f);
                // Runs after the step, so the model sees the time the world has just reached.
                model.RunDue(world().time().time, want);
            } else {
                const float after = pick(8) == 0 ? c.farDelay : delay();
                comps[comp]->Invoke(method, after);
                model.Schedule(now, comp, method, after, 0, false);
            }
            // About two operations in three are followed by no step here, so several calls are
            // often scheduled at the same time and tie.
            if (pick(3) == 0) {
                Step();
                model.RunDue(world().time().time, want);
            }
            // Stops at the first operation where the two differ, before later ones bury the cause.
            ASSERT_EQ(world().pendingInvokeCount(), model.pending()) << "after op " << op;
        }
        // Lets what is still waiting come due: 30 frames of 0.25 make 7.5 seconds, enough for
        // delays up to 5, while those of 50 or 500 may remain pending.
        for (int i = 0; i < 30; ++i) {
            Step(1, 0.25f);
            model.RunDue(world().time().time, want);
        }
        EXPECT_EQ(got, want);
        EXPECT_FALSE(got.empty());
        // The recorders point at `got`, which ends with this pass of the loop. Repeating calls
        // left alive would write to it during the next case, and would also spoil that case's
        // pending count.
        for (InvokeRecorder* r : comps) world().Destroy(r->gameObject());
        Step();
        EXPECT_EQ(world().pendingInvokeCount(), 0u);
    }
}

// Cancelled ones swept out while many of the same delay wait behind them: the rest keep their order.
TEST_F(InvocationQueueTest, ASweepOfTheCancelledKeepsTheOthersInOrder) {
    InvokeLog got, want;
    InvokeModel model;
    std::vector<InvokeRecorder*> comps = Recorders(5, got);
    // Component 4 is left out of the cancels below, so its repeating call keeps running among the
    // single ones.
    comps[4]->InvokeRepeating("M2", 0.1f, 0.1f);
    model.Schedule(world().time().time, 4, "M2", 0.1f, 0.1f, true);
    // Steps come after every 50 calls, so each batch shares one start time and two delays, leaving
    // long runs of ties that only the order of asking can settle.
    for (int i = 0; i < 150; ++i) {
        const int comp = i % 4;
        const char* method = i % 3 == 0 ? "M0" : "M1";
        const float delay = i % 2 == 0 ? 1.0f : 0.5f;
        comps[comp]->Invoke(method, delay);
        model.Schedule(world().time().time, comp, method, delay, 0, false);
        if (i % 50 == 49) {
            Step();
            model.RunDue(world().time().time, want);
        }
    }
    for (int comp = 0; comp < 4; ++comp) {
        comps[comp]->CancelInvoke("M1");
        model.Cancel(comp, "M1", false);
    }
    ASSERT_EQ(world().pendingInvokeCount(), model.pending());
    for (int i = 0; i < 40; ++i) {
        Step();
        model.RunDue(world().time().time, want);
    }
    EXPECT_EQ(got, want);
    // `M0` is asked for when `i` is a multiple of 3, from 0 to 147, which makes 50 calls. None is
    // cancelled, so each must run exactly once.
    EXPECT_EQ(std::count(got.begin(), got.end(), "0.M0") + std::count(got.begin(), got.end(), "1.M0") +
                  std::count(got.begin(), got.end(), "2.M0") + std::count(got.begin(), got.end(), "3.M0"),
              50);
}

}  // namespace
