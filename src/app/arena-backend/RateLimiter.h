#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace arena_backend {

// Requests per caller (an address, a ticket) as a bucket that refills at a steady rate, so a burst such as
// a login's loading passes while a steady flood is refused. Safe to call from every server thread.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // `perSecond` requests a second on average, up to `burst` at once; 0 per second: no limit.
    RateLimiter(double perSecond, double burst, std::size_t maxCallers);

    // Takes one request of `caller` at `now`; false when its bucket is empty.
    bool Take(const std::string& caller, Clock::time_point now);

private:
    struct Bucket {
        std::string caller;
        double tokens = 0;
        Clock::time_point last;
    };

    double perSecond_;
    double burst_;
    // The callers remembered at once: the longest quiet is forgotten first (its bucket would be full again).
    std::size_t maxCallers_;
    std::mutex mutex_;
    std::list<Bucket> byUse_;  // longest quiet first
    std::unordered_map<std::string, std::list<Bucket>::iterator> byCaller_;
};

}  // namespace arena_backend
