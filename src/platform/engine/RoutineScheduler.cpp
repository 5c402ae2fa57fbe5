/*
 * Runs coroutine bodies from one wait to the next. Start runs a body up to its first wait, and
 * Resume then either queues it by the kind of that wait or, once it has ended, destroys its frame
 * and retires it. ResumeDue and ResumeAtEndOfFrame take entries back out and pass the current ones
 * to ResumeWithWaiters, which also wakes routines waiting on one that ended. Queue entries share
 * ownership of the state while hosts list plain pointers, so Resume and Stop take a state off its
 * host's list before letting go of it.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Four children to a node: half the levels of a binary heap, and each level moved tells a routine its new
// place, a write to memory of its own.
constexpr size_t kWaitHeapArity = 4;

// Puts a wait at a place of its queue and tells its routine where it is.
template <class Queue>
void PutWaitAt(Queue& queue, size_t place, typename Queue::value_type t) {
    queue[place] = std::move(t);
    // Reached through the queue, as t no longer holds the state after the move.
    queue[place].entry.state->endPlace = place;
}

bool BySeq(const std::shared_ptr<RoutineState>& a, const std::shared_ptr<RoutineState>& b) {
    return a->seq < b->seq;
}
}  // namespace

Coroutine RoutineScheduler::Start(Component* host, Routine routine) {
    // An empty Routine gives an empty Coroutine and logs nothing.
    if (!routine) return {};
    if (!host || host->IsDestroyed() || !host->gameObject()->activeInHierarchy()) {
        world_.console().Error("Coroutine couldn't be started because the game object '" +
                               (host ? host->name() : std::string("none")) + "' is inactive!");
        return {};  // the Routine's destructor frees the frame
    }
    auto state = std::make_shared<RoutineState>();
    state->world = &world_;
    state->host = host;
    state->seq = ++nextSeq_;
    state->handle = routine.Release();
    // Set before the first Resume, because the body already meets its first wait inside it.
    state->handle.promise().state = state.get();
    host->hosted().routines.push_back(state.get());
    // Listing and counting come before Resume: a body that ends without waiting is retired in
    // there, which undoes both.
    ++live_;
    Resume(state);
    return Coroutine(state);
}

// The old wait is wiped first, so that after the body suspends, kind and its fields describe only
// the new wait that Enqueue reads. A routine stopped while running still has its frame, since Stop
// leaves it alone, and it is destroyed here once the body has suspended.
void RoutineScheduler::Resume(const Ptr& r) {
    if (!r->handle || r->finished || r->stopped) return;
    r->kind = WaitKind::None;
    r->op.reset();
    r->other.reset();
    r->condition = nullptr;
    r->running = true;
    r->handle.resume();
    r->running = false;
    if (r->handle.done()) r->finished = true;
    if (r->finished || r->stopped) {
        r->handle.destroy();
        r->handle = {};
        Retire(*r);
    } else {
        Enqueue(r);
    }
}

// A routine that ends lets the ones waiting for it resume in the same pass.
void RoutineScheduler::ResumeWithWaiters(const Ptr& r) {
    Resume(r);
    if (!r->finished && !r->stopped) return;
    // Locked into a list of its own, because waking a waiter runs routines that may change other
    // waiter lists. Waiters whose state is already gone are dropped.
    std::vector<Ptr> waiters;
    for (auto& w : r->waiters)
        if (Ptr p = w.lock()) waiters.push_back(std::move(p));
    r->waiters.clear();
    std::sort(waiters.begin(), waiters.end(), BySeq);
    // A waiter may have moved on to another wait or been stopped by one woken before it, so each
    // is tested just before its turn. One that began waiting this frame is not due yet; its polled
    // entry wakes it in a later pass.
    for (auto& w : waiters)
        if (w->kind == WaitKind::Routine && w->other == r && !w->finished && !w->stopped && !w->running &&
            Due(*w))
            ResumeWithWaiters(w);
}

void RoutineScheduler::Enqueue(const Ptr& r) {
    Entry e{r, r->waitId};
    switch (r->kind) {
        case WaitKind::GameSeconds:
            // The seq in the key breaks ties: two waits ending at 5.0 come out in start order.
            Push(gameTime_, {{r->until, r->seq}, std::move(e)});
            break;
        case WaitKind::RealSeconds:
            Push(realTime_, {{r->until, r->seq}, std::move(e)});
            break;
        case WaitKind::Frames:
            Push(frames_, {{static_cast<double>(r->frame), r->seq}, std::move(e)});
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(std::move(e));
            break;
        case WaitKind::Routine:
            if (r->other) r->other->waiters.push_back(r);
            // Replaces an entry left from an earlier wait, as when this routine was woken directly
            // by the one it waited for.
            polled_.insert_or_assign(r->seq, std::move(e));
            break;
        case WaitKind::Operation:
        case WaitKind::Until:
        case WaitKind::While:
            polled_.insert_or_assign(r->seq, std::move(e));
            break;
        case WaitKind::None:
            break;
    }
}

// Moves later parents down into the gap and writes t once at the end. The parent of place 9 is (9
// - 1) / 4 = 2, and that of 2 is 0. The last write also records the place of an entry that didn't
// move, which Push relies on.
void RoutineScheduler::SiftUp(EndQueue& queue, size_t place) {
    Timed t = std::move(queue[place]);
    for (size_t parent; place > 0 && t.key < queue[parent = (place - 1) / kWaitHeapArity].key; place = parent)
        PutWaitAt(queue, place, std::move(queue[parent]));
    PutWaitAt(queue, place, std::move(t));
}

void RoutineScheduler::SiftDown(EndQueue& queue, size_t place) {
    const size_t n = queue.size();
    Timed t = std::move(queue[place]);
    for (size_t first; (first = place * kWaitHeapArity + 1) < n;) {
        size_t soonest = first;
        // The last node may have fewer than four children, so the range is cut at n.
        for (size_t c = first + 1; c < std::min(first + kWaitHeapArity, n); ++c)
            if (queue[c].key < queue[soonest].key) soonest = c;
        if (!(queue[soonest].key < t.key)) break;
        PutWaitAt(queue, place, std::move(queue[soonest]));
        place = soonest;
    }
    PutWaitAt(queue, place, std::move(t));
}

void RoutineScheduler::Push(EndQueue& queue, Timed t) {
    queue.push_back(std::move(t));
    SiftUp(queue, queue.size() - 1);
}

RoutineScheduler::Timed RoutineScheduler::Take(EndQueue& queue, size_t place) {
    Timed t = std::move(queue[place]);
    t.entry.state->endPlace = SIZE_MAX;
    if (place + 1 < queue.size()) {
        queue[place] = std::move(queue.back());
        queue.pop_back();
        SiftDown(queue, place);
        // The entry from the back may come from another branch and end sooner than the parent
        // here. With keys 1, 10, 2, 3, 4, 11, 12, 13, 14, 5, taking place 5 puts key 5 under key
        // 10, so it has to rise to place 1.
        if (queue[place].entry.state->endPlace == place) SiftUp(queue, place);
    } else {
        queue.pop_back();
    }
    return t;
}

// May free the routine's state: nothing touches it afterwards.
void RoutineScheduler::Dequeue(RoutineState& r) {
    const size_t place = r.endPlace;
    switch (r.kind) {
        case WaitKind::GameSeconds:
            // SIZE_MAX means a running pass has already taken the entry out; Current skips it
            // there because the routine is stopped.
            if (place != SIZE_MAX) Take(gameTime_, place);
            break;
        case WaitKind::RealSeconds:
            if (place != SIZE_MAX) Take(realTime_, place);
            break;
        case WaitKind::Frames:
            if (place != SIZE_MAX) Take(frames_, place);
            break;
        case WaitKind::Routine:
        case WaitKind::Operation:
        case WaitKind::Until:
        case WaitKind::While:
            polled_.erase(r.seq);
            break;
        case WaitKind::EndOfFrame:  // left in the list; the end-of-frame pass skips it
        case WaitKind::None:
            break;
    }
}

void RoutineScheduler::Retire(RoutineState& r) {
    // A routine stopped while running is retired by Stop and again by Resume; it must be counted
    // down once.
    if (r.retired) return;
    r.retired = true;
    --live_;
    auto& list = r.host->hosted().routines;
    auto it = std::find(list.begin(), list.end(), &r);
    if (it != list.end()) list.erase(it);
}

void RoutineScheduler::Stop(RoutineState& r) {
    if (r.finished || r.stopped) return;
    r.stopped = true;
    Retire(r);
    if (r.running || !r.handle) return;  // a routine stopping itself ends at its next wait
    r.handle.destroy();
    r.handle = {};
    // Last, since the queue's entry may be what keeps r alive.
    Dequeue(r);
}

void RoutineScheduler::StopAllOf(Component* host) {
    if (!host->hosted_) return;
    // Walks a copy, because each Stop erases from the host's list.
    for (RoutineState* r : std::vector<RoutineState*>(host->hosted_->routines)) Stop(*r);
}

// An entry queued for wait 3 is stale once its routine is at wait 4. The running test keeps a
// nested pass from resuming a body that is not suspended.
bool RoutineScheduler::Current(const Entry& e) {
    const RoutineState& r = *e.state;
    return r.waitId == e.waitId && !r.finished && !r.stopped && !r.running;
}

// For Frames, r.frame is the frame to resume at, hence >=. For the other kinds it is the frame the
// wait began in, so a wait begun in frame 10 is due in frame 11 at the earliest, even if its
// condition already holds.
bool RoutineScheduler::Due(const RoutineState& r) const {
    const Time& t = world_.time();
    switch (r.kind) {
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::GameSeconds:
            return t.frameCount > r.frame && TimeReached(t.time, r.until);
        case WaitKind::RealSeconds:
            return t.frameCount > r.frame && TimeReached(t.realtimeSinceStartup, r.until);
        case WaitKind::Frames:
            return t.frameCount >= r.frame;
        case WaitKind::Operation:
            return t.frameCount > r.frame && (!r.op || r.op->isDone);
        case WaitKind::Routine:
            return t.frameCount > r.frame && (!r.other || r.other->finished || r.other->stopped);
        case WaitKind::Until:
            return t.frameCount > r.frame && (!r.condition || r.condition());
        case WaitKind::While:
            return t.frameCount > r.frame && (!r.condition || !r.condition());
    }
    return false;
}

// Moves the due entries at the front of a queue ordered by end; a wait that began this frame stays.
template <class Reached>
void RoutineScheduler::TakeDue(EndQueue& queue, Reached reached, std::vector<Entry>& due,
                               std::vector<Timed>& stay) {
    stay.clear();
    while (!queue.empty() && reached(queue.front().key.first)) {
        Timed t = Take(queue, 0);
        if (!Current(t.entry)) continue;
        if (Due(*t.entry.state))
            due.push_back(std::move(t.entry));
        else
            stay.push_back(std::move(t));
    }
    // Put back only after the loop; pushed earlier, they would return to the front and the loop
    // would not end.
    for (Timed& t : stay) Push(queue, std::move(t));
    stay.clear();
}

void RoutineScheduler::ResumeDue() {
    const Time& t = world_.time();
    // Waits on time and frames cannot become due during the pass; they are taken at its start. Polled
    // waits are tested in turn, since a routine resumed before them may end what they wait for.
    // The lists are the kept ones, taken for the pass (a routine may run a nested pass).
    std::vector<Entry> timed;
    timed.swap(timed_);
    std::vector<Timed> stay;
    stay.swap(stay_);
    TakeDue(
        gameTime_, [&](double end) { return TimeReached(t.time, end); }, timed, stay);
    TakeDue(
        realTime_, [&](double end) { return TimeReached(t.realtimeSinceStartup, end); }, timed, stay);
    TakeDue(
        frames_, [&](double end) { return static_cast<double>(t.frameCount) >= end; }, timed, stay);
    stay_.swap(stay);
    std::sort(timed.begin(), timed.end(),
              [](const Entry& a, const Entry& b) { return BySeq(a.state, b.state); });
    // Waits begun during the pass go into the emptied polled_, so this loop doesn't visit them.
    auto polled = std::move(polled_);
    polled_.clear();
    auto p = polled.begin();
    size_t d = 0;
    // Merges two lists sorted by seq: polled 2 and 5 with timed 3 resume as 2, 3, 5.
    while (p != polled.end() || d < timed.size()) {
        if (d == timed.size() || (p != polled.end() && p->first < timed[d].state->seq)) {
            Entry e = std::move(p->second);
            ++p;
            if (!Current(e)) continue;
            if (Due(*e.state))
                ResumeWithWaiters(e.state);
            else
                polled_.emplace(e.state->seq, std::move(e));
        } else {
            Entry e = std::move(timed[d++]);
            if (Current(e)) ResumeWithWaiters(e.state);
        }
    }
    timed.clear();
    timed_.swap(timed);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    // A routine that waits for the end of frame again while this runs lands in the new list, and
    // so resumes in the next such pass.
    auto list = std::move(endOfFrame_);
    endOfFrame_.clear();
    std::sort(list.begin(), list.end(),
              [](const Entry& a, const Entry& b) { return BySeq(a.state, b.state); });
    for (auto& e : list)
        if (Current(e) && e.state->kind == WaitKind::EndOfFrame) ResumeWithWaiters(e.state);
}

void RoutineScheduler::Clear() {
    auto free = [](Entry& e) {
        RoutineState& r = *e.state;
        // A running coroutine must not be destroyed, so its frame is left alone.
        if (r.handle && !r.running) {
            r.handle.destroy();
            r.handle = {};
        }
    };
    for (EndQueue* q : {&gameTime_, &realTime_, &frames_})
        for (Timed& t : *q) {
            t.entry.state->endPlace = SIZE_MAX;
            free(t.entry);
        }
    for (auto& [seq, e] : polled_) free(e);
    for (auto& e : endOfFrame_) free(e);
    gameTime_.clear();
    realTime_.clear();
    frames_.clear();
    polled_.clear();
    endOfFrame_.clear();
    live_ = 0;
}

}  // namespace engine
