#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

namespace pathgraph {

class GridReach;

// A weighted graph of walkable points of one map. Costs are integers in thousandths of a world unit.
//
// Graph files (data/resources/pathgraphs/<map>.json) take one of two forms:
//   {"nodes": [[x, y, z], ...], "edges": [[a, b], [a, b, cost], ...]}
//       edges join two node indexes both ways; a cost left out is the distance between them;
//   {"grid": {"origin": [x, y, z], "columns": 40, "rows": 30, "nodeSize": 1.0,
//             "blocked": [[col, row], ...], "blockedAreas": [[col0, row0, col1, row1], ...]}}
//       a flat grid in x (columns) and z (rows), node index row * columns + col, each node joined to its
//       eight neighbours (a diagonal only where both straight cells beside it are open); blocked cells (and
//       the cells of blocked areas, corners included) are nodes that nothing reaches.
class Graph {
public:
    struct ReachedNode {
        int index = 0;
        int cost = 0;
        engine::Vector3 position;
        friend bool operator==(const ReachedNode&, const ReachedNode&) = default;
    };

    int AddNode(engine::Vector3 position, bool walkable = true);
    // Joins two nodes both ways; a negative cost means the distance between them. False for a bad index.
    bool Connect(int a, int b, int cost = -1);

    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    engine::Vector3 position(int index) const { return nodes_[index].position; }
    bool walkable(int index) const { return nodes_[index].walkable; }

    // The walkable node closest to the point (ties: the lower index); -1 when there is none.
    int NearestNode(engine::Vector3 point) const;
    // Every node whose path cost from `start` is at most `maxCost`, the start included, in increasing cost,
    // ties by node index. Empty for a bad or unwalkable start or a negative bound.
    std::vector<ReachedNode> Reachable(int start, int maxCost) const;
    // Whether `Reachable(start, maxCost)` searches at all: a walkable start and a bound not negative.
    bool CanReachFrom(int start, int maxCost) const {
        return start >= 0 && start < nodeCount() && nodes_[start].walkable && maxCost >= 0;
    }
    // The search made for the grid form, while the graph is the grid it was read as; none otherwise.
    const std::shared_ptr<const GridReach>& gridSearch() const { return grid_; }

    // Names what the graph holds: taken afresh at every change from one count of all graphs, so two graphs
    // of one revision hold the same nodes and edges (one is a copy of the other), and an answer kept for a
    // revision stays true for it.
    uint64_t revision() const { return revision_.value(); }

    // The distance between two points as a cost.
    static int CostOf(float distance);

    // A graph file's text; none with the reason in `error`. Sizes are checked before anything is made: at
    // most 2^20 nodes (a grid of 1024 x 1024) and four edges per node, nesting within json::kMaxTextDepth.
    static std::optional<Graph> FromJson(std::string_view text, std::string* error);

private:
    // Walkable nodes by square cells of the ground (x, z), so that the nearest node is looked for around the
    // point, not among all nodes.
    static constexpr float kCellSize = 2.0f;  // a few nodes of the shipped one-unit grids per cell
    struct Cell {
        int64_t x, z;
    };
    static Cell CellOf(engine::Vector3 p);
    static int64_t KeyOf(int64_t x, int64_t z) { return (x << 32) ^ (z & 0xffffffff); }
    int NearestByScan(engine::Vector3 point) const;

    struct Edge {
        int to;
        int cost;
    };
    struct Node {
        engine::Vector3 position;
        bool walkable;
    };
    // Every node's edges in one array, so that a search reads them in a row: the edges of node i lie at
    // first[i] .. first[i + 1], in the order they were added.
    struct EdgeIndex {
        std::vector<uint32_t> first;
        std::vector<Edge> edges;
        int maxCost = 0;  // the dearest edge's cost
    };
    // The index of the edges as added, made by the first search after a change. Searches on several
    // threads may ask for it at once; a copy of the graph shares it.
    class EdgeIndexOnce {
    public:
        EdgeIndexOnce() = default;
        EdgeIndexOnce(const EdgeIndexOnce& other) : index_(other.Peek()) {}
        EdgeIndexOnce& operator=(const EdgeIndexOnce& other);
        std::shared_ptr<const EdgeIndex> Get(const Graph& graph) const;
        void Reset();

    private:
        std::shared_ptr<const EdgeIndex> Peek() const;
        mutable std::mutex lock_;
        mutable std::shared_ptr<const EdgeIndex> index_;
    };
    class Revision {
    public:
        Revision() : value_(Next()) {}
        Revision(const Revision&) = default;
        Revision& operator=(const Revision&) = default;
        // A graph moved from is left with other contents.
        Revision(Revision&& other) noexcept : value_(other.value_) { other.Renew(); }
        Revision& operator=(Revision&& other) noexcept {
            value_ = other.value_;
            other.Renew();
            return *this;
        }
        uint64_t value() const { return value_; }
        void Renew() { value_ = Next(); }

    private:
        static uint64_t Next();
        uint64_t value_;
    };
    struct AddedEdge {
        int from;
        Edge edge;
    };
    std::shared_ptr<const EdgeIndex> BuildEdgeIndex() const;
    void ReachByHeap(const EdgeIndex& index, int start, int maxCost, std::vector<ReachedNode>& out) const;
    void ReachByBuckets(const EdgeIndex& index, int start, int maxCost, std::vector<ReachedNode>& out) const;

    std::vector<Node> nodes_;
    std::vector<AddedEdge> added_;
    EdgeIndexOnce edgeIndex_;
    // The search made for the grid form, while the graph is the grid it was read as.
    std::shared_ptr<const GridReach> grid_;
    std::unordered_map<int64_t, std::vector<int>> cells_;
    Cell lowCell_{0, 0}, highCell_{-1, -1};  // the cells' bounds; empty while high < low
    int walkableCount_ = 0;
    Revision revision_;
};

}  // namespace pathgraph
