#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;
struct MethodEntry;

// One pending invocation by name. It lives in the world's queue (its key there is its due time and the
// order it was asked in); its component lists it too, so that cancelling looks at that component's only.
struct Invocation {
    struct Key {
        double due;
        uint64_t seq;
        friend bool operator<(const Key& a, const Key& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        }
    };
    Key key;
    Component* target;
    std::string method;
    // Found when asked: a component's class, hence its method table, never changes.
    const MethodEntry* entry;
    float period;
    bool repeating;
    int lane = -1;       // the queue's lane it waits in, or -1 when in the heap itself
    bool queued = true;  // false while its pass holds it
    bool over = false;   // cancelled, or a one-shot that ran
};

// Invocations by name, in game time, ordered by due time: a pass looks only at the due ones.
class InvocationQueue {
public:
    explicit InvocationQueue(World& world) : world_(world) {}
    InvocationQueue(const InvocationQueue&) = delete;
    InvocationQueue& operator=(const InvocationQueue&) = delete;

    bool Schedule(Component* c, std::string_view method, float delay, float period, bool repeating);
    // Every pending one of the name, or every one of the component when `all`.
    void Cancel(Component* c, std::string_view method, bool all);
    bool IsInvoking(const Component* c, std::string_view method, bool any) const;
    // The invocations pass: those due at its start run by due time, then by the order they were asked;
    // ones asked meanwhile wait for the next pass.
    void RunDue();
    size_t pendingCount() const { return live_; }
    void Clear();

private:
    // A place in the heap. A cancelled invocation keeps its place until it comes up (or until the
    // cancelled outnumber the pending, when they are swept out), so a cancel costs no heap work.
    struct Queued {
        Invocation::Key key;
        Invocation* inv;
    };
    // Invocations asked with the same delay, or repeating with the same period, mostly come due in the
    // order they were queued: such a run waits in a lane, in key order, and only its first is in the heap.
    // One that would break its lane's order goes to the heap itself.
    struct Lane {
        float step = 0;  // the delay or period of its invocations
        std::vector<Queued> items;
        size_t head = 0;  // items before it have left
        bool empty() const { return head == items.size(); }
    };
    Invocation* Make();
    void Free(Invocation* inv);
    void Push(Invocation* inv, float step);
    Lane* LaneFor(float step);
    Invocation* PopFront();
    void SweepCancelled();

    World& world_;
    std::vector<Queued> heap_;  // a heap, soonest first
    std::vector<Lane> lanes_;
    size_t queued_ = 0;               // in the heap or a lane, cancelled ones included
    std::deque<Invocation> slots_;    // every invocation, at a fixed address
    std::vector<Invocation*> spare_;  // slots free for reuse
    std::vector<Invocation*> due_;    // the running pass's, kept for its memory
    size_t cancelledQueued_ = 0;      // cancelled ones still in the heap
    uint64_t nextSeq_ = 0;
    size_t live_ = 0;
};

}  // namespace engine
