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
    static engine::Vector3 PositionOf(engine::Vector3 origin, float nodeSize, int64_t column, int64_t row);

    // Appends to `out` every node within `maxCost` of `start` (an open cell; the bound not negative), in
    // increasing cost, ties by index.
    void Reach(int start, int maxCost, std::vector<Graph::ReachedNode>& out) const;

private:
    engine::Vector3 origin_;
    float nodeSize_;
    int columns_;
    double inverseColumns_;  // a row from an index without a division
    int straight_, diagonal_;
    int32_t step_[8];              // index offsets of the eight directions, straight ones first
    std::vector<uint8_t> joined_;  // per cell, bit k: joined in direction k
};

}  // namespace pathgraph
