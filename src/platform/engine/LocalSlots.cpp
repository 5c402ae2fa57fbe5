#include "platform/engine/LocalSlots.h"

#include <utility>

namespace engine {

void* LocalSlots::Put(size_t slot, std::shared_ptr<void> value) {
    if (slot >= values_.size()) values_.resize(slot + 1);
    if (!values_[slot]) {
        values_[slot] = std::move(value);
        made_.push_back(slot);
    }
    return values_[slot].get();
}

void LocalSlots::Clear() {
    // A value freed here may read another field; those made meanwhile stay until the next clear.
    std::vector<size_t> made = std::move(made_);
    made_.clear();
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        std::shared_ptr<void> value = std::move(values_[*it]);
        value.reset();
    }
}

}  // namespace engine
