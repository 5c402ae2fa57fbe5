#include "platform/pathgraph/GridReach.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/pathgraph/CellRings.h"
#include "platform/pathgraph/SearchMarks.h"

namespace pathgraph {

namespace {

constexpr uint32_t kNoEntry = std::numeric_limits<uint32_t>::max();  // above every cost (an int)

// Directions, straight ones in the low four bits, each kind in increasing index offset.
enum Direction { kNorth, kWest, kEast, kSouth, kNorthWest, kNorthEast, kSouthWest, kSouthEast };
constexpr uint8_t kStraightSteps = 0x0f;
constexpr uint8_t kDiagonalSteps = 0xf0;

// A first-in first-out queue of entries (the cost in the high half, the node in the low one) in a ring of
// a power-of-two size, kept by each thread for its memory.
struct EntryRing {
    std::vector<uint64_t> slots = std::vector<uint64_t>(64);
    uint64_t head = 0, tail = 0;

    // Room for `n` more entries at the tail.
    void Reserve(uint64_t n) {
        if (tail - head + n > slots.size()) Grow(n);
    }
    void Grow(uint64_t n) {
        std::vector<uint64_t> bigger(std::max(slots.size() * 2, std::bit_ceil(tail - head + n)));
        const uint64_t mask = slots.size() - 1;
        for (uint64_t k = head; k != tail; ++k) bigger[k - head] = slots[k & mask];
        tail -= head;
        head = 0;
        slots.swap(bigger);
    }
    uint32_t FrontCost() const { return head == tail ? kNoEntry : slots[head & (slots.size() - 1)] >> 32; }
};

// The rings, and the nodes of the cost being settled, kept by each thread for their memory.
struct GridSearchState {
    EntryRing straight, diagonal;
    std::vector<int> batch;

    static GridSearchState& OfThisThread() {
        thread_local GridSearchState state;
        return state;
    }
};

// Takes the entries of `cost` at the front of the ring into `batch`, keeping the ones still marked at
// that cost (a node queued again at a lower cost has left its earlier entry behind, and one settled lower
// is taken already); returns the end of what it wrote.
template <typename Mark>
int* TakeFront(EntryRing& ring, uint32_t cost, Mark settled, const Mark* marks, int* batch) {
    const uint64_t* slots = ring.slots.data();
    const uint64_t mask = ring.slots.size() - 1;
    uint64_t head = ring.head;
    const uint64_t tail = ring.tail;
    for (; head != tail; ++head) {
        const uint64_t entry = slots[head & mask];
        if (static_cast<uint32_t>(entry >> 32) != cost) break;
        const int node = static_cast<int>(entry & 0xffffffffu);
        *batch = node;
        batch += marks[node] == settled;
    }
    ring.head = head;
    return batch;
}

// Tries the four steps of one kind from a settled node at `next` (marked `better`): a step improves a node
// joined that way whose mark is lower, and queues it (the ring's room is made for each cost's nodes
// beforehand).
template <typename Mark>
void StepFour(unsigned joined, const int32_t* step, int from, uint32_t next, Mark better, Mark* marks,
              EntryRing& ring) {
    uint64_t* slots = ring.slots.data();
    const uint64_t mask = ring.slots.size() - 1;
    uint64_t tail = ring.tail;
    for (int k = 0; k < 4; ++k) {
        if (!((joined >> k) & 1u)) continue;
        const int to = from + step[k];
        if (marks[to] >= better) continue;
        marks[to] = better;
        slots[tail++ & mask] = (uint64_t{next} << 32) | static_cast<uint32_t>(to);
    }
    ring.tail = tail;
}

}  // namespace

GridReach::GridReach(engine::Vector3 origin, float nodeSize, int columns, int rows,
                     const std::vector<char>& blocked, int straight, int diagonal)
    : origin_(origin),
      nodeSize_(nodeSize),
      columns_(columns),
      rows_(rows),
      inverseColumns_(1.0 / columns),
      straight_(straight),
      diagonal_(diagonal),
      step_{-columns, -1, 1, columns, -columns - 1, -columns + 1, columns - 1, columns + 1},
      joined_(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0) {
    const double x = origin.x, z = origin.z;
    const double extent = std::max({std::fabs(x), std::fabs(z), std::fabs(x + double{nodeSize} * columns),
                                    std::fabs(z + double{nodeSize} * rows)});
    nearestByCells_ = extent * std::ldexp(1.0, -20) <= nodeSize / 4.0;
    auto open = [&](int64_t c, int64_t r) {
        return c >= 0 && r >= 0 && c < columns && r < rows && !blocked[static_cast<size_t>(r * columns + c)];
    };
    // As the grid's edges are made: straight to an open neighbour, diagonal where both straight cells beside
    // it are open too.
    for (int64_t r = 0; r < rows; ++r)
        for (int64_t c = 0; c < columns; ++c) {
            if (!open(c, r)) continue;
            const bool east = open(c + 1, r), west = open(c - 1, r), south = open(c, r + 1),
                       north = open(c, r - 1);
            uint8_t bits = 0;
            bits |= east ? 1u << kEast : 0;
            bits |= west ? 1u << kWest : 0;
            bits |= south ? 1u << kSouth : 0;
            bits |= north ? 1u << kNorth : 0;
            bits |= south && east && open(c + 1, r + 1) ? 1u << kSouthEast : 0;
            bits |= south && west && open(c - 1, r + 1) ? 1u << kSouthWest : 0;
            bits |= north && east && open(c + 1, r - 1) ? 1u << kNorthEast : 0;
            bits |= north && west && open(c - 1, r - 1) ? 1u << kNorthWest : 0;
            joined_[static_cast<size_t>(r * columns + c)] = bits;
        }
}

size_t GridReach::Reach(int start, int maxCost, std::vector<uint64_t>& entries, bool tiesInOrder) const {
    // Every cost marked is within the bound.
    return maxCost <= static_cast<int>(SearchMarks<uint32_t>::kCostMask)
               ? ReachWith<uint32_t>(start, maxCost, entries, tiesInOrder)
               : ReachWith<uint64_t>(start, maxCost, entries, tiesInOrder);
}

template <typename Mark>
size_t GridReach::ReachWith(int start, int maxCost, std::vector<uint64_t>& entries, bool tiesInOrder) const {
    GridSearchState& state = GridSearchState::OfThisThread();
    SearchMarks<Mark>& search = SearchMarks<Mark>::OfThisThread();
    Mark* marks = search.Begin(joined_.size());
    EntryRing& straight = state.straight;
    EntryRing& diagonal = state.diagonal;
    straight.head = straight.tail = diagonal.head = diagonal.tail = 0;
    std::vector<int>& batch = state.batch;
    size_t settledCount = 0;
    const int64_t bound = maxCost;

    // The nodes of the cost being settled; the list only grows, `settling` of it are in use.
    if (batch.empty()) batch.resize(64);
    batch[0] = start;
    size_t settling = 1;
    marks[start] = search.MarkOf(0);
    uint32_t cost = 0;
    for (;;) {
        const uint8_t allowed = (cost + int64_t{straight_} <= bound ? kStraightSteps : 0) |
                                (cost + int64_t{diagonal_} <= bound ? kDiagonalSteps : 0);
        const uint32_t nextStraight = cost + static_cast<uint32_t>(straight_);
        const uint32_t nextDiagonal = cost + static_cast<uint32_t>(diagonal_);
        const Mark straightMark = search.MarkOf(nextStraight), diagonalMark = search.MarkOf(nextDiagonal);
        // Each node queues at most four of each kind.
        straight.Reserve(4 * settling);
        diagonal.Reserve(4 * settling);
        if (entries.size() < settledCount + settling) entries.resize(std::bit_ceil(settledCount + settling));
        uint64_t* settledEnd = entries.data() + settledCount;
        settledCount += settling;
        for (size_t k = 0; k < settling; ++k) {
            const int i = batch[k];
            *settledEnd++ = (uint64_t{cost} << 32) | static_cast<uint32_t>(i);
            const unsigned joined = joined_[static_cast<size_t>(i)] & allowed;
            if (joined == 0) continue;
            StepFour(joined, step_, i, nextStraight, straightMark, marks, straight);
            StepFour(joined >> 4, step_ + 4, i, nextDiagonal, diagonalMark, marks, diagonal);
        }
        cost = std::min(straight.FrontCost(), diagonal.FrontCost());
        if (cost == kNoEntry) break;
        // Room for every entry queued, and one written past the last kept.
        const size_t queued =
            static_cast<size_t>(straight.tail - straight.head + diagonal.tail - diagonal.head);
        if (batch.size() <= queued) batch.resize(std::bit_ceil(queued + 1));
        const Mark settled = search.MarkOf(cost);
        int* end = TakeFront(straight, cost, settled, marks, batch.data());
        end = TakeFront(diagonal, cost, settled, marks, end);
        // The order of a cost's nodes changes no cost: they are settled in the order taken unless asked.
        settling = static_cast<size_t>(end - batch.data());
        if (tiesInOrder)  // they are few: put in order by insertion
            for (size_t a = 1; a < settling; ++a)
                for (size_t b = a; b > 0 && batch[b - 1] > batch[b]; --b) std::swap(batch[b - 1], batch[b]);
    }
    return settledCount;
}

Graph::ReachedNode GridReach::NodeAt(const uint64_t* entries, size_t count, size_t k) const {
    const uint64_t cost = entries[k] >> 32;
    size_t lo = k, hi = k + 1;
    while (lo > 0 && entries[lo - 1] >> 32 == cost) --lo;
    while (hi < count && entries[hi] >> 32 == cost) ++hi;
    // The one with k - lo of that cost's nodes before it (within a cost, entries order by index).
    const size_t rank = k - lo;
    Graph::ReachedNode node;
    if (hi - lo <= kFewToRank) {
        for (size_t j = lo; j < hi; ++j) {
            size_t before = 0;
            for (size_t m = lo; m < hi; ++m) before += entries[m] < entries[j];
            if (before == rank) {
                Write(entries[j], node);
                return node;
            }
        }
    }
    std::vector<uint64_t> tied(entries + lo, entries + hi);
    std::nth_element(tied.begin(), tied.begin() + static_cast<ptrdiff_t>(rank), tied.end());
    Write(tied[rank], node);
    return node;
}

void GridReach::Unpack(const uint64_t* entries, size_t count, Graph::ReachedNode* out) const {
    if (std::is_sorted(entries, entries + count)) {
        for (size_t k = 0; k < count; ++k) Write(entries[k], out[k]);
        return;
    }
    // In increasing cost already: putting each cost's nodes in order orders them all.
    std::vector<uint64_t> ordered(entries, entries + count);
    for (size_t lo = 0; lo < count;) {
        size_t hi = lo + 1;
        while (hi < count && ordered[hi] >> 32 == ordered[lo] >> 32) ++hi;
        std::sort(ordered.begin() + static_cast<ptrdiff_t>(lo), ordered.begin() + static_cast<ptrdiff_t>(hi));
        lo = hi;
    }
    for (size_t k = 0; k < count; ++k) Write(ordered[k], out[k]);
}

bool GridReach::NearestNode(engine::Vector3 point, const Graph& graph, int& nearest) const {
    // The point in cells; off the grid, or not a number, the graph looks for itself.
    const double u = (static_cast<double>(point.x) - origin_.x) / nodeSize_;
    const double v = (static_cast<double>(point.z) - origin_.z) / nodeSize_;
    if (!nearestByCells_ || !(u >= -1 && v >= -1 && u <= columns_ && v <= rows_)) return false;
    const int64_t c0 = std::clamp<int64_t>(std::llround(u), 0, columns_ - 1);
    const int64_t r0 = std::clamp<int64_t>(std::llround(v), 0, rows_ - 1);
    const double dy = static_cast<double>(point.y) - origin_.y;
    const int64_t lastRing = std::max({c0, r0, columns_ - 1 - c0, rows_ - 1 - r0});
    cellrings::Nearest found;
    cellrings::Walk(
        c0, r0, 0, 0, columns_ - 1, rows_ - 1, 0, lastRing,
        [&](int64_t k) {
            // The point lies within a cell of its rounded cell (half a cell on the grid), so every node of
            // ring k is at least k - 1 cells away on the ground.
            return !found.BeyondReach(static_cast<double>(k - 1) * nodeSize_, dy);
        },
        [&](int64_t c, int64_t r) {
            const int i = static_cast<int>(r * columns_ + c);
            if (graph.walkable(i)) found.Offer(i, graph.position(i), point);
        });
    nearest = found.best;
    return true;
}

}  // namespace pathgraph
