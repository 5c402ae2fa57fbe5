#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace pathgraph {

// A search's marks, one per node, kept by each thread across searches. A mark is the stamp of the search
// that reached the node last in the high half and the cost it found inverted in the low one, so one
// comparison says whether a cost improves it: a mark of an earlier search is below every mark of this one,
// and a lower cost makes a higher mark. A search touches only the nodes it reaches and never clears. Costs
// marked fit in the low half (`kCostMask` at most).
template <typename Mark>
struct SearchMarks {
    static constexpr int kCostBits = std::numeric_limits<Mark>::digits / 2;
    static constexpr Mark kCostMask = (Mark{1} << kCostBits) - 1;
    std::vector<Mark> marks;
    Mark stamp = 0;  // in the high half

    // Starts a search over `nodes` nodes.
    Mark* Begin(size_t nodes) {
        if (marks.size() < nodes) marks.resize(nodes, 0);
        stamp += Mark{1} << kCostBits;
        if (stamp == 0) {  // wrapped: old stamps could match again
            std::fill(marks.begin(), marks.end(), 0);
            stamp = Mark{1} << kCostBits;
        }
        return marks.data();
    }
    Mark MarkOf(int64_t cost) const { return stamp | (kCostMask - static_cast<Mark>(cost)); }

    static SearchMarks& OfThisThread() {
        thread_local SearchMarks marks;
        return marks;
    }
};

}  // namespace pathgraph
