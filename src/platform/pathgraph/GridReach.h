#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/pathgraph/Graph.h"

namespace pathgraph {

// The reach search of a graph read as a grid: neighbours are found by index arithmetic and each cell keeps
// a byte of the directions it is joined in, so no edge list is read. With two edge costs, straight and
// diagonal, the nodes queued through each kind arrive in increasing cost, so two first-in first-out queues
// replace the cost buckets. It gives exactly what the general search gives.
class GridReach {
public:
    // `blocked` holds a byte per cell, row by row; costs are the straight and diagonal steps' (straight at
    // least 1, so a step always costs something and the costs settled never come back).
    GridReach(engine::Vector3 origin, float nodeSize, int columns, int rows, const std::vector<char>& blocked,
              int straight, int diagonal);

    // A cell's position; the grid's nodes are made with it, so the search computes positions instead of
    // reading them.
    static engine::Vector3 PositionOf(engine::Vector3 origin, float nodeSize, int64_t column, int64_t row) {
        return origin +
               engine::Vector3{static_cast<float>(column) * nodeSize, 0, static_cast<float>(row) * nodeSize};
    }

    // Writes to the front of `entries` every node within `maxCost` of `start` (an open cell; the bound not
    // negative), each the cost in the high half and the node in the low one; returns how many. They come
    // in increasing cost, each cost's nodes together, in index order only `tiesInOrder` (most readers read
    // one node of an answer: `NodeAt` and `Unpack` read them in index order either way). `entries` grows
    // as needed and may stay longer than that.
    size_t Reach(int start, int maxCost, std::vector<uint64_t>& entries, bool tiesInOrder) const;
    // The node at `k` of the `count` entries of a search in increasing cost, ties by index (only that
    // cost's few nodes are looked at), its position computed.
    Graph::ReachedNode NodeAt(const uint64_t* entries, size_t count, size_t k) const;
    // All of them in that order into `out`.
    void Unpack(const uint64_t* entries, size_t count, Graph::ReachedNode* out) const;

    // The open cell nearest the point, as `Graph::NearestNode` finds it among the graph's nodes; false when
    // the point lies off the grid (more than a cell beyond its border), where the graph looks for itself.
    bool NearestNode(engine::Vector3 point, const Graph& graph, int& nearest) const;

private:
    // The search with each node's mark (a search's stamp and a cost) kept as a `Mark`.
    template <typename Mark>
    size_t ReachWith(int start, int maxCost, std::vector<uint64_t>& entries, bool tiesInOrder) const;

    // Rank among at most this many nodes of one cost by counting the smaller ones; more are put in order.
    static constexpr size_t kFewToRank = 32;
    void Write(uint64_t entry, Graph::ReachedNode& node) const {
        const int i = static_cast<int>(entry & 0xffffffffu);
        const int row = static_cast<int>((i + 0.5) * inverseColumns_);
        node.index = i;
        node.cost = static_cast<int>(entry >> 32);
        node.position = PositionOf(origin_, nodeSize_, i - row * columns_, row);
    }

    engine::Vector3 origin_;
    float nodeSize_;
    int columns_, rows_;
    double inverseColumns_;  // a row from an index without a division
    int straight_, diagonal_;
    int32_t step_[8];              // index offsets of the eight directions, straight ones first
    std::vector<uint8_t> joined_;  // per cell, bit k: joined in direction k
    // The nearest node is found among the cells around the point while the floats of positions are finer
    // than a quarter cell all over the grid.
    bool nearestByCells_;
};

}  // namespace pathgraph
