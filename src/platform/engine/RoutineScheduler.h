#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class Component;
class World;

// The world's timed routines. Each routine waits in the queue of its kind of wait: waits on game time, real
// time and frame counts in queues ordered by their end, so a pass looks only at what is due; conditions,
// operations and other routines are tested every pass. Each host lists its own routines, so stopping them
// never looks at anyone else's.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    Coroutine Start(Component* host, Routine routine);
    void Stop(RoutineState& r);
    void StopAllOf(Component* host);
    // The routines pass: due routines resume in the order they were started.
    void ResumeDue();
    void ResumeAtEndOfFrame();
    size_t pendingCount() const { return live_; }
    // Frees the frames of what is left (the world is going).
    void Clear();

private:
    using Ptr = std::shared_ptr<RoutineState>;
    struct Entry {
        Ptr state;
        int64_t waitId;  // the wait it was queued for
    };
    using EndKey = std::pair<double, int64_t>;  // end of the wait, then start order
    struct Timed {
        EndKey key;
        Entry entry;
    };
    // A binary heap, soonest end first; each waiting routine knows its place, so a stop takes it out at once.
    using EndQueue = std::vector<Timed>;

    void Resume(const Ptr& r);
    void ResumeWithWaiters(const Ptr& r);
    void Enqueue(const Ptr& r);
    void Dequeue(RoutineState& r);
    void Retire(RoutineState& r);
    bool Due(const RoutineState& r) const;
    static bool Current(const Entry& e);
    template <class Reached>
    void TakeDue(EndQueue& queue, Reached reached, std::vector<Entry>& due, std::vector<Timed>& stay);
    static void Push(EndQueue& queue, Timed t);
    static Timed Take(EndQueue& queue, size_t place);
    static void SiftUp(EndQueue& queue, size_t place);
    static void SiftDown(EndQueue& queue, size_t place);

    World& world_;
    int64_t nextSeq_ = 0;
    size_t live_ = 0;
    EndQueue gameTime_, realTime_, frames_;
    std::map<int64_t, Entry> polled_;  // by start order
    std::vector<Entry> endOfFrame_;
    // A pass's working lists, kept for their memory.
    std::vector<Entry> timed_;
    std::vector<Timed> stay_;
};

}  // namespace engine
