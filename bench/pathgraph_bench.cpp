// A bot's roaming search (the node nearest a point, then every node within 15 units along the graph) on
// grids of 1k, 10k and 100k nodes, beside the same search on a grid no larger than what the bound reaches
// (the floor). The bound keeps the work the same at every size; "ratio" is each size against the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pathgraph/Graph.h"
#include "platform/pathgraph/ReachCache.h"

namespace {

using pathgraph::Graph;

constexpr int kRoamCost = 15000;  // the bots' bound
constexpr int kFloorSide = 31;    // a grid of one-unit cells that the bound spans from its centre

Graph Grid(int side) {
    std::string text = R"({"grid": {"origin": [0, 0, 0], "columns": )" + std::to_string(side) +
                       R"(, "rows": )" + std::to_string(side) + R"(}})";
    std::string error;
    return *Graph::FromJson(text, &error);
}

double SearchMicros(const Graph& g, int side, int iterations) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i) {
        // Points about the middle, a little apart each time.
        const float c = static_cast<float>(side) / 2 + static_cast<float>(i % 5) * 0.37f;
        const int from = g.NearestNode({c, 0, c - 1.3f});
        benchmark::DoNotOptimize(g.Reachable(from, kRoamCost));
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           iterations;
}

void BM_RoamSearch(benchmark::State& state) {
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
    static std::map<int, Graph> graphs;
    if (!graphs.count(side)) graphs.emplace(side, Grid(side));
    if (!graphs.count(kFloorSide)) graphs.emplace(kFloorSide, Grid(kFloorSide));
    double search = 0, floor = 0;
    for (auto _ : state) {
        search += SearchMicros(graphs.at(side), side, 20);
        floor += SearchMicros(graphs.at(kFloorSide), kFloorSide, 20);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["search_us"] = search / n;
    state.counters["floor_us"] = floor / n;
    state.counters["ratio"] = floor > 0 ? search / floor : 0;
}
BENCHMARK(BM_RoamSearch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The roaming search answered from the kept answers, as when bots roam around fighters that stand: eight
// starts about the middle asked in turn, each found among the answers and shared, never searched again. The
// cost is the look-up's, the same at every size.
void BM_KeptRoamSearch(benchmark::State& state) {
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
    const Graph g = Grid(side);
    pathgraph::ReachCache cache;
    std::vector<int> starts;
    for (int i = 0; i < 8; ++i) {
        const float c = static_cast<float>(side) / 2 + static_cast<float>(i % 4) * 0.5f;
        starts.push_back(g.NearestNode({c, 0, c - static_cast<float>(i / 4)}));
    }
    for (int from : starts) cache.Reach(g, from, kRoamCost);
    size_t asked = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cache.Reach(g, starts[asked++ % starts.size()], kRoamCost));
    state.counters["nodes"] = static_cast<double>(cache.Reach(g, starts[0], kRoamCost).size());
}
BENCHMARK(BM_KeptRoamSearch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kNanosecond);

// The shipped city map (half-unit cells, so the bound reaches about 1,900 nodes) and spots spread over it,
// as the bots roam around their targets in a match.
struct City {
    std::optional<Graph> graph;
    std::string error;
    std::vector<int> starts;
};
const City& TheCity() {
    static const City city = [] {
        City c;
        std::ifstream in(ARENA_SOURCE_DATA_DIR "/resources/pathgraphs/Map_City.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        c.graph = Graph::FromJson(text.str(), &c.error);
        for (int i = 0; c.graph && i < 64; ++i)
            c.starts.push_back(c.graph->NearestNode(
                {static_cast<float>(i % 8) * 5 - 18, 0, static_cast<float>(i / 8) * 5 - 18}));
        return c;
    }();
    return city;
}

// The search on the city. With a cold cache (range 1), the rest of a match frame is stood in for by a walk
// over 8 MB between searches, untimed: in a match a bot searches about every tenth frame, and the frames
// between push the graph out of the caches. `Search` is the list `Graph::Reachable` gives, or the answer
// paths get (`ReachCache`, 64 spots in turn, so none is kept long enough to be asked again).
template <bool kAsPaths>
void CityRoam(benchmark::State& state) {
    const City& city = TheCity();
    if (!city.graph) {
        state.SkipWithError(("the city graph did not read: " + city.error).c_str());
        return;
    }
    const bool cold = state.range(0) != 0;
    constexpr size_t kEvictBytes = size_t{8} << 20;
    std::vector<uint64_t> other(cold ? kEvictBytes / sizeof(uint64_t) : 0, 1);
    pathgraph::ReachCache cache;
    size_t reached = 0;
    int64_t searches = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            for (uint64_t& word : other) word += 1;
            benchmark::ClobberMemory();
            state.ResumeTiming();
        }
        const int from = city.starts[static_cast<size_t>(searches % 64)];
        if constexpr (kAsPaths) {
            auto nodes = cache.Reach(*city.graph, from, kRoamCost);
            reached += nodes.size();
            benchmark::DoNotOptimize(nodes);
        } else {
            auto nodes = city.graph->Reachable(from, kRoamCost);
            reached += nodes.size();
            benchmark::DoNotOptimize(nodes);
        }
        ++searches;
    }
    state.counters["nodes"] = static_cast<double>(reached) / static_cast<double>(searches);
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(reached), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_CityRoamSearch(benchmark::State& state) {
    CityRoam<false>(state);
}
BENCHMARK(BM_CityRoamSearch)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
void BM_CityRoamAnswer(benchmark::State& state) {
    CityRoam<true>(state);
}
BENCHMARK(BM_CityRoamAnswer)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The node nearest a point on grids of 1k, 10k and 100k one-unit cells, points spread over the middle
// and a quarter of the cells blocked about them, beside the same on the smallest grid (the floor), and on
// the same nodes added one by one ("plain": looked for by the nodes' own cells, as a graph of nodes and
// edges is). The work is the same at every size.
void BM_NearestNode(benchmark::State& state) {
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
    auto make = [](int n) {
        std::string blocked;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if ((r * 7 + c * 3) % 4 == 0)
                    blocked += (blocked.empty() ? "" : ",") + std::string("[") + std::to_string(c) + "," +
                               std::to_string(r) + "]";
        std::string text = R"({"grid": {"origin": [0, 0, 0], "columns": )" + std::to_string(n) +
                           R"(, "rows": )" + std::to_string(n) + R"(, "blocked": [)" + blocked + "]}}";
        std::string error;
        return *Graph::FromJson(text, &error);
    };
    static std::map<int, std::pair<Graph, Graph>> graphs;  // the grid, and its nodes as a plain graph
    for (int n : {side, kFloorSide})
        if (!graphs.count(n)) {
            Graph grid = make(n), plain;
            for (int i = 0; i < grid.nodeCount(); ++i) plain.AddNode(grid.position(i), grid.walkable(i));
            graphs.emplace(n, std::make_pair(std::move(grid), std::move(plain)));
        }
    auto time = [](const Graph& g, int n, int first) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = first; i < first + 64; ++i) {
            const float c = static_cast<float>(n) / 2 + static_cast<float>(i % 13) * 0.37f - 2;
            benchmark::DoNotOptimize(g.NearestNode({c, 0.3f, c + static_cast<float>(i % 7) * 0.41f - 1.3f}));
        }
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / 64;
    };
    int first = 0;
    double searchNs = 0, floorNs = 0, plainNs = 0;
    for (auto _ : state) {
        searchNs += time(graphs.at(side).first, side, first);
        floorNs += time(graphs.at(kFloorSide).first, kFloorSide, first);
        plainNs += time(graphs.at(side).second, side, first);
        first += 64;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["nearest_ns"] = searchNs / n;
    state.counters["floor_ns"] = floorNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["ratio"] = floorNs > 0 ? searchNs / floorNs : 0;
}
BENCHMARK(BM_NearestNode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
