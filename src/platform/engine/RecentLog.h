#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A record of what happened, for tests and tools, that keeps at least the newest `kKept` entries: a long
// session (a match's footsteps and shots) would otherwise grow it without end. Once it holds twice that
// many, the older half is dropped in one go, so an entry costs a constant amount on average.
template <class T>
class RecentLog {
public:
    static constexpr std::size_t kKept = 512;

    void Add(T entry) {
        if (entries_.size() >= 2 * kKept)
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(kKept));
        entries_.push_back(std::move(entry));
    }
    const std::vector<T>& entries() const { return entries_; }
    std::vector<T>& entries() { return entries_; }

private:
    std::vector<T> entries_;
};

}  // namespace engine
