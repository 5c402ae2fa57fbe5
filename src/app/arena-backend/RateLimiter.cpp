/*
 * Works out each refill lazily: no timer runs, and Take adds what the time since the caller's last
 * request has earned. The list holds the buckets in order of use and the map points into it, so
 * both change together under one mutex.
 */
#include "app/arena-backend/RateLimiter.h"

#include <algorithm>

namespace arena_backend {

// A burst below 1 is raised to 1, since a bucket that cannot hold a whole token would refuse every
// request.
RateLimiter::RateLimiter(double perSecond, double burst, std::size_t maxCallers)
    : perSecond_(perSecond),
      burst_(std::max(1.0, burst)),
      maxCallers_(std::max<std::size_t>(1, maxCallers)) {}

bool RateLimiter::Take(const std::string& caller, Clock::time_point now) {
    if (perSecond_ <= 0) return true;
    std::lock_guard lock(mutex_);
    auto found = byCaller_.find(caller);
    if (found == byCaller_.end()) {
        if (byUse_.size() >= maxCallers_) {
            byCaller_.erase(byUse_.front().caller);
            byUse_.pop_front();
        }
        byUse_.push_back({caller, burst_, now});
        found = byCaller_.emplace(caller, std::prev(byUse_.end())).first;
    }
    Bucket& bucket = *found->second;
    const double seconds = std::chrono::duration<double>(now - bucket.last).count();
    // At 50 a second with a burst of 200, an empty bucket holds 5 tokens after 0.1 s and is full
    // after 4 s.
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
    bucket.last = std::max(bucket.last, now);
    // A refused request counts as use too; splice moves the node without breaking the iterator the
    // map holds.
    byUse_.splice(byUse_.end(), byUse_, found->second);
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace arena_backend
