#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace backend {

// A lock served in arrival order: each locker draws a number and waits for its turn, so under many
// devices at once none is passed over (a plain mutex lets a thread that just unlocked take it again).
class FairLock {
public:
    void lock();
    void unlock();
    // Lockers waiting for their turn, for tests.
    std::uint64_t waiting() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable turn_;
    std::uint64_t nextNumber_ = 0;
    std::uint64_t serving_ = 0;
};

}  // namespace backend
