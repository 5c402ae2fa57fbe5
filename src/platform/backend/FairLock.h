#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace backend {

// A lock served in arrival order: a locker that finds it held queues up, and an unlock hands the lock to the
// first in the queue and wakes that one only. Under many devices at once none is passed over (a plain mutex
// lets a thread that just unlocked take it again).
class FairLock {
public:
    void lock();
    void unlock();
    // Lockers waiting for their turn, for tests.
    std::uint64_t waiting() const;

private:
    struct Waiter {
        std::condition_variable turn;
        bool granted = false;
    };

    mutable std::mutex mutex_;
    bool held_ = false;
    std::deque<Waiter*> queue_;  // in arrival order
};

}  // namespace backend
