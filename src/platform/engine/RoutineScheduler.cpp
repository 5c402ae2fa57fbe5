#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
bool BySeq(const std::shared_ptr<RoutineState>& a, const std::shared_ptr<RoutineState>& b) {
    return a->seq < b->seq;
}
}  // namespace

Coroutine RoutineScheduler::Start(Component* host, Routine routine) {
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
    state->handle.promise().state = state.get();
    host->hosted().routines.push_back(state.get());
    ++live_;
    Resume(state);
    return Coroutine(state);
}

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
    std::vector<Ptr> waiters;
    for (auto& w : r->waiters)
        if (Ptr p = w.lock()) waiters.push_back(std::move(p));
    r->waiters.clear();
    std::sort(waiters.begin(), waiters.end(), BySeq);
    for (auto& w : waiters)
        if (w->kind == WaitKind::Routine && w->other == r && !w->finished && !w->stopped && !w->running &&
            Due(*w))
            ResumeWithWaiters(w);
}

void RoutineScheduler::Enqueue(const Ptr& r) {
    Entry e{r, r->waitId};
    switch (r->kind) {
        case WaitKind::GameSeconds:
            gameTime_.insert_or_assign({r->until, r->seq}, std::move(e));
            break;
        case WaitKind::RealSeconds:
            realTime_.insert_or_assign({r->until, r->seq}, std::move(e));
            break;
        case WaitKind::Frames:
            frames_.insert_or_assign({static_cast<double>(r->frame), r->seq}, std::move(e));
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(std::move(e));
            break;
        case WaitKind::Routine:
            if (r->other) r->other->waiters.push_back(r);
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

// May free the routine's state: nothing touches it afterwards.
void RoutineScheduler::Dequeue(WaitKind kind, EndKey key) {
    switch (kind) {
        case WaitKind::GameSeconds:
            gameTime_.erase(key);
            break;
        case WaitKind::RealSeconds:
            realTime_.erase(key);
            break;
        case WaitKind::Frames:
            frames_.erase(key);
            break;
        case WaitKind::Routine:
        case WaitKind::Operation:
        case WaitKind::Until:
        case WaitKind::While:
            polled_.erase(key.second);
            break;
        case WaitKind::EndOfFrame:  // left in the list; the end-of-frame pass skips it
        case WaitKind::None:
            break;
    }
}

void RoutineScheduler::Retire(RoutineState& r) {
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
    EndKey key =
        r.kind == WaitKind::Frames ? EndKey{static_cast<double>(r.frame), r.seq} : EndKey{r.until, r.seq};
    Dequeue(r.kind, key);
}

void RoutineScheduler::StopAllOf(Component* host) {
    if (!host->hosted_) return;
    for (RoutineState* r : std::vector<RoutineState*>(host->hosted_->routines)) Stop(*r);
}

bool RoutineScheduler::Current(const Entry& e) {
    const RoutineState& r = *e.state;
    return r.waitId == e.waitId && !r.finished && !r.stopped && !r.running;
}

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
void RoutineScheduler::TakeDue(EndQueue& queue, Reached reached, std::vector<Entry>& due) {
    for (auto it = queue.begin(); it != queue.end() && reached(it->first.first);) {
        if (!Current(it->second)) {
            it = queue.erase(it);
        } else if (Due(*it->second.state)) {
            due.push_back(std::move(it->second));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
}

void RoutineScheduler::ResumeDue() {
    const Time& t = world_.time();
    // Waits on time and frames cannot become due during the pass; they are taken at its start. Polled
    // waits are tested in turn, since a routine resumed before them may end what they wait for.
    std::vector<Entry> timed;
    TakeDue(
        gameTime_, [&](double end) { return TimeReached(t.time, end); }, timed);
    TakeDue(
        realTime_, [&](double end) { return TimeReached(t.realtimeSinceStartup, end); }, timed);
    TakeDue(
        frames_, [&](double end) { return static_cast<double>(t.frameCount) >= end; }, timed);
    std::sort(timed.begin(), timed.end(),
              [](const Entry& a, const Entry& b) { return BySeq(a.state, b.state); });
    auto polled = std::move(polled_);
    polled_.clear();
    auto p = polled.begin();
    size_t d = 0;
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
}

void RoutineScheduler::ResumeAtEndOfFrame() {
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
        if (r.handle && !r.running) {
            r.handle.destroy();
            r.handle = {};
        }
    };
    for (EndQueue* q : {&gameTime_, &realTime_, &frames_})
        for (auto& [key, e] : *q) free(e);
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
