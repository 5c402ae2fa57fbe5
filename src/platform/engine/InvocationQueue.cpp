#include "platform/engine/InvocationQueue.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// A repeating invocation that fell behind (a long frame, a short period) catches up within the pass, up to
// this many ticks; past it the rest wait for the next pass, so one invocation cannot hold a frame forever.
constexpr int kMaxCatchUpTicks = 10000;
// Cancelled invocations are swept out of the heap once they are this many and outnumber the pending ones,
// so that cancels of far-off invocations cannot grow it without end.
constexpr size_t kMinCancelledToSweep = 64;

// Due times are game times, never negative, so their bits order as the times do; comparing them as
// integers, without branches, keeps the heap's steps free of mispredicted jumps.
template <class T>
bool later(const T& a, const T& b) {
    const uint64_t ad = std::bit_cast<uint64_t>(a.key.due), bd = std::bit_cast<uint64_t>(b.key.due);
    return (ad > bd) | ((ad == bd) & (a.key.seq > b.key.seq));
}

// The queue is a heap of four children to a node: half the levels of a binary heap, and a node's children
// sit side by side, so taking the soonest does fewer, cheaper steps.
constexpr size_t kHeapArity = 4;
// Distinct delays and periods that get a lane; further ones wait in the heap itself, which is slower but
// keeps the same order. A match uses a few.
constexpr size_t kMaxLanes = 16;
// A lane drops the entries that have left it once they are this many and at least half of it.
constexpr size_t kMinLaneCompact = 32;

template <class T>
void HeapUp(std::vector<T>& heap, size_t i) {
    T item = heap[i];
    while (i > 0) {
        const size_t parent = (i - 1) / kHeapArity;
        if (!later(heap[parent], item)) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = item;
}

template <class T>
void HeapDown(std::vector<T>& heap, size_t i) {
    const size_t n = heap.size();
    T item = heap[i];
    for (;;) {
        const size_t first = i * kHeapArity + 1;
        if (first >= n) break;
        const size_t end = std::min(first + kHeapArity, n);
        size_t soonest = first;
        // Arithmetic rather than a jump: which child is sooner is a coin toss the branch predictor loses.
        for (size_t c = first + 1; c < end; ++c)
            soonest += (c - soonest) & (size_t{0} - static_cast<size_t>(later(heap[soonest], heap[c])));
        if (!later(item, heap[soonest])) break;
        heap[i] = heap[soonest];
        i = soonest;
    }
    heap[i] = item;
}
}  // namespace

Invocation* InvocationQueue::Make() {
    if (spare_.empty()) return &slots_.emplace_back();
    Invocation* inv = spare_.back();
    spare_.pop_back();
    return inv;
}

void InvocationQueue::Free(Invocation* inv) {
    inv->target = nullptr;
    inv->method.clear();
    spare_.push_back(inv);
}

InvocationQueue::Lane* InvocationQueue::LaneFor(float step) {
    Lane* free = nullptr;
    for (Lane& lane : lanes_) {
        if (lane.step == step) return &lane;
        if (!free && lane.empty()) free = &lane;
    }
    if (lanes_.size() < kMaxLanes) return &lanes_.emplace_back(Lane{step, {}, 0});
    if (free) free->step = step;
    return free;
}

void InvocationQueue::Push(Invocation* inv, float step) {
    inv->queued = true;
    ++queued_;
    const Queued q{inv->key, inv};
    // A tick re-queued with the step of the lane it left goes back to that lane without a search.
    Lane* lane = inv->lane >= 0 && lanes_[static_cast<size_t>(inv->lane)].step == step
                     ? &lanes_[static_cast<size_t>(inv->lane)]
                     : LaneFor(step);
    inv->lane = -1;
    if (lane) {
        const bool first = lane->empty();
        if (first || later(q, lane->items.back())) {
            if (first) {
                lane->items.clear();
                lane->head = 0;
            } else if (lane->head >= kMinLaneCompact && lane->head * 2 >= lane->items.size()) {
                lane->items.erase(lane->items.begin(),
                                  lane->items.begin() + static_cast<ptrdiff_t>(lane->head));
                lane->head = 0;
            }
            lane->items.push_back(q);
            inv->lane = static_cast<int>(lane - lanes_.data());
            if (!first) return;
        }
    }
    heap_.push_back(q);
    HeapUp(heap_, heap_.size() - 1);
}

Invocation* InvocationQueue::PopFront() {
    Invocation* inv = heap_.front().inv;
    --queued_;
    if (inv->lane >= 0) {
        Lane& lane = lanes_[static_cast<size_t>(inv->lane)];
        if (++lane.head < lane.items.size()) {
            heap_.front() = lane.items[lane.head];
            // Mostly the next one popped: its invocation is fetched meanwhile.
            __builtin_prefetch(heap_.front().inv);
            HeapDown(heap_, 0);
            return inv;
        }
    }
    heap_.front() = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) HeapDown(heap_, 0);
    return inv;
}

void InvocationQueue::SweepCancelled() {
    // The lanes' firsts leave the heap too; each lane puts its new first back.
    for (const Queued& q : heap_)
        if (q.inv->lane < 0 && q.inv->over) Free(q.inv);
    std::erase_if(heap_, [](const Queued& q) { return q.inv->lane >= 0 || q.inv->over; });
    for (Lane& lane : lanes_) {
        lane.items.erase(lane.items.begin(), lane.items.begin() + static_cast<ptrdiff_t>(lane.head));
        lane.head = 0;
        for (const Queued& q : lane.items)
            if (q.inv->over) Free(q.inv);
        std::erase_if(lane.items, [](const Queued& q) { return q.inv->over; });
        if (!lane.empty()) heap_.push_back(lane.items.front());
    }
    for (size_t i = heap_.size() / kHeapArity + 1; i-- > 0;)
        if (i < heap_.size()) HeapDown(heap_, i);
    queued_ -= cancelledQueued_;
    cancelledQueued_ = 0;
}

bool InvocationQueue::Schedule(Component* c, std::string_view method, float delay, float period,
                               bool repeating) {
    if (!c || c->IsDestroyed()) return false;
    const MethodEntry* entry = c->Methods().Find(method);
    if (!entry) {
        world_.console().Error("Trying to Invoke method: " + std::string(c->ClassName()) + "." +
                               std::string(method) + " couldn't be called.");
        return false;
    }
    if (repeating && period <= 0.0f) {
        world_.console().Error("InvokeRepeating: the period of " + std::string(method) + " must be above 0.");
        return false;
    }
    Invocation* inv = Make();
    inv->key = {world_.time().time + std::max(0.0f, delay), ++nextSeq_};
    inv->target = c;
    inv->method.assign(method);
    inv->entry = entry;
    inv->period = period;
    inv->repeating = repeating;
    inv->over = false;
    Push(inv, std::max(0.0f, delay));
    c->hosted().invocations.push_back(inv);
    ++live_;
    return true;
}

void InvocationQueue::Cancel(Component* c, std::string_view method, bool all) {
    if (!c->hosted_) return;
    auto& list = c->hosted_->invocations;
    for (Invocation* inv : list)
        if (all || inv->method == method) {
            inv->over = true;
            --live_;
            if (inv->queued) ++cancelledQueued_;
        }
    list.erase(std::remove_if(list.begin(), list.end(), [](Invocation* i) { return i->over; }), list.end());
    if (cancelledQueued_ >= kMinCancelledToSweep && cancelledQueued_ > queued_ - cancelledQueued_)
        SweepCancelled();
}

bool InvocationQueue::IsInvoking(const Component* c, std::string_view method, bool any) const {
    if (!c->hosted_) return false;
    for (const Invocation* inv : c->hosted_->invocations)
        if (any || inv->method == method) return true;
    return false;
}

void InvocationQueue::RunDue() {
    const double now = world_.time().time;
    if (heap_.empty() || !TimeReached(now, heap_.front().key.due)) return;
    // Taken out of the heap while they run, so a cancel from inside a call only marks them.
    std::vector<Invocation*> due;
    due.swap(due_);
    while (!heap_.empty() && TimeReached(now, heap_.front().key.due)) {
        Invocation* inv = PopFront();
        if (inv->over) {
            --cancelledQueued_;
            Free(inv);
            continue;
        }
        inv->queued = false;
        due.push_back(inv);
    }
    for (size_t i = 0; i < due.size(); ++i) {
        // The calls between them push the next invocations and their targets out of the cache: they are
        // fetched while this one runs (the one after next is, by then, in the cache to read from).
        if (i + 2 < due.size()) __builtin_prefetch(due[i + 2]);
        if (i + 1 < due.size()) __builtin_prefetch(due[i + 1]->target);
        Invocation& inv = *due[i];
        for (int tick = 0; !inv.over && TimeReached(now, inv.key.due); ++tick) {
            if (tick == kMaxCatchUpTicks) {
                world_.console().Warning(
                    "Invoke: " + std::string(inv.target->ClassName()) + "." + inv.method +
                    " fell more than " + std::to_string(kMaxCatchUpTicks) +
                    " periods behind; the rest run in the next frames. Use a longer period.");
                break;
            }
            Component* target = inv.target;
            if (inv.repeating) {
                inv.key.due += inv.period;
            } else {
                auto& list = target->hosted().invocations;
                list.erase(std::find(list.begin(), list.end(), &inv));
                inv.over = true;
                --live_;
            }
            if (target->IsDestroyed()) continue;
            // A method whose argument does not fit is not run: calling it by name logs why.
            if (!inv.entry->call(*target, MessageArg{})) target->CallMethod(inv.method);
        }
        if (inv.over)
            Free(&inv);
        else
            Push(&inv, inv.period);
    }
    due.clear();
    if (due_.empty()) due_.swap(due);
}

void InvocationQueue::Clear() {
    heap_.clear();
    lanes_.clear();
    queued_ = 0;
    slots_.clear();
    spare_.clear();
    cancelledQueued_ = 0;
    live_ = 0;
}

}  // namespace engine
