#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A list in the order items were added, whose items know their place in it, so that taking one out costs
// the same whatever the list holds: its place becomes a hole, and holes are closed once they outnumber the
// items (each removal pays for one later move). `SlotOf` answers an item's place field (an unsigned
// integer of any width: a narrow one keeps small items small).
template <class Ptr, auto SlotOf>
class SlotList {
public:
    using Index = std::remove_reference_t<decltype(SlotOf(std::declval<const Ptr&>()))>;
    static_assert(std::is_unsigned_v<Index>);
    static constexpr Index kNone = static_cast<Index>(-1);

    void Add(Ptr p) {
        SlotOf(p) = static_cast<Index>(items_.size());
        items_.push_back(std::move(p));
    }
    // Takes the item at `slot` out. Where the list may shrink, the newest item goes off the end (an object
    // built under a parent leaves the roots so) and holes are closed when worth it; else it leaves a hole.
    Ptr Take(Index slot, bool mayCompact = true) {
        Ptr p = std::move(items_[slot]);
        SlotOf(p) = kNone;
        if (mayCompact && slot + 1u == items_.size()) {
            items_.pop_back();
            return p;
        }
        items_[slot] = nullptr;
        ++holes_;
        if (mayCompact && holes_ > kMinHoles && holes_ * 2 > items_.size()) Compact();
        return p;
    }
    void Compact() {
        size_t n = 0;
        for (auto& p : items_)
            if (p) items_[n++] = std::move(p);
        items_.resize(n);
        holes_ = 0;
        Renumber();
    }
    // For moves within the list: compact, change the order, then renumber.
    std::vector<Ptr>& items() { return items_; }
    const std::vector<Ptr>& items() const { return items_; }
    void Renumber() {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) SlotOf(items_[i]) = static_cast<Index>(i);
    }
    size_t count() const { return items_.size() - holes_; }
    void Clear() {
        items_.clear();
        holes_ = 0;
    }

private:
    static constexpr size_t kMinHoles = 32;  // small lists are not worth compacting
    std::vector<Ptr> items_;
    size_t holes_ = 0;
};

}  // namespace engine
