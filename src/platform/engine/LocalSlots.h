#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The values of one world kept by a slot number that a field or a type takes once, so that reading one is
// an index rather than a hash. Values are made on first use and freed newest first.
class LocalSlots {
public:
    LocalSlots() = default;
    LocalSlots(const LocalSlots&) = delete;
    LocalSlots& operator=(const LocalSlots&) = delete;
    ~LocalSlots() { Clear(); }

    void* Find(size_t slot) const { return slot < values_.size() ? values_[slot].get() : nullptr; }
    // Keeps `value` in `slot` unless the slot was filled meanwhile; answers what the slot holds.
    void* Put(size_t slot, std::shared_ptr<void> value);
    // Frees the values made so far, newest first.
    void Clear();

private:
    std::vector<std::shared_ptr<void>> values_;
    std::vector<size_t> made_;  // slots in the order their values were made
};

}  // namespace engine
