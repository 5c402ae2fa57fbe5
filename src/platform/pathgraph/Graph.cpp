#include "platform/pathgraph/Graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <queue>
#include <vector>

#include "platform/json/Parse.h"

namespace pathgraph {

namespace {

using json = nlohmann::ordered_json;

// Node counts of a graph file above this are refused (a grid of 1024 x 1024).
constexpr int64_t kMaxNodes = 1 << 20;
// Edge lists longer than this are refused: four per node, as many as the largest grid has.
constexpr int64_t kMaxEdges = 4 * kMaxNodes;

// An integer token of at most kMaxNodes; a larger one reads as -1, which every index and size check refuses.
int64_t Bounded(const json& j) {
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(kMaxNodes)) return -1;
    return j.get<int64_t>();
}

bool ReadFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e30) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadVector(const json& j, engine::Vector3& out) {
    return j.is_array() && j.size() == 3 && ReadFloat(j[0], out.x) && ReadFloat(j[1], out.y) &&
           ReadFloat(j[2], out.z);
}

const json& Member(const json& obj, const char* key) {
    static const json none;
    auto it = obj.find(key);
    return it == obj.end() ? none : *it;
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool ReadNodesAndEdges(const json& root, Graph& g, std::string* error) {
    const json& nodes = Member(root, "nodes");
    if (!nodes.is_array()) return Fail(error, "\"nodes\" is not a list");
    if (static_cast<int64_t>(nodes.size()) > kMaxNodes)
        return Fail(error, "too many nodes (at most " + std::to_string(kMaxNodes) + ")");
    for (size_t i = 0; i < nodes.size(); ++i) {
        engine::Vector3 p;
        if (!ReadVector(nodes[i], p)) return Fail(error, "node " + std::to_string(i) + " is not [x, y, z]");
        g.AddNode(p);
    }
    if (!root.contains("edges")) return true;
    const json& edges = Member(root, "edges");
    if (!edges.is_array()) return Fail(error, "\"edges\" is not a list");
    if (static_cast<int64_t>(edges.size()) > kMaxEdges)
        return Fail(error, "too many edges (at most " + std::to_string(kMaxEdges) + ")");
    for (size_t i = 0; i < edges.size(); ++i) {
        const json& e = edges[i];
        std::string where = "edge " + std::to_string(i);
        if (!e.is_array() || e.size() < 2 || e.size() > 3)
            return Fail(error, where + " is not [a, b] or [a, b, cost]");
        for (const auto& v : e)
            if (!v.is_number_integer())
                return Fail(error, where + " holds a value that is not a whole number");
        int64_t a = e[0].get<int64_t>(), b = e[1].get<int64_t>();
        if (a < 0 || b < 0 || a >= g.nodeCount() || b >= g.nodeCount())
            return Fail(error, where + " names a node that does not exist");
        int cost = -1;
        if (e.size() == 3) {
            int64_t c = e[2].get<int64_t>();
            if (c < 0 || c > std::numeric_limits<int>::max()) return Fail(error, where + " has a bad cost");
            cost = static_cast<int>(c);
        }
        g.Connect(static_cast<int>(a), static_cast<int>(b), cost);
    }
    return true;
}

// A blocked area marks its four corners in a table one larger than the grid each way; summing the table
// row by row and column by column then counts the areas over every cell, so many large areas cost no more
// than the grid itself.
class AreaCover {
public:
    AreaCover(int64_t columns, int64_t rows)
        : stride_(columns + 1), counts_(static_cast<size_t>((columns + 1) * (rows + 1)), 0) {}
    void Add(int64_t c0, int64_t r0, int64_t c1, int64_t r1) {
        counts_[At(c0, r0)] += 1;
        counts_[At(c1 + 1, r0)] -= 1;
        counts_[At(c0, r1 + 1)] -= 1;
        counts_[At(c1 + 1, r1 + 1)] += 1;
    }
    // Turns the corner marks into the count of areas over each cell.
    void Sum() {
        const int64_t rows = static_cast<int64_t>(counts_.size()) / stride_;
        for (int64_t r = 0; r < rows; ++r)
            for (int64_t c = 1; c < stride_; ++c) counts_[At(c, r)] += counts_[At(c - 1, r)];
        for (int64_t r = 1; r < rows; ++r)
            for (int64_t c = 0; c < stride_; ++c) counts_[At(c, r)] += counts_[At(c, r - 1)];
    }
    bool Covers(int64_t c, int64_t r) const { return counts_[At(c, r)] > 0; }

private:
    size_t At(int64_t c, int64_t r) const { return static_cast<size_t>(r * stride_ + c); }
    int64_t stride_;
    std::vector<int64_t> counts_;
};

bool ReadGrid(const json& grid, Graph& g, std::string* error) {
    if (!grid.is_object()) return Fail(error, "\"grid\" is not an object");
    engine::Vector3 origin;
    if (!ReadVector(Member(grid, "origin"), origin)) return Fail(error, "grid origin is not [x, y, z]");
    const json& cols = Member(grid, "columns");
    const json& rows = Member(grid, "rows");
    if (!cols.is_number_integer() || !rows.is_number_integer())
        return Fail(error, "grid columns and rows must be whole numbers");
    // Each side is checked on its own first, so that the product cannot overflow.
    const int64_t w = Bounded(cols), d = Bounded(rows);
    if (w < 1 || d < 1 || w * d > kMaxNodes)
        return Fail(error, "grid size out of range (at most " + std::to_string(kMaxNodes) + " cells)");
    float size = 1.0f;
    if (grid.contains("nodeSize")) {
        if (!ReadFloat(Member(grid, "nodeSize"), size)) return Fail(error, "grid nodeSize is not a number");
    }
    if (!(size > 0)) return Fail(error, "grid nodeSize must be above 0");
    std::vector<char> blocked(static_cast<size_t>(w * d), 0);
    if (grid.contains("blocked")) {
        const json& list = Member(grid, "blocked");
        if (!list.is_array()) return Fail(error, "grid blocked is not a list");
        for (const auto& cell : list) {
            if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() ||
                !cell[1].is_number_integer())
                return Fail(error, "a blocked cell is not [col, row]");
            const int64_t c = Bounded(cell[0]), r = Bounded(cell[1]);
            if (c < 0 || r < 0 || c >= w || r >= d)
                return Fail(error, "a blocked cell lies outside the grid");
            blocked[static_cast<size_t>(r * w + c)] = 1;
        }
    }
    if (grid.contains("blockedAreas")) {
        const json& list = Member(grid, "blockedAreas");
        if (!list.is_array()) return Fail(error, "grid blockedAreas is not a list");
        AreaCover cover(w, d);
        for (const auto& area : list) {
            bool ok = area.is_array() && area.size() == 4;
            for (size_t i = 0; ok && i < 4; ++i) ok = area[i].is_number_integer();
            if (!ok) return Fail(error, "a blocked area is not [col0, row0, col1, row1]");
            const int64_t c0 = Bounded(area[0]), r0 = Bounded(area[1]);
            const int64_t c1 = Bounded(area[2]), r1 = Bounded(area[3]);
            if (c0 < 0 || r0 < 0 || c1 < 0 || r1 < 0 || c1 >= w || r1 >= d || c0 > c1 || r0 > r1)
                return Fail(error, "a blocked area lies outside the grid");
            cover.Add(c0, r0, c1, r1);
        }
        cover.Sum();
        for (int64_t r = 0; r < d; ++r)
            for (int64_t c = 0; c < w; ++c)
                if (cover.Covers(c, r)) blocked[static_cast<size_t>(r * w + c)] = 1;
    }
    for (int64_t r = 0; r < d; ++r)
        for (int64_t c = 0; c < w; ++c)
            g.AddNode(origin + engine::Vector3{static_cast<float>(c) * size, 0, static_cast<float>(r) * size},
                      !blocked[static_cast<size_t>(r * w + c)]);
    int straight = Graph::CostOf(size);
    int diagonal = Graph::CostOf(size * std::sqrt(2.0f));
    auto open = [&](int64_t c, int64_t r) {
        return c >= 0 && r >= 0 && c < w && r < d && !blocked[static_cast<size_t>(r * w + c)];
    };
    for (int64_t r = 0; r < d; ++r)
        for (int64_t c = 0; c < w; ++c) {
            if (!open(c, r)) continue;
            int here = static_cast<int>(r * w + c);
            if (open(c + 1, r)) g.Connect(here, here + 1, straight);
            if (open(c, r + 1)) g.Connect(here, static_cast<int>(here + w), straight);
            if (open(c + 1, r + 1) && open(c + 1, r) && open(c, r + 1))
                g.Connect(here, static_cast<int>(here + w + 1), diagonal);
            if (open(c - 1, r + 1) && open(c - 1, r) && open(c, r + 1))
                g.Connect(here, static_cast<int>(here + w - 1), diagonal);
        }
    return true;
}

}  // namespace

int Graph::AddNode(engine::Vector3 position, bool walkable) {
    nodes_.push_back({position, walkable, {}});
    return nodeCount() - 1;
}

bool Graph::Connect(int a, int b, int cost) {
    if (a < 0 || b < 0 || a >= nodeCount() || b >= nodeCount()) return false;
    if (cost < 0) cost = CostOf((nodes_[a].position - nodes_[b].position).magnitude());
    nodes_[a].edges.push_back({b, cost});
    if (a != b) nodes_[b].edges.push_back({a, cost});
    return true;
}

int Graph::CostOf(float distance) {
    double c = std::nearbyint(static_cast<double>(distance) * 1000.0);
    if (!(c >= 0)) return 0;
    return c > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(c);
}

int Graph::NearestNode(engine::Vector3 point) const {
    int best = -1;
    float bestSqr = 0;
    for (int i = 0; i < nodeCount(); ++i) {
        if (!nodes_[i].walkable) continue;
        float d = (nodes_[i].position - point).sqrMagnitude();
        if (best < 0 || d < bestSqr) {
            best = i;
            bestSqr = d;
        }
    }
    return best;
}

std::vector<Graph::ReachedNode> Graph::Reachable(int start, int maxCost) const {
    std::vector<ReachedNode> out;
    if (start < 0 || start >= nodeCount() || !nodes_[start].walkable || maxCost < 0) return out;
    std::vector<int64_t> best(nodes_.size(), std::numeric_limits<int64_t>::max());
    std::vector<bool> done(nodes_.size(), false);
    // (cost, index): popped in increasing cost, ties by index.
    using Entry = std::pair<int64_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    best[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [cost, i] = open.top();
        open.pop();
        if (done[i] || cost != best[i]) continue;
        done[i] = true;
        out.push_back({i, static_cast<int>(cost), nodes_[i].position});
        for (const Edge& e : nodes_[i].edges) {
            if (!nodes_[e.to].walkable || done[e.to]) continue;
            int64_t next = cost + e.cost;
            if (next > maxCost || next >= best[e.to]) continue;
            best[e.to] = next;
            open.push({next, e.to});
        }
    }
    // A zero-cost edge can settle a lower index after a higher one of the same cost.
    std::sort(out.begin(), out.end(), [](const ReachedNode& a, const ReachedNode& b) {
        return a.cost != b.cost ? a.cost < b.cost : a.index < b.index;
    });
    return out;
}

std::optional<Graph> Graph::FromJson(std::string_view text, std::string* error) {
    json root;
    std::string problem;
    if (!::json::ParseText(text, root, problem)) {
        Fail(error, "not valid JSON: " + problem);
        return std::nullopt;
    }
    if (!root.is_object()) {
        Fail(error, "not a JSON object");
        return std::nullopt;
    }
    Graph g;
    bool ok = root.contains("grid")    ? ReadGrid(Member(root, "grid"), g, error)
              : root.contains("nodes") ? ReadNodesAndEdges(root, g, error)
                                       : Fail(error, "neither \"nodes\" nor \"grid\"");
    if (!ok) return std::nullopt;
    return g;
}

}  // namespace pathgraph
