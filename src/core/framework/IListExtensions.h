#pragma once

#include <utility>
#include <vector>

#include "platform/engine/World.h"

namespace IListExtensions {

// In-place shuffle with the engine's shared generator.
template <class T>
void Shuffle(std::vector<T>& list) {
    engine::Random& random = engine::World::CurrentOrFail().random();
    int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) {
        int j = random.Range(i, n);
        using std::swap;
        swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

}  // namespace IListExtensions
