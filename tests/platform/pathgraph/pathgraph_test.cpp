// Path graphs: files, nearest node, reachable nodes within a cost bound, and the search answered later.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ResourceFiles.h"
#include "platform/pathgraph/Graph.h"
#include "platform/pathgraph/Pathfinder.h"
#include "platform/pathgraph/ReachCache.h"
#include "support/WorldTest.h"

using engine::Vector3;
using pathgraph::Graph;
using pathgraph::Pathfinder;
using pathgraph::ReachCache;
using pathgraph::ReachedNodes;

namespace {

// A text that does not parse is recorded as a failed expectation along with the reader's reason,
// and an empty graph is returned, so the calling test runs on with no nodes instead of stopping
// here.
Graph Parse(const std::string& text) {
    std::string error;
    auto g = Graph::FromJson(text, &error);
    EXPECT_TRUE(g.has_value()) << error;
    return g ? *g : Graph{};
}

// Keeps the order of the answer, so comparing the result with a list checks the order of the nodes
// as well as which ones were reached.
std::vector<int> Indexes(const std::vector<Graph::ReachedNode>& nodes) {
    std::vector<int> out;
    for (auto& n : nodes) out.push_back(n.index);
    return out;
}
std::vector<int> Indexes(const ReachedNodes& nodes) {
    return Indexes(nodes.list());
}

TEST(PathGraph, ReachableInIncreasingCostThenIndexWithinTheBound) {
    // 0 - 1 - 2 in a line one unit apart; 3 hangs off 0 with an explicit cost equal to 1's.
    Graph g = Parse(R"({"nodes": [[0,0,0], [1,0,0], [2,0,0], [0,0,5]],
                        "edges": [[0,1], [1,2], [3,0,1000]]})");
    // One unit costs 1000, so nodes 1 and 3 both cost 1000 and the tie is settled by index. The
    // edge to 3 is written from 3 to 0 but walked from 0, so edges lead both ways. The bound
    // itself still counts as reached.
    auto reached = g.Reachable(0, 1000);
    EXPECT_EQ(Indexes(reached), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(reached[1].cost, 1000);
    EXPECT_EQ(reached[2].position, (Vector3{0, 0, 5}));
    // Node 2 costs 2000 and so comes after node 3, although its index is lower: cost is compared
    // before index.
    EXPECT_EQ(Indexes(g.Reachable(0, 2000)), (std::vector<int>{0, 1, 3, 2}));
    // One below the cost of both neighbours leaves the start alone, which costs 0. A negative
    // bound shuts out even the start, and a start that is no node of the graph answers an empty
    // list.
    EXPECT_EQ(Indexes(g.Reachable(0, 999)), (std::vector<int>{0}));
    EXPECT_TRUE(g.Reachable(0, -1).empty());
    EXPECT_TRUE(g.Reachable(7, 1000).empty());

    // Nodes at one spot cost nothing between them: a tie found late still comes in index order.
    Graph twins = Parse(R"({"nodes": [[0,0,0], [1,0,0], [1,0,0], [1,0,0]], "edges": [[0,3], [3,1], [1,2]]})");
    // Node 3 is found first at 1000, then 1 through it and 2 through 1, both at no further cost.
    // The order of discovery is 0, 3, 1, 2, but the answer must be 0, 1, 2, 3.
    auto tied = twins.Reachable(0, 1000);
    EXPECT_EQ(Indexes(tied), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(tied[1].cost, 1000);
}

// A plain search to check against: settle the cheapest unsettled node (ties: the lower index) again and
// again, looking at every node each time.
std::vector<std::pair<int, int>> ReachedByScan(int nodes, const std::vector<std::array<int, 3>>& edges,
                                               int start, int maxCost) {
    // A cost of -1 marks a node not reached yet. The costs are 64 bits wide because a settled cost
    // may be as high as maxCost, and adding one more edge to it could pass the int range.
    std::vector<int64_t> cost(static_cast<size_t>(nodes), -1);
    std::vector<bool> done(static_cast<size_t>(nodes), false);
    cost[static_cast<size_t>(start)] = 0;
    std::vector<std::pair<int, int>> out;
    for (;;) {
        int best = -1;
        for (int i = 0; i < nodes; ++i)
            if (!done[i] && cost[i] >= 0 && (best < 0 || cost[i] < cost[best])) best = i;
        // Edge costs are not negative, so once the cheapest open node is beyond the bound no other
        // can come back within it. What gets past this line is at most maxCost, so the cast to int
        // below loses nothing.
        if (best < 0 || cost[best] > maxCost) break;
        done[best] = true;
        out.push_back({best, static_cast<int>(cost[best])});
        for (const auto& e : edges)
            for (int side = 0; side < 2; ++side) {
                // Edges are stored once but tried from both ends. An edge from a node to itself
                // passes the check too, but its sum is never below the node's own cost and changes
                // nothing.
                const int from = side ? e[1] : e[0], to = side ? e[0] : e[1];
                if (from != best) continue;
                const int64_t next = cost[best] + e[2];
                if (cost[to] < 0 || next < cost[to]) cost[to] = next;
            }
    }
    // Nodes are not always settled in the order of cost, then index: over an edge of cost zero a
    // lower index can turn up after a higher one of the same cost. Sorting brings the list into
    // the order that Reachable promises.
    std::sort(out.begin(), out.end(),
              [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    return out;
}

TEST(PathGraph, ReachableMatchesAPlainSearchForShortAndLongEdges) {
    struct Case {
        const char* name;
        int nodes;
        int edges;
        int lowCost, highCost;  // edge costs drawn between these
        int maxCost;
    };
    // The costs and bounds are chosen to strain different parts of a search: many ties, zero
    // steps, jumps far longer than the rest, and a bound of 9 under edges of 10 to 20, where the
    // start alone is reached. The last bound is the largest int, so a cost added to it would
    // overflow.
    const Case cases[] = {
        {"grid-like costs", 60, 150, 500, 707, 6000},
        {"zero-cost edges among short ones", 60, 150, 0, 3, 8},
        {"costs of one", 80, 120, 1, 1, 5},
        {"long edges", 60, 150, 3000, 90000, 200000},
        {"a bound below every edge", 20, 40, 10, 20, 9},
        {"a bound near the int limit", 30, 60, 1000, 4000, 2147483647},
    };
    // A fixed seed makes the same graphs in each run, so a failure named by case, round and start
    // can be repeated. Adding a case in the middle changes the graphs of the ones after it, since
    // they share the generator.
    std::mt19937 rng(42);
    for (const Case& c : cases) {
        for (int round = 0; round < 5; ++round) {
            Graph g;
            // The nodes' positions play no part in the costs here, because the edges below are
            // joined with costs of their own.
            for (int i = 0; i < c.nodes; ++i) g.AddNode({static_cast<float>(i), 0, 0});
            std::vector<std::array<int, 3>> edges;
            for (int k = 0; k < c.edges; ++k) {
                // The two ends are drawn independently, so an edge may join a node to itself and
                // the same pair may be joined more than once at different costs. The cheaper one
                // must win in both searches.
                const int a = static_cast<int>(rng() % static_cast<unsigned>(c.nodes));
                const int b = static_cast<int>(rng() % static_cast<unsigned>(c.nodes));
                // The + 1 makes the high cost a possible draw: for 500 to 707 the remainder is 0
                // to 207, added to 500.
                const int cost =
                    c.lowCost + static_cast<int>(rng() % static_cast<unsigned>(c.highCost - c.lowCost + 1));
                edges.push_back({a, b, cost});
                g.Connect(a, b, cost);
            }
            for (int start : {0, c.nodes / 2, c.nodes - 1}) {
                std::vector<std::pair<int, int>> got;
                for (const auto& n : g.Reachable(start, c.maxCost)) got.push_back({n.index, n.cost});
                EXPECT_EQ(got, ReachedByScan(c.nodes, edges, start, c.maxCost))
                    << c.name << ", round " << round << ", from " << start;
            }
        }
    }
}

TEST(PathGraph, NodesAndEdgesAddedAfterASearchCountInTheNextOne) {
    Graph g;
    g.AddNode({0, 0, 0});
    g.AddNode({1, 0, 0});
    g.Connect(0, 1);
    EXPECT_EQ(Indexes(g.Reachable(0, 5000)), (std::vector<int>{0, 1}));
    // Copied after a search has already run, so anything the graph keeps from that search must not
    // tie the copy to the later changes of g.
    Graph before = g;  // a copy keeps what it had
    g.AddNode({2, 0, 0});
    g.Connect(1, 2);
    // The new edge brings node 2 to 500, below node 1 at 1000, so the order turns to 0, 2, 1.
    // Going to 1 by way of 2 would cost 1500 and does not help.
    g.Connect(2, 0, 500);
    EXPECT_EQ(Indexes(g.Reachable(0, 5000)), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Indexes(before.Reachable(0, 5000)), (std::vector<int>{0, 1}));
    // Node 2 was added after the copy was made, so for the copy it is a start that does not exist.
    EXPECT_TRUE(before.Reachable(2, 5000).empty());
}

TEST(PathGraph, PathCostIsAlongTheGraphNotStraight) {
    // 0 and 2 are close in a straight line but joined only through the far node 1.
    Graph g = Parse(R"({"nodes": [[0,0,0], [0,0,10], [1,0,0]], "edges": [[0,1], [1,2]]})");
    // Node 1 costs 10000, and the way on to node 2 is the root of 1 + 100, a little over 10 units,
    // which makes about 20050 in total. A straight line would give 1000, and a bound of 15000
    // would then wrongly let node 2 in.
    auto reached = g.Reachable(0, 21000);
    ASSERT_EQ(Indexes(reached), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reached[2].cost, 10000 + Graph::CostOf(std::sqrt(101.0f)));
    EXPECT_EQ(Indexes(g.Reachable(0, 15000)), (std::vector<int>{0, 1}));
}

TEST(PathGraph, GridJoinsNeighboursAndSkipsBlockedCells) {
    // 3 x 3 grid; the centre is blocked, so diagonals beside it are cut and the far corner costs 4 steps.
    Graph g = Parse(R"({"grid": {"origin": [10,0,20], "columns": 3, "rows": 3, "nodeSize": 2,
                                 "blocked": [[1,1]]}})");
    ASSERT_EQ(g.nodeCount(), 9);
    // Nodes are numbered row by row: 5 is column 2 of row 1, so x is 10 + 2 * 2 = 14 and z is 20 +
    // 1 * 2 = 22.
    EXPECT_EQ(g.position(5), (Vector3{14, 0, 22}));
    EXPECT_FALSE(g.walkable(4));
    // Each 2 x 2 block of this grid holds the centre, so no diagonal is open. The far corner is
    // four straight steps of 2000 away, and the eight nodes are the nine cells without the blocked
    // one.
    auto reached = g.Reachable(0, 100000);
    EXPECT_EQ(reached.size(), 8u);
    EXPECT_EQ(reached.back().index, 8);
    EXPECT_EQ(reached.back().cost, 8000);
    // The nearest walkable node to the blocked centre: its four straight neighbours tie, the lowest wins.
    EXPECT_EQ(g.NearestNode({12, 0, 22}), 1);

    // A blocked area walls off the far column.
    Graph walled =
        Parse(R"({"grid": {"origin": [0,0,0], "columns": 4, "rows": 3, "blockedAreas": [[2,0,2,2]]}})");
    // An area gives its first column and row, then its last column and row, both included: here
    // column 2, rows 0 to 2. That leaves columns 0 and 1 with three cells each, six in all, and
    // column 3 cut off.
    EXPECT_EQ(walled.Reachable(0, 100000).size(), 6u);

    Graph open = Parse(R"({"grid": {"origin": [0,0,0], "columns": 2, "rows": 2}})");
    // The bound fits one diagonal step of a unit cell but not two straight ones at 2000, so node 3
    // comes last and is reached by the diagonal.
    EXPECT_EQ(open.Reachable(0, 1414).back().index, 3);
}

// A grid read from its file against the same nodes joined one by one (straight to an open neighbour,
// diagonal where the two straight cells beside it are open too), which the search for nodes and edges
// answers: the same nodes, costs, positions and order, from every kind of start and bound.
TEST(PathGraph, AGridReachesWhatTheSameNodesJoinedOneByOneReach) {
    struct Case {
        const char* name;
        int columns, rows;
        float nodeSize;
        const char* walls;  // row by row, '#' blocked; empty: random cells blocked at `density` percent
        int density;
    };
    const Case cases[] = {
        {"one cell", 1, 1, 1.0f, ".", 0},
        {"one row", 7, 1, 0.5f, "...#...", 0},
        {"one column", 1, 6, 0.5f, "..#...", 0},
        {"open square", 2, 2, 1.0f, "....", 0},
        {"a wall with a gap and a corner that cuts diagonals", 6, 5, 0.5f,
         "..#..."
         "..#.#."
         "....#."
         "###.#."
         "......",
         0},
        {"cells blocked here and there", 23, 17, 0.5f, "", 25},
        {"a crowded field", 40, 31, 1.0f, "", 45},
        {"a narrow strip", 64, 2, 0.5f, "", 10},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        std::string blocked;
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col) {
                const bool wall = *c.walls ? c.walls[r * c.columns + col] == '#'
                                           : static_cast<int>(rng() % 100) < c.density;
                // Cells are written column first, then row, with a comma before each one but the
                // first: the wall in the one-column case becomes [0,2].
                if (wall)
                    blocked += (blocked.empty() ? "" : ",") + std::string("[") + std::to_string(col) + "," +
                               std::to_string(r) + "]";
            }
        Graph grid = Parse(R"({"grid": {"origin": [-3.25, 1, 7.5], "columns": )" + std::to_string(c.columns) +
                           R"(, "rows": )" + std::to_string(c.rows) + R"(, "nodeSize": )" +
                           std::to_string(c.nodeSize) + R"(, "blocked": [)" + blocked + "]}}");
        // Stops the test on a wrong count, because the lookups below work out indexes from the
        // rows and columns of the case.
        ASSERT_EQ(grid.nodeCount(), c.columns * c.rows) << c.name;
        Graph joined;
        // Positions and walkable flags are taken from the grid itself, so the answers can be
        // compared whole and a blocked start is blocked in both graphs.
        for (int i = 0; i < grid.nodeCount(); ++i) joined.AddNode(grid.position(i), grid.walkable(i));
        // The borders are checked before the index is worked out. Without that, the column past
        // the right edge would land on the first cell of the next row and join the two sides of
        // the grid.
        auto open = [&](int col, int r) {
            return col >= 0 && r >= 0 && col < c.columns && r < c.rows && grid.walkable(r * c.columns + col);
        };
        const int straight = Graph::CostOf(c.nodeSize);
        const int diagonal = Graph::CostOf(c.nodeSize * std::sqrt(2.0f));
        // Looking right and into the next row is enough to meet each neighbouring pair once,
        // because an edge leads both ways. A diagonal needs both cells beside it open, so paths do
        // not cut the corner of a wall.
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col) {
                if (!open(col, r)) continue;
                const int here = r * c.columns + col;
                if (open(col + 1, r)) joined.Connect(here, here + 1, straight);
                if (open(col, r + 1)) joined.Connect(here, here + c.columns, straight);
                for (int side : {-1, 1})
                    if (open(col + side, r + 1) && open(col + side, r) && open(col, r + 1))
                        joined.Connect(here, here + c.columns + side, diagonal);
            }
        // The starts may fall on blocked cells, which must answer nothing. In the smallest grids
        // some of them are the same cell, which does no harm.
        const int starts[] = {0, grid.nodeCount() / 2, grid.nodeCount() - 1, c.columns - 1,
                              static_cast<int>(rng() % static_cast<unsigned>(grid.nodeCount()))};
        // The bounds sit on the edges of a step: one below a straight step leaves the start alone,
        // and exactly one step lets the neighbour in. The two largest show whether adding a step
        // to a cost near the bound overflows.
        const int bounds[] = {0, straight - 1, straight, diagonal, 3 * diagonal, 15000, 1 << 30, 2147483647};
        for (int start : starts)
            for (int bound : bounds) {
                const auto got = grid.Reachable(start, bound);
                EXPECT_EQ(got, joined.Reachable(start, bound))
                    << c.name << ", from " << start << " within " << bound;
                EXPECT_EQ(got.empty(), !grid.walkable(start)) << c.name << ", from " << start;
                // As paths read it: the nodes made one by one from what the search settled.
                ReachCache cache;
                // The cache is made anew for each question, so this answer comes from a search and
                // not from one kept earlier. It is read through its iterators, as a caller that
                // walks over the nodes would.
                const ReachedNodes asPaths = cache.Reach(grid, start, bound);
                EXPECT_EQ(std::vector<Graph::ReachedNode>(asPaths.begin(), asPaths.end()), got)
                    << c.name << ", from " << start << " within " << bound;
            }
    }
}

TEST(PathGraph, AGridChangedAfterReadingIsSearchedWithItsChanges) {
    // 0 . # . 3: the middle is blocked; a bridge joined later leads past it.
    Graph g = Parse(R"({"grid": {"origin": [0,0,0], "columns": 5, "rows": 1, "blocked": [[2,0]]}})");
    const Graph before = g;
    EXPECT_EQ(Indexes(g.Reachable(0, 100000)), (std::vector<int>{0, 1}));
    // The edge skips over the blocked cell, which the rules of the grid would not allow, so the
    // search can no longer rely on the grid alone. Node 4 then costs 1000 + 700 + 1000 = 2700.
    g.Connect(1, 3, 700);
    EXPECT_EQ(Indexes(g.Reachable(0, 100000)), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(g.Reachable(0, 100000)[3].cost, 2700);
    // The new node lies outside the rows and columns of the grid and takes the next index, 5. It
    // is reached through node 4 for one more, which puts it last.
    const int added = g.AddNode({9, 0, 0});
    g.Connect(4, added, 1);
    EXPECT_EQ(Indexes(g.Reachable(0, 100000)), (std::vector<int>{0, 1, 3, 4, added}));
    EXPECT_EQ(Indexes(before.Reachable(0, 100000)), (std::vector<int>{0, 1}));
}

// Answers kept across searches: the same list while the graph is unchanged, a fresh search after any change.
TEST(ReachCache, AKeptAnswerEqualsAFreshSearchAndHoldsOnlyWhileTheGraphIsUnchanged) {
    const std::string text =
        R"({"grid": {"origin": [1,0,2], "columns": 9, "rows": 7, "nodeSize": 0.5, "blocked": [[4,2],[4,3],[4,4]]}})";
    const Graph other = Parse(R"({"grid": {"origin": [0,0,0], "columns": 9, "rows": 7}})");
    struct Change {
        const char* name;
        std::function<void(Graph&)> apply;
    };
    // Node 21 is column 3 of row 2, right beside the wall, and 23 is the cell beyond it. The
    // changes run from one that opens a new way to one that alters no cost at all: an edge from 21
    // to itself must still end the kept answer, since what counts is that the graph changed, not
    // whether the result would.
    const Change changes[] = {
        {"a node added",
         [](Graph& g) {
             // The added node gets index 63 after the 63 cells of the grid. Node 30 is one step of
             // 500 below the start, so the new node costs 501 and shows up within the bound of
             // 3000.
             g.Connect(30, g.AddNode({0, 0, 0}), 1);
         }},
        {"an edge joined past the wall", [](Graph& g) { g.Connect(21, 23, 10); }},
        {"an edge joined to itself", [](Graph& g) { g.Connect(21, 21, 10); }},
        {"another graph copied over it", [&](Graph& g) { g = other; }},
        {"its contents moved away", [](Graph& g) { Graph taken = std::move(g); }},
    };
    for (const Change& change : changes) {
        Graph g = Parse(text);
        ReachCache cache;
        // Comparing the addresses of the lists tells a kept answer from a new search that happens
        // to find the same nodes. Holding on to the first answer keeps its list alive, so a later
        // list cannot take over its address and look like the old one.
        const ReachedNodes first = cache.Reach(g, 21, 3000);
        EXPECT_EQ(first.list(), g.Reachable(21, 3000)) << change.name;
        EXPECT_EQ(&cache.Reach(g, 21, 3000).list(), &first.list()) << change.name;
        EXPECT_NE(&cache.Reach(g, 21, 2999).list(), &first.list()) << change.name;
        change.apply(g);
        // The same start and bound are asked again after the change. The new answer must be
        // another list, must equal a direct search of the graph as it is now, and must itself be
        // kept from then on.
        const ReachedNodes after = cache.Reach(g, 21, 3000);
        EXPECT_NE(&after.list(), &first.list()) << change.name;
        EXPECT_EQ(after.list(), g.Reachable(21, 3000)) << change.name;
        EXPECT_EQ(&cache.Reach(g, 21, 3000).list(), &after.list()) << change.name;
    }

    // Two graphs alike in size but not in walls never answer for each other, nor a copy made before a change.
    Graph g = Parse(text);
    const Graph copy = g;
    g.Connect(21, 23, 10);
    ReachCache cache;
    // Going round twice asks each graph again after the others have been asked in between. Three
    // kept answers at the end mean that the second round added none. The list type is spelled out
    // because g is not const while the others are, and a plain braced list could not settle on one
    // pointer type.
    for (const Graph* graph : std::initializer_list<const Graph*>{&g, &other, &copy, &g, &other, &copy})
        EXPECT_EQ(cache.Reach(*graph, 21, 100000).list(), graph->Reachable(21, 100000));
    EXPECT_EQ(cache.answerCount(), 3u);
}

TEST(ReachCache, TheLeastRecentlyUsedAnswerGoesFirstAndTheNodeBoundHolds) {
    Graph line;
    for (int i = 0; i < 12; ++i) line.AddNode({static_cast<float>(i), 0, 0});
    for (int i = 1; i < 12; ++i) line.Connect(i - 1, i);
    ReachCache few(3);
    std::vector<ReachedNodes> held;
    // The answers are stored so that the position in held equals the start node, which the checks
    // below rely on. From oldest to newest use the cache now has 0, 1, 2; asking for 0 again makes
    // it 1, 2, 0, so the answer for 3 pushes out 1.
    for (int start : {0, 1, 2}) held.push_back(few.Reach(line, start, 1000));
    few.Reach(line, 0, 1000);                  // used again: now the most recent
    held.push_back(few.Reach(line, 3, 1000));  // drops 1, the least recently used
    EXPECT_EQ(few.answerCount(), 3u);
    for (int kept : {0, 2, 3})
        EXPECT_EQ(&few.Reach(line, kept, 1000).list(), &held[static_cast<size_t>(kept)].list()) << kept;
    // Asked last, because a new answer for 1 pushes out another one. The list is a new one, but
    // its content must be the same as before.
    EXPECT_NE(&few.Reach(line, 1, 1000).list(), &held[1].list());
    EXPECT_EQ(few.Reach(line, 1, 1000).list(), held[1].list());

    // Answers of 3 nodes under a bound of 7: two fit; one of 12 is never kept and drops nothing.
    ReachCache small(ReachCache::kMostAnswers, 7);
    // Each of these reaches the start and one node on either side, so the two take up 6 of the 7
    // nodes. They are made in the order written, which leaves the one for 5 as the older.
    const ReachedNodes a = small.Reach(line, 5, 1000), b = small.Reach(line, 6, 1000);
    // The whole line has 12 nodes, more than the bound on its own. The caller still gets the full
    // answer, and asking again searches again.
    const ReachedNodes whole = small.Reach(line, 0, 100000);
    EXPECT_EQ(whole.size(), 12u);
    EXPECT_NE(&small.Reach(line, 0, 100000).list(), &whole.list());
    // This also counts as a use of the answer for 5 and so decides what happens next: 6 is now the
    // older one, and the 3 nodes for start 7 would make 9, so 6 has to go.
    EXPECT_EQ(&small.Reach(line, 5, 1000).list(), &a.list());
    small.Reach(line, 7, 1000);  // drops 6, the least recently used
    EXPECT_EQ(small.answerCount(), 2u);
    EXPECT_EQ(&small.Reach(line, 5, 1000).list(), &a.list());
    EXPECT_NE(&small.Reach(line, 6, 1000).list(), &b.list());
}

// The nearest node is looked for around the point: it must be the one a scan of all nodes finds, also for
// points between cells, on ties, above the ground and far outside the graph.
TEST(PathGraph, NearestNodeIsTheClosestWalkableOneFromAnyPoint) {
    Graph g;
    // The remainders scatter 300 nodes unevenly over x from -15 to 16 and z from -14 to just under
    // 14, at heights of 0, 1 and 2. One node in seven, beginning with 0, is not walkable, so the
    // closest node is often one that must be passed over.
    for (int i = 0; i < 300; ++i) {
        float x = static_cast<float>((i * 37) % 101) * 0.31f - 15;
        float z = static_cast<float>((i * 53) % 97) * 0.29f - 14;
        g.AddNode({x, static_cast<float>(i % 3), z}, i % 7 != 0);
    }
    g.AddNode({3, 0, 3});
    g.AddNode({3, 0, 3});  // a twin: the lower index wins
    // The strict comparison keeps the first node found at a given distance, so on a tie the lowest
    // index wins, as NearestNode must also decide.
    auto scan = [&](Vector3 p) {
        int best = -1;
        float bestSqr = 0;
        for (int i = 0; i < g.nodeCount(); ++i) {
            float d = (g.position(i) - p).sqrMagnitude();
            if (g.walkable(i) && (best < 0 || d < bestSqr)) best = i, bestSqr = d;
        }
        return best;
    };
    // The first point lies on the twin nodes, 300 and 301. For the last one the squared distance
    // passes the float range and becomes infinite for all nodes, so they tie and the first
    // walkable one, node 1, is the answer.
    std::vector<Vector3> points{{3, 0, 3},  {0, 0, 0},   {-15, 0, -14},    {16.5f, 2, 14},
                                {0, 50, 0}, {500, 0, 0}, {-3000, 0, 4000}, {1e30f, 0, -1e30f}};
    for (int i = 0; i < 200; ++i)
        points.push_back({static_cast<float>(i % 40) - 20.5f, 0.5f, static_cast<float>(i / 5) - 20.25f});
    for (Vector3 p : points) EXPECT_EQ(g.NearestNode(p), scan(p)) << p.x << "," << p.y << "," << p.z;
    EXPECT_EQ(Graph{}.NearestNode({0, 0, 0}), -1);
}

// On a grid the nearest node is found among the cells about the point: it must be the one a scan of all
// nodes finds, for points between cells, on ties, beside walls, above the ground, over the border and far
// off the grid.
TEST(PathGraph, AGridFindsTheNearestNodeAScanOfItsNodesFinds) {
    // The third grid has only its last column open, so from the left side the search has to go on
    // across eleven blocked ones. In the fourth no cell is walkable, and the search must end with
    // -1 instead of looking on without end.
    const char* grids[] = {
        R"({"grid": {"origin": [0,0,0], "columns": 1, "rows": 1}})",
        R"({"grid": {"origin": [-3.25,1,7.5], "columns": 9, "rows": 6, "nodeSize": 0.5,
                     "blockedAreas": [[2,1,5,4]], "blocked": [[0,0],[8,5]]}})",
        R"({"grid": {"origin": [10,0,-4], "columns": 12, "rows": 3, "nodeSize": 1.5,
                     "blockedAreas": [[0,0,10,2]]}})",
        R"({"grid": {"origin": [0,0,0], "columns": 5, "rows": 5, "blockedAreas": [[0,0,4,4]]}})",
    };
    for (const char* text : grids) {
        const Graph g = Parse(text);
        auto scan = [&](Vector3 p) {
            int best = -1;
            float bestSqr = 0;
            for (int i = 0; i < g.nodeCount(); ++i) {
                const float d = (g.position(i) - p).sqrMagnitude();
                if (g.walkable(i) && (best < 0 || d < bestSqr)) best = i, bestSqr = d;
            }
            return best;
        };
        // Nodes are numbered row by row, so the first and the last are opposite corners and give
        // the extent of the grid.
        const Vector3 low = g.position(0), high = g.position(g.nodeCount() - 1);
        std::vector<Vector3> points{{1e30f, 0, -1e30f}, {low.x - 400, 0, high.z + 900}};
        // Every quarter of a cell from two cells before the grid to two past it, on the ground and above.
        const float cell = g.nodeCount() > 1 ? std::max(g.position(1).x - low.x, 0.5f) : 1.0f;
        // Quarters of the cell sizes used here are exact in binary, so the points fall precisely
        // on nodes and halfway between them. That produces true ties, where rounding would
        // otherwise hide a wrong choice.
        for (float x = low.x - 2 * cell; x <= high.x + 2 * cell; x += cell / 4)
            for (float z = low.z - 2 * cell; z <= high.z + 2 * cell; z += cell / 4)
                for (float y : {low.y, low.y + 2.5f}) points.push_back({x, y, z});
        for (Vector3 p : points)
            EXPECT_EQ(g.NearestNode(p), scan(p)) << text << " at " << p.x << "," << p.y << "," << p.z;
    }
}

// Answers written over when dropped: one a path still holds stays as it was.
TEST(ReachCache, AnAnswerStillHeldIsNeverWrittenOver) {
    const Graph g =
        Parse(R"({"grid": {"origin": [0,0,0], "columns": 8, "rows": 6, "blocked": [[3,1],[3,2]]}})");
    // With room for one answer, each new start drops the one before it, which is when its memory
    // could be used again.
    ReachCache one(1);
    std::vector<std::pair<int, ReachedNodes>> held;
    for (int start = 0; start < g.nodeCount(); ++start) {
        // The bound goes round 1000, 1500, 2000 and 2500 with the start, so the answers differ in
        // length as well as in nodes. One in three is held and the others are let go, which mixes
        // lists that may be written over with lists that may not.
        const ReachedNodes answer = one.Reach(g, start, 1000 + 500 * (start % 4));
        if (start % 3 == 0) held.emplace_back(start, answer);
    }
    // The bound is worked out from the start by the same formula as above; the two must be changed
    // together. The sizes are compared first and stop the test if they differ, since the loop
    // reads both lists by position.
    for (const auto& [start, answer] : held) {
        const auto fresh = g.Reachable(start, 1000 + 500 * (start % 4));
        ASSERT_EQ(answer.size(), fresh.size()) << start;
        for (size_t k = 0; k < fresh.size(); ++k) EXPECT_EQ(answer[k], fresh[k]) << start << " at " << k;
    }
}

TEST(PathGraph, BadFilesAreRefusedWithAReason) {
    // Apart from the first three, each text is well formed and has one thing wrong: a position of
    // two numbers or with a null, an edge to a missing node, with a negative cost or a fractional
    // end, or a grid with no columns, a negative node size, no origin, a blocked cell outside it
    // or an area whose last corner comes before its first.
    const char* cases[] = {
        "not json",
        "[1, 2]",
        R"({"other": 1})",
        R"({"nodes": [[0,0]]})",
        R"({"nodes": [[0,0,0]], "edges": [[0,1]]})",
        R"({"nodes": [[0,0,0],[1,0,0]], "edges": [[0,1,-5]]})",
        R"({"nodes": [[0,0,0],[1,0,0]], "edges": [[0,1.5]]})",
        R"({"nodes": [[0,0,null]]})",
        R"({"grid": {"origin": [0,0,0], "columns": 0, "rows": 3}})",
        R"({"grid": {"origin": [0,0,0], "columns": 2, "rows": 2, "nodeSize": -1}})",
        R"({"grid": {"origin": [0,0,0], "columns": 2, "rows": 2, "blocked": [[5,5]]}})",
        R"({"grid": {"columns": 2, "rows": 2}})",
        R"({"grid": {"origin": [0,0,0], "columns": 2, "rows": 2, "blockedAreas": [[1,1,0,0]]}})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(Graph::FromJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PathGraph, SizesBeyondTheLimitsAreRefusedBeforeAnythingIsMade) {
    // A reader that calls itself for each level could run out of stack here, so the depth has to
    // be limited while reading.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // The numbers are chosen to look harmless once cut short. 4294967296 is 2 to the 32nd and
    // becomes 0 in 32 bits, and its square becomes 0 in 64 bits; 18446744073709551615 turns into
    // -1 when taken as signed. In 1048576 by 2 each side is within the limit and just the product
    // is not. The blocked column would become 0, a real cell.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"grid": {"origin": [0,0,0], "columns": 4294967296, "rows": 4294967296}})",
         "grid size out of range (at most 1048576 cells)"},
        {R"({"grid": {"origin": [0,0,0], "columns": 18446744073709551615, "rows": 1}})",
         "grid size out of range (at most 1048576 cells)"},
        {R"({"grid": {"origin": [0,0,0], "columns": 1048576, "rows": 2}})",
         "grid size out of range (at most 1048576 cells)"},
        {R"({"grid": {"origin": [0,0,0], "columns": 2, "rows": 2, "blocked": [[4294967296, 0]]}})",
         "a blocked cell lies outside the grid"},
        {R"({"grid": {"origin": [0,0,0], "columns": 2, "rows": 2, "blockedAreas": [[0,0,18446744073709551615,1]]}})",
         "a blocked area lies outside the grid"},
        {R"({"nodes": )" + deep + "}", "not valid JSON: nested deeper than 64 levels"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Graph::FromJson(text, &error).has_value()) << text;
        // The exact reason is compared, so a text refused for some other cause does not pass.
        EXPECT_EQ(error, expected);
    }
}

TEST(PathGraph, OverlappingBlockedAreasBlockTheirCellsAtTheCostOfTheGrid) {
    // 5 x 4: two areas overlap at (1,1), one is a single cell; a blocked cell lies inside an area too.
    Graph small = Parse(R"({"grid": {"origin": [0,0,0], "columns": 5, "rows": 4,
                                     "blocked": [[2,2]], "blockedAreas": [[0,0,1,1], [1,1,3,2], [4,3,4,3]]}})");
    // The first area covers columns 0 and 1 of rows 0 and 1, the second columns 1 to 3 of rows 1
    // and 2. Row 1 is therefore blocked from 0 to 3, and the cell that both cover is simply
    // blocked, not opened again by being counted twice.
    const std::string expected =  // row by row, '#' blocked
        "##..."
        "####."
        ".###."
        "....#";
    std::string walls;
    for (int i = 0; i < small.nodeCount(); ++i) walls += small.walkable(i) ? '.' : '#';
    EXPECT_EQ(walls, expected);

    // Ten thousand areas over all but the first column of a 256 x 256 grid: one column stays walkable.
    std::string text = R"({"grid": {"origin": [0,0,0], "columns": 256, "rows": 256, "blockedAreas": [)";
    // Each area covers 255 * 256 = 65280 cells. Marking them area by area would take over 650
    // million writes, while the grid has 65536 cells, so a slow way of doing it shows in the time
    // of the test.
    for (int i = 0; i < 10000; ++i) text += std::string(i ? "," : "") + "[1,0,255,255]";
    Graph walled = Parse(text + "]}}");
    // The open column has 256 cells in a line, the last one 255 steps away, far within the bound.
    EXPECT_EQ(walled.Reachable(0, 1 << 30).size(), 256u);
}

TEST(PathGraph, TheShippedMapGraphsReadAndReachAround) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::DefaultResourceFolder() / "pathgraphs")) {
        std::ifstream in(entry.path());
        // The extra brackets around the first iterator keep the line from being read as the
        // declaration of a function.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto g = Graph::FromJson(text, &error);
        ASSERT_TRUE(g.has_value()) << entry.path() << ": " << error;
        // A zombie raising minions asks every 20th node within 5 units: there are some.
        EXPECT_GT(g->Reachable(g->NearestNode({0, 0, 0}), 5000).size(), 40u) << entry.path();
        ++files;
    }
    // Without this count a folder with no files in it would pass, as the loop would check nothing.
    EXPECT_GE(files, 4);
}

class PathfinderTest : public testsupport::WorldTest {
protected:
    // The graphs go into a folder under the test world's own data, so the shipped ones are not
    // read. The scenes are empty, because what matters to the pathfinder is the name of the active
    // one, which picks the graph file of the same name.
    void SetUp() override {
        folder_ = world().dataDir() / "graphs";
        std::filesystem::create_directories(folder_);
        Pathfinder::Of(world()).set_graphFolder(folder_);
        world().resources().RegisterScene("Map_A", [](engine::World&) {});
        world().resources().RegisterScene("Map_B", [](engine::World&) {});
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test loads the map.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / (name + ".json")) << text;
    }
    std::filesystem::path folder_;
};

TEST_F(PathfinderTest, SearchesTheActiveMapsGraphFromTheNearestNodeInALaterFrame) {
    Write("Map_A", R"({"nodes": [[0,0,0], [1,0,0], [2,0,0]], "edges": [[0,1], [1,2]]})");
    world().LoadScene("Map_A");
    Step();
    int calls = 0;
    // The start node is chosen while asking: 1.8 is nearest to the node at 2. The callback and the
    // done flag wait for the next step.
    auto path =
        Pathfinder::Of(world()).StartConstantPath({1.8f, 0, 0}, 1000, [&](pathgraph::ConstantPath& p) {
            ++calls;
            EXPECT_TRUE(p.isDone);
        });
    EXPECT_FALSE(path->isDone);
    EXPECT_EQ(path->startNode, 2);
    Step();
    EXPECT_TRUE(path->isDone);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Indexes(path->allNodes), (std::vector<int>{2, 1}));
    // More frames are run to show that a finished path is not answered a second time.
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(PathfinderTest, PathsAskedInOneFrameFromOneNodeShareTheSearchButNotLaterChanges) {
    Write("Map_A", R"({"nodes": [[0,0,0], [1,0,0], [2,0,0]], "edges": [[0,1], [1,2]]})");
    world().LoadScene("Map_A");
    Step();
    auto& pf = Pathfinder::Of(world());
    // Four different ways to share or not: a and b begin at the same node with the same bound, c
    // repeats a question whose first path was let go, and d begins where a does but has a larger
    // bound and must not get the shorter answer.
    auto a = pf.StartConstantPath({0, 0, 0}, 1000);
    auto b = pf.StartConstantPath({0.2f, 0, 0}, 1000);  // the same nearest node
    pf.StartConstantPath({2, 0, 0}, 1000);              // its asker keeps no hold on it
    auto c = pf.StartConstantPath({2, 0, 0}, 1000);
    auto d = pf.StartConstantPath({0, 0, 0}, 2000);  // another bound
    Step();
    EXPECT_EQ(Indexes(a->allNodes), (std::vector<int>{0, 1}));
    EXPECT_EQ(Indexes(b->allNodes), (std::vector<int>{0, 1}));
    EXPECT_EQ(Indexes(c->allNodes), (std::vector<int>{2, 1}));
    EXPECT_EQ(Indexes(d->allNodes), (std::vector<int>{0, 1, 2}));

    // What an asker does with its answer stays its own.
    a->allNodes.clear();
    auto e = pf.StartConstantPath({0, 0, 0}, 1000);
    Step();
    EXPECT_EQ(Indexes(e->allNodes), (std::vector<int>{0, 1}));
    EXPECT_EQ(Indexes(b->allNodes), (std::vector<int>{0, 1}));
}

TEST_F(PathfinderTest, AnswersAreSharedAcrossFramesAndMapsUntilTheGraphChanges) {
    Write("Map_A", R"({"nodes": [[0,0,0], [1,0,0], [2,0,0]], "edges": [[0,1], [1,2]]})");
    Write("Map_B", R"({"nodes": [[0,0,0], [1,0,0], [2,0,0]], "edges": [[0,2]]})");
    auto& pf = Pathfinder::Of(world());
    world().LoadScene("Map_A");
    Step();
    auto a = pf.StartConstantPath({0, 0, 0}, 2000);
    Step(5);
    world().LoadScene("Map_B");
    Step();
    // Asked while Map_B is active, with the next map requested before a step has run. The answer
    // must still come from the graph it was asked on, where 0 leads straight to 2.
    auto b = pf.StartConstantPath({0, 0, 0}, 2000);
    world().LoadScene("Map_A");
    Step();
    auto again = pf.StartConstantPath({0.1f, 0, 0}, 2000);
    Step();
    EXPECT_EQ(Indexes(a->allNodes), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Indexes(b->allNodes), (std::vector<int>{0, 2}));
    // The same list, not just an equal one: the answer found on Map_A outlived the visit to Map_B
    // and serves a new path from a slightly different point with the same nearest node.
    EXPECT_EQ(&again->allNodes.list(), &a->allNodes.list());

    // A graph a scene sets and then changes is searched again.
    auto g = std::make_shared<Graph>();
    g->AddNode({0, 0, 0});
    g->AddNode({1, 0, 0});
    // The test keeps its own pointer to the graph, so the edge joined further down changes the
    // very graph the pathfinder searches.
    pf.set_activeGraph(g);
    // The nodes are read with no step in between, so allNodes has to give its answer before the
    // path is reported done.
    EXPECT_EQ(Indexes(pf.StartConstantPath({}, 2000)->allNodes), (std::vector<int>{0}));
    Step(3);
    g->Connect(0, 1);
    EXPECT_EQ(Indexes(pf.StartConstantPath({}, 2000)->allNodes), (std::vector<int>{0, 1}));
}

TEST_F(PathfinderTest, AskedInsideAFrameItIsAnsweredInTheNextOne) {
    Write("Map_A", R"({"nodes": [[0,0,0]]})");
    world().LoadScene("Map_A");
    Step();
    struct Asker : engine::Component {
        pathgraph::ConstantPathPtr path;
        int64_t askedAt = -1;
        int64_t answeredAt = -1;
        void Update() override {
            // Asks once; without this check each update would replace the path and move askedAt
            // on.
            if (path) return;
            askedAt = world().time().frameCount;
            path = Pathfinder::Of(world()).StartConstantPath(
                {}, 0, [this](pathgraph::ConstantPath&) { answeredAt = world().time().frameCount; });
        }
    };
    auto* asker = world().CreateGameObject("asker")->AddComponent<Asker>();
    // Stops the test if no answer comes, as the comparison below would otherwise work on the
    // starting value of -1. The path is asked in the middle of a frame, and its answer must come
    // neither later in that frame nor two frames on.
    ASSERT_TRUE(RunUntil([&] { return asker->answeredAt >= 0; }, 10));
    EXPECT_EQ(asker->answeredAt, asker->askedAt + 1);
    EXPECT_EQ(asker->path->allNodes.size(), 1u);
}

TEST_F(PathfinderTest, EachMapHasItsOwnGraphAndAMissingOneAnswersNoNodes) {
    Write("Map_A", R"({"nodes": [[0,0,0], [1,0,0]], "edges": [[0,1]]})");
    Write("Map_B", "{ broken");
    auto& pf = Pathfinder::Of(world());
    world().LoadScene("Map_A");
    Step();
    EXPECT_EQ(pf.StartConstantPath({}, 5000)->allNodes.size(), 2u);

    world().LoadScene("Map_B");
    Step();
    // With no usable graph the path still finishes, so a caller waiting for it is not left
    // hanging. It reports -1 as its start and an empty list.
    auto none = pf.StartConstantPath({}, 5000);
    Step();
    EXPECT_TRUE(none->isDone);
    EXPECT_TRUE(none->allNodes.empty());
    EXPECT_EQ(none->startNode, -1);
    EXPECT_EQ(log().Count("Path graph"), 1u);
    // A second question on the same map must not log again, so the failed read has to be
    // remembered and not repeated for each path.
    pf.StartConstantPath({}, 5000);
    EXPECT_EQ(log().Count("Path graph"), 1u);

    // A graph a scene sets holds while that scene stays.
    auto g = std::make_shared<Graph>();
    g->AddNode({0, 0, 0});
    // The graph set by hand takes the place of the one that could not be read. With a bound of 0
    // the answer is the start node alone.
    pf.set_activeGraph(g);
    EXPECT_EQ(pf.StartConstantPath({}, 0)->allNodes.size(), 1u);
    world().LoadScene("Map_A");
    Step();
    // Pointers are compared here: loading a map drops the graph set by hand, and looking a map up
    // by name gives the same object that is active, not a second reading of the file.
    EXPECT_EQ(pf.activeGraph(), pf.FindGraph("Map_A"));
}

}  // namespace

namespace {

TEST_F(PathfinderTest, AMapNameThatIsNotAPlainFileNameReadsNoFile) {
    // A graph one folder up, which a scene named "../outside" would otherwise reach.
    std::ofstream(folder_.parent_path() / "outside.json") << R"({"nodes": [[0,0,0]], "edges": []})";
    Write("inner", R"({"nodes": [[0,0,0]], "edges": []})");
    auto& pf = Pathfinder::Of(world());
    EXPECT_EQ(pf.FindGraph("../outside"), nullptr);
    // This path leads to a file inside the folder and is refused all the same, so the name itself
    // is judged and not where it ends up. The plain name below shows that the file can be read.
    EXPECT_EQ(pf.FindGraph("./inner"), nullptr);
    EXPECT_NE(pf.FindGraph("inner"), nullptr);
}

}  // namespace
