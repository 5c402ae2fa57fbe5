#include "platform/backend/FairLock.h"

namespace backend {

void FairLock::lock() {
    std::unique_lock guard(mutex_);
    if (!held_ && queue_.empty()) {
        held_ = true;
        return;
    }
    Waiter waiter;
    queue_.push_back(&waiter);
    waiter.turn.wait(guard, [&] { return waiter.granted; });
}

void FairLock::unlock() {
    std::lock_guard guard(mutex_);
    if (queue_.empty()) {
        held_ = false;
        return;
    }
    // Handed over: the lock stays held, by the first in the queue.
    Waiter* next = queue_.front();
    queue_.pop_front();
    next->granted = true;
    next->turn.notify_one();
}

std::uint64_t FairLock::waiting() const {
    std::lock_guard guard(mutex_);
    return queue_.size();
}

}  // namespace backend
