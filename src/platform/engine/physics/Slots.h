#pragma once

#include <vector>

namespace engine {

// A slot of a vector of records, a freed one first, reset to a fresh record; the vector grows only when
// none is free.
template <class T>
int TakeSlot(std::vector<T>& records, std::vector<int>& free) {
    if (free.empty()) {
        records.emplace_back();
        return static_cast<int>(records.size()) - 1;
    }
    int i = free.back();
    free.pop_back();
    records[static_cast<size_t>(i)] = T{};
    return i;
}

}  // namespace engine
