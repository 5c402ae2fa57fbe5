#include "platform/backend/FairLock.h"

namespace backend {

void FairLock::lock() {
    std::unique_lock guard(mutex_);
    const std::uint64_t number = nextNumber_++;
    turn_.wait(guard, [&] { return serving_ == number; });
}

void FairLock::unlock() {
    {
        std::lock_guard guard(mutex_);
        ++serving_;
    }
    turn_.notify_all();
}

std::uint64_t FairLock::waiting() const {
    std::lock_guard guard(mutex_);
    // The one being served holds the lock and is not waiting.
    return nextNumber_ - serving_ - (nextNumber_ > serving_ ? 1 : 0);
}

}  // namespace backend
