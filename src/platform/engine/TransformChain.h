#pragma once

#include "platform/engine/Transform.h"

namespace engine {

// A transform and its parents, read once from it up: a model's bone chains are deep, so a world pose is
// worked out by a walk from the top down, in the order and with the roundings of "the parent's, then this
// level's", not by a recursion. Enough levels for any model's bones; a deeper chain leaves the part above
// in `rest`, to be worked out the same way.
struct TransformChain {
    static constexpr int kMostLevels = 16;

    explicit TransformChain(const Transform* t) {
        for (; t && n < kMostLevels; t = t->parent()) at[n++] = t;
        rest = t;
    }

    const Transform* at[kMostLevels];  // from the transform asked up
    int n = 0;
    const Transform* rest;  // above the last one read; null when that was the root
};

}  // namespace engine
