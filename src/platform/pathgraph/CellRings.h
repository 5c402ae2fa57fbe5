#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/Math.h"

namespace pathgraph {

// The nearest-node searches of a graph: square rings of cells around the point's cell, nearest first.
namespace cellrings {

// The node nearest so far (ties: the lower index).
struct Nearest {
    int best = -1;
    float bestSqr = 0;

    void Offer(int index, engine::Vector3 position, engine::Vector3 point) {
        const float d = (position - point).sqrMagnitude();
        if (best < 0 || d < bestSqr || (d == bestSqr && index < best)) {
            best = index;
            bestSqr = d;
        }
    }
    // Whether nothing at least `reach` away on the ground (and `rise` above or below) can beat the best.
    bool BeyondReach(double reach, double rise = 0) const {
        return best >= 0 && reach > 0 &&
               reach * reach + rise * rise > static_cast<double>(bestSqr) * (1 + 1e-5) + 1e-6;
    }
};

// Visits the cells of rings `first` to `last` around (x, z), kept within [low, high] on both axes; before
// each ring, `more(r)` says whether to go on.
template <class More, class Visit>
void Walk(int64_t x, int64_t z, int64_t lowX, int64_t lowZ, int64_t highX, int64_t highZ, int64_t first,
          int64_t last, More more, Visit visit) {
    for (int64_t r = first; r <= last; ++r) {
        if (!more(r)) return;
        const int64_t z0 = std::max(z - r, lowZ), z1 = std::min(z + r, highZ);
        const int64_t x0 = std::max(x - r, lowX), x1 = std::min(x + r, highX);
        for (int64_t zz = z0; zz <= z1; ++zz) {
            if (zz == z - r || zz == z + r) {
                for (int64_t xx = x0; xx <= x1; ++xx) visit(xx, zz);
            } else {
                if (x - r >= lowX) visit(x - r, zz);
                if (r > 0 && x + r <= highX) visit(x + r, zz);
            }
        }
    }
}

}  // namespace cellrings

}  // namespace pathgraph
