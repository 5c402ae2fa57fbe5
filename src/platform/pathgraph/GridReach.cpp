#include "platform/pathgraph/GridReach.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace pathgraph {

namespace {

constexpr uint32_t kUnreached = std::numeric_limits<uint32_t>::max();

// Directions, straight ones in the low four bits, each kind in increasing index offset: a node's
// neighbours are queued in index order, so the few nodes of one cost mostly arrive in order.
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
    uint32_t FrontCost() const { return head == tail ? kUnreached : slots[head & (slots.size() - 1)] >> 32; }
};

// Per node, the cost found so far; kUnreached everywhere between searches. The nodes a search marks are
// exactly the ones it settles (a node is marked only within the bound, and every marked node is settled in
// time), so it clears them from its answer. One cut short (out of memory) leaves marks behind: the next
// clears all.
struct GridSearchState {
    std::vector<uint32_t> costs;
    bool clean = true;
    EntryRing straight, diagonal;
    std::vector<int> batch;
    std::vector<uint64_t> settled;  // in order: the cost in the high half, the node in the low one

    static GridSearchState& OfThisThread() {
        thread_local GridSearchState state;
        return state;
    }
};

// Takes the entries of `cost` at the front of the ring into `batch`, keeping the ones still at that cost (a
// node queued again at a lower cost has left its earlier entry behind, and one settled lower is taken
// already); returns the end of what it wrote.
inline int* TakeFront(EntryRing& ring, uint32_t cost, const uint32_t* costs, int* batch) {
    const uint64_t* slots = ring.slots.data();
    const uint64_t mask = ring.slots.size() - 1;
    uint64_t head = ring.head;
    const uint64_t tail = ring.tail;
    for (; head != tail; ++head) {
        const uint64_t entry = slots[head & mask];
        if (static_cast<uint32_t>(entry >> 32) != cost) break;
        const int node = static_cast<int>(entry & 0xffffffffu);
        *batch = node;
        batch += costs[node] == cost;
    }
    ring.head = head;
    return batch;
}

// Tries the four steps of one kind from a settled node at `next`: a step improves a node joined that way
// that holds a higher cost, and queues it (the ring's room is made for each cost's nodes beforehand).
inline void StepFour(unsigned joined, const int32_t* step, int from, uint32_t next, uint32_t* costs,
                     EntryRing& ring) {
    uint64_t* slots = ring.slots.data();
    const uint64_t mask = ring.slots.size() - 1;
    uint64_t tail = ring.tail;
    for (int k = 0; k < 4; ++k) {
        if (!((joined >> k) & 1u)) continue;
        const int to = from + step[k];
        if (next >= costs[to]) continue;
        costs[to] = next;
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
      inverseColumns_(1.0 / columns),
      straight_(straight),
      diagonal_(diagonal),
      step_{-columns, -1, 1, columns, -columns - 1, -columns + 1, columns - 1, columns + 1},
      joined_(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0) {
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

engine::Vector3 GridReach::PositionOf(engine::Vector3 origin, float nodeSize, int64_t column, int64_t row) {
    return origin +
           engine::Vector3{static_cast<float>(column) * nodeSize, 0, static_cast<float>(row) * nodeSize};
}

void GridReach::Reach(int start, int maxCost, std::vector<Graph::ReachedNode>& out) const {
    GridSearchState& state = GridSearchState::OfThisThread();
    if (!state.clean) std::fill(state.costs.begin(), state.costs.end(), kUnreached);
    if (state.costs.size() < joined_.size()) state.costs.resize(joined_.size(), kUnreached);
    state.clean = false;
    uint32_t* costs = state.costs.data();
    EntryRing& straight = state.straight;
    EntryRing& diagonal = state.diagonal;
    straight.head = straight.tail = diagonal.head = diagonal.tail = 0;
    std::vector<int>& batch = state.batch;
    std::vector<uint64_t>& settled = state.settled;
    size_t settledCount = 0;
    const int64_t bound = maxCost;

    // The nodes of the cost being settled; the list only grows, `settling` of it are in use.
    if (batch.empty()) batch.resize(64);
    batch[0] = start;
    size_t settling = 1;
    costs[start] = 0;
    uint32_t cost = 0;
    for (;;) {
        const uint8_t allowed = (cost + int64_t{straight_} <= bound ? kStraightSteps : 0) |
                                (cost + int64_t{diagonal_} <= bound ? kDiagonalSteps : 0);
        const uint32_t nextStraight = cost + static_cast<uint32_t>(straight_);
        const uint32_t nextDiagonal = cost + static_cast<uint32_t>(diagonal_);
        // Each node queues at most four of each kind.
        straight.Reserve(4 * settling);
        diagonal.Reserve(4 * settling);
        if (settled.size() < settledCount + settling) settled.resize(std::bit_ceil(settledCount + settling));
        uint64_t* settledEnd = settled.data() + settledCount;
        settledCount += settling;
        for (size_t k = 0; k < settling; ++k) {
            const int i = batch[k];
            *settledEnd++ = (uint64_t{cost} << 32) | static_cast<uint32_t>(i);
            const unsigned joined = joined_[static_cast<size_t>(i)] & allowed;
            if (joined == 0) continue;
            StepFour(joined, step_, i, nextStraight, costs, straight);
            StepFour(joined >> 4, step_ + 4, i, nextDiagonal, costs, diagonal);
        }
        cost = std::min(straight.FrontCost(), diagonal.FrontCost());
        if (cost == kUnreached) break;
        // Room for every entry queued, and one written past the last kept.
        const size_t queued =
            static_cast<size_t>(straight.tail - straight.head + diagonal.tail - diagonal.head);
        if (batch.size() <= queued) batch.resize(std::bit_ceil(queued + 1));
        int* end = TakeFront(straight, cost, costs, batch.data());
        end = TakeFront(diagonal, cost, costs, end);
        settling = static_cast<size_t>(end - batch.data());
        // A cost's nodes are few: put in order by insertion.
        for (size_t a = 1; a < settling; ++a)
            for (size_t b = a; b > 0 && batch[b - 1] > batch[b]; --b) std::swap(batch[b - 1], batch[b]);
    }
    // The answer is written once, the positions computed from the indexes.
    out.reserve(out.size() + settledCount);
    for (size_t k = 0; k < settledCount; ++k) {
        const int i = static_cast<int>(settled[k] & 0xffffffffu);
        costs[i] = kUnreached;
        const int row = static_cast<int>((i + 0.5) * inverseColumns_);
        out.push_back(
            {i, static_cast<int>(settled[k] >> 32), PositionOf(origin_, nodeSize_, i - row * columns_, row)});
    }
    state.clean = true;
}

}  // namespace pathgraph
