#include "platform/pathgraph/Graph.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/json/Parse.h"
#include "platform/pathgraph/CellRings.h"
#include "platform/pathgraph/GridReach.h"
#include "platform/pathgraph/SearchMarks.h"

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

bool ReadGrid(const json& grid, Graph& g, std::shared_ptr<const GridReach>& search, std::string* error) {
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
            g.AddNode(GridReach::PositionOf(origin, size, c, r), !blocked[static_cast<size_t>(r * w + c)]);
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
    // A step that costs nothing would settle nodes out of order in the grid's search.
    if (straight >= 1)
        search = std::make_shared<const GridReach>(origin, size, static_cast<int>(w), static_cast<int>(d),
                                                   blocked, straight, diagonal);
    return true;
}

}  // namespace

uint64_t Graph::Revision::Next() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

int Graph::AddNode(engine::Vector3 position, bool walkable) {
    nodes_.push_back({position, walkable});
    revision_.Renew();
    edgeIndex_.Reset();
    grid_.reset();
    const int index = nodeCount() - 1;
    if (walkable) {
        const Cell c = CellOf(position);
        if (walkableCount_++ == 0) {
            lowCell_ = highCell_ = c;
        } else {
            lowCell_ = {std::min(lowCell_.x, c.x), std::min(lowCell_.z, c.z)};
            highCell_ = {std::max(highCell_.x, c.x), std::max(highCell_.z, c.z)};
        }
        cells_[KeyOf(c.x, c.z)].push_back(index);
    }
    return index;
}

bool Graph::Connect(int a, int b, int cost) {
    if (a < 0 || b < 0 || a >= nodeCount() || b >= nodeCount()) return false;
    if (cost < 0) cost = CostOf((nodes_[a].position - nodes_[b].position).magnitude());
    // A node's walkability is fixed when it is added, and no path enters an unwalkable node: only edges
    // into walkable ones are kept, so a search never looks at the other end's node.
    if (nodes_[b].walkable) added_.push_back({a, {b, cost}});
    if (a != b && nodes_[a].walkable) added_.push_back({b, {a, cost}});
    revision_.Renew();
    edgeIndex_.Reset();
    grid_.reset();
    return true;
}

// A counting sort by node keeps each node's edges in the order they were added.
std::shared_ptr<const Graph::EdgeIndex> Graph::BuildEdgeIndex() const {
    auto index = std::make_shared<EdgeIndex>();
    index->first.assign(nodes_.size() + 1, 0);
    for (const AddedEdge& a : added_) ++index->first[static_cast<size_t>(a.from) + 1];
    for (size_t i = 1; i < index->first.size(); ++i) index->first[i] += index->first[i - 1];
    std::vector<uint32_t> next(index->first.begin(), index->first.end() - 1);
    index->edges.resize(added_.size());
    for (const AddedEdge& a : added_) {
        index->edges[next[static_cast<size_t>(a.from)]++] = a.edge;
        index->maxCost = std::max(index->maxCost, a.edge.cost);
    }
    return index;
}

Graph::EdgeIndexOnce& Graph::EdgeIndexOnce::operator=(const EdgeIndexOnce& other) {
    if (this == &other) return *this;
    std::shared_ptr<const EdgeIndex> index = other.Peek();
    std::lock_guard<std::mutex> hold(lock_);
    index_ = std::move(index);
    return *this;
}

std::shared_ptr<const Graph::EdgeIndex> Graph::EdgeIndexOnce::Get(const Graph& graph) const {
    std::lock_guard<std::mutex> hold(lock_);
    if (!index_) index_ = graph.BuildEdgeIndex();
    return index_;
}

void Graph::EdgeIndexOnce::Reset() {
    std::lock_guard<std::mutex> hold(lock_);
    index_.reset();
}

std::shared_ptr<const Graph::EdgeIndex> Graph::EdgeIndexOnce::Peek() const {
    std::lock_guard<std::mutex> hold(lock_);
    return index_;
}

int Graph::CostOf(float distance) {
    double c = std::nearbyint(static_cast<double>(distance) * 1000.0);
    if (!(c >= 0)) return 0;
    return c > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(c);
}

Graph::Cell Graph::CellOf(engine::Vector3 p) {
    // Far points share the outermost cells rather than overflow.
    auto index = [](float v) {
        double c = std::floor(static_cast<double>(v) / kCellSize);
        return static_cast<int64_t>(std::clamp(c, -1e9, 1e9));
    };
    return {index(p.x), index(p.z)};
}

int Graph::NearestByScan(engine::Vector3 point) const {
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

// Rings of cells around the point's cell, nearest first, until no node of a further ring can be nearer (or
// as near with a lower index) than the best found; a point far from the graph scans it instead.
int Graph::NearestNode(engine::Vector3 point) const {
    if (walkableCount_ == 0) return -1;
    if (int nearest = -1; grid_ && grid_->NearestNode(point, *this, nearest)) return nearest;
    const Cell at = CellOf(point);
    const int64_t firstRing =
        std::max({lowCell_.x - at.x, at.x - highCell_.x, lowCell_.z - at.z, at.z - highCell_.z, int64_t{0}});
    const int64_t lastRing =
        std::max({at.x - lowCell_.x, highCell_.x - at.x, at.z - lowCell_.z, highCell_.z - at.z});
    cellrings::Nearest nearest;
    int64_t looked = 0;
    bool scan = false;
    cellrings::Walk(
        at.x, at.z, lowCell_.x, lowCell_.z, highCell_.x, highCell_.z, firstRing, lastRing,
        [&](int64_t r) {
            // Every node of ring r lies at least r - 1 whole cells away on the ground.
            if (nearest.BeyondReach(static_cast<double>(r - 1) * kCellSize)) return false;
            scan = looked > walkableCount_;
            return !scan;
        },
        [&](int64_t x, int64_t z) {
            ++looked;
            auto it = cells_.find(KeyOf(x, z));
            if (it == cells_.end()) return;
            for (int i : it->second) nearest.Offer(i, nodes_[i].position, point);
        });
    return scan ? NearestByScan(point) : nearest.best;
}

namespace {

// A queue entry: the cost in the high half and the node in the low one, so that entries order by cost,
// then by node index (both fit: a cost is at most the int bound, an index below 2^31).
uint64_t EntryOf(int64_t cost, int index) {
    return (static_cast<uint64_t>(cost) << 32) | static_cast<uint32_t>(index);
}
int CostOfEntry(uint64_t e) {
    return static_cast<int>(e >> 32);
}
int IndexOfEntry(uint64_t e) {
    return static_cast<int>(e & 0xffffffffu);
}

// Dial's queue: a bucket of nodes per cost, modulo a power of two above the dearest edge, so that every
// cost queued at once (from the one being settled to that plus the dearest edge) has a bucket of its own;
// a bit per bucket finds the next cost without looking at the empty ones.
struct CostBuckets {
    std::vector<std::vector<int>> lists;
    std::vector<uint64_t> filled;
    int64_t mask = 0;
    bool clean = true;  // false while a search runs: one cut short leaves nodes behind

    void Begin(int maxEdgeCost) {
        const size_t size = std::max<size_t>(64, std::bit_ceil(static_cast<size_t>(maxEdgeCost) + 1));
        if (lists.size() < size) lists.resize(size);
        if (!clean)
            for (std::vector<int>& list : lists) list.clear();
        filled.assign(size / 64, 0);
        mask = static_cast<int64_t>(size) - 1;
        clean = false;
    }
    void Push(int64_t cost, int node) { PushInto(lists.data(), filled.data(), mask, cost, node); }
    // The same through the arrays, which a search holds in locals (they do not grow while it runs).
    static void PushInto(std::vector<int>* lists, uint64_t* filled, int64_t mask, int64_t cost, int node) {
        const int64_t b = cost & mask;
        lists[b].push_back(node);
        filled[b >> 6] |= uint64_t{1} << (b & 63);
    }
    // The lowest queued cost at or above `from` (something must be queued).
    int64_t Next(int64_t from) const {
        const int64_t b = from & mask;
        const size_t words = filled.size();
        size_t w = static_cast<size_t>(b >> 6);
        uint64_t bits = filled[w] & (~uint64_t{0} << (b & 63));
        int64_t base = from - (b & 63);
        while (bits == 0) {
            w = (w + 1) % words;
            base += 64;
            bits = filled[w];
        }
        return base + std::countr_zero(bits);
    }
    void Emptied(int64_t cost) {
        const int64_t b = cost & mask;
        filled[static_cast<size_t>(b >> 6)] &= ~(uint64_t{1} << (b & 63));
    }
};

// Above this many buckets the heap is used: graphs with long edges between few nodes.
constexpr int kMaxBucketEdgeCost = 4095;

bool ReachedInOrder(const Graph::ReachedNode& a, const Graph::ReachedNode& b) {
    return a.cost != b.cost ? a.cost < b.cost : a.index < b.index;
}

}  // namespace

std::vector<Graph::ReachedNode> Graph::Reachable(int start, int maxCost) const {
    std::vector<ReachedNode> out;
    if (!CanReachFrom(start, maxCost)) return out;
    // Searches from one thread tend to reach alike: room for as many as the last one spares the regrowth.
    thread_local size_t lastReached = 0;
    out.reserve(std::min(lastReached, nodes_.size()));
    if (grid_) {
        thread_local std::vector<uint64_t> entries;  // kept by each thread for its memory
        const size_t count = grid_->Reach(start, maxCost, entries, true);
        out.resize(count);
        grid_->Unpack(entries.data(), count, out.data());
        lastReached = count;
        return out;
    }
    const std::shared_ptr<const EdgeIndex> index = edgeIndex_.Get(*this);
    if (index->maxCost <= kMaxBucketEdgeCost)
        ReachByBuckets(*index, start, maxCost, out);
    else
        ReachByHeap(*index, start, maxCost, out);
    lastReached = out.size();
    // A zero-cost edge can settle a lower index after a higher one of the same cost.
    if (!std::is_sorted(out.begin(), out.end(), ReachedInOrder))
        std::sort(out.begin(), out.end(), ReachedInOrder);
    return out;
}

void Graph::ReachByBuckets(const EdgeIndex& index, int start, int maxCost,
                           std::vector<ReachedNode>& out) const {
    // Kept by each thread for their memory.
    thread_local CostBuckets queue;
    thread_local std::vector<int> batch;
    SearchMarks<uint64_t>& search = SearchMarks<uint64_t>::OfThisThread();
    CostBuckets& open = queue;
    std::vector<int>& settling = batch;
    search.Begin(nodes_.size());
    open.Begin(index.maxCost);
    const uint32_t* first = index.first.data();
    const Edge* edges = index.edges.data();
    const Node* nodes = nodes_.data();
    uint64_t* mark = search.marks.data();
    const uint64_t stamp = search.stamp;  // kept here: the marks written may alias it
    std::vector<int>* lists = open.lists.data();
    uint64_t* filled = open.filled.data();
    const int64_t bucketMask = open.mask;
    mark[start] = search.MarkOf(0);
    open.Push(0, start);
    int64_t queued = 1;
    int64_t cost = 0;
    while (queued > 0) {
        cost = open.Next(cost);
        const uint64_t settledMark = stamp | (0xffffffffu - static_cast<uint32_t>(cost));
        std::vector<int>& bucket = open.lists[static_cast<size_t>(cost & open.mask)];
        // Zero-cost edges put nodes back into the bucket being settled: it is taken until it stays empty.
        while (!bucket.empty()) {
            settling.clear();
            settling.swap(bucket);
            queued -= static_cast<int64_t>(settling.size());
            // A bucket holds a few nodes: put in order by insertion.
            for (size_t a = 1; a < settling.size(); ++a)
                for (size_t b = a; b > 0 && settling[b - 1] > settling[b]; --b)
                    std::swap(settling[b - 1], settling[b]);
            for (int i : settling) {
                if (mark[i] != settledMark) continue;  // a lower cost settled it before
                out.push_back({i, static_cast<int>(cost), nodes[i].position});
                for (const Edge *e = edges + first[i], *end = edges + first[i + 1]; e != end; ++e) {
                    const int64_t next = cost + e->cost;
                    if (next > maxCost) continue;
                    const uint64_t better = stamp | (0xffffffffu - static_cast<uint32_t>(next));
                    const int to = e->to;
                    if (mark[to] >= better) continue;
                    mark[to] = better;
                    // Settled a few costs later: its edges and position are fetched meanwhile, since
                    // between two searches the rest of a frame has pushed the graph out of the caches.
                    __builtin_prefetch(edges + first[to]);
                    __builtin_prefetch(nodes + to);
                    CostBuckets::PushInto(lists, filled, bucketMask, next, to);
                    ++queued;
                }
            }
        }
        open.Emptied(cost);
    }
    open.clean = true;
}

void Graph::ReachByHeap(const EdgeIndex& index, int start, int maxCost, std::vector<ReachedNode>& out) const {
    // Kept by each thread for its memory.
    thread_local std::vector<uint64_t> heap;
    SearchMarks<uint64_t>& search = SearchMarks<uint64_t>::OfThisThread();
    std::vector<uint64_t>& open = heap;
    search.Begin(nodes_.size());
    const uint32_t* first = index.first.data();
    const Edge* edges = index.edges.data();
    uint64_t* mark = search.marks.data();
    open.clear();
    mark[start] = search.MarkOf(0);
    open.push_back(EntryOf(0, start));
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<uint64_t>());
        const uint64_t entry = open.back();
        open.pop_back();
        const int i = IndexOfEntry(entry);
        const int cost = CostOfEntry(entry);
        if (mark[i] != search.MarkOf(cost)) continue;  // a later, lower entry settled it
        out.push_back({i, cost, nodes_[static_cast<size_t>(i)].position});
        for (const Edge *e = edges + first[i], *end = edges + first[i + 1]; e != end; ++e) {
            const int64_t next = static_cast<int64_t>(cost) + e->cost;
            if (next > maxCost) continue;
            const uint64_t better = search.MarkOf(next);
            if (mark[e->to] >= better) continue;
            mark[e->to] = better;
            open.push_back(EntryOf(next, e->to));
            std::push_heap(open.begin(), open.end(), std::greater<uint64_t>());
        }
    }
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
    std::shared_ptr<const GridReach> gridSearch;
    bool ok = root.contains("grid")    ? ReadGrid(Member(root, "grid"), g, gridSearch, error)
              : root.contains("nodes") ? ReadNodesAndEdges(root, g, error)
                                       : Fail(error, "neither \"nodes\" nor \"grid\"");
    if (!ok) return std::nullopt;
    g.grid_ = std::move(gridSearch);
    return g;
}

}  // namespace pathgraph
