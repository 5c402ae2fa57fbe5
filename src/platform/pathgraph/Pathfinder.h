#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/pathgraph/ConstantPath.h"
#include "platform/pathgraph/Graph.h"
#include "platform/pathgraph/ReachCache.h"

namespace engine {
class World;
}

namespace pathgraph {

// The path graphs of one world: `pathgraph::Pathfinder::Of(world)`. Each map has its graph, named after its
// scene; the graph searched is the one of the active scene (or the one a scene sets while it is active).
// Graphs not registered in code are read on first use from the graph folder, one file per map
// (<folder>/<scene name>.json, formats in Graph.h).
class Pathfinder {
public:
    explicit Pathfinder(engine::World& world);
    Pathfinder(const Pathfinder&) = delete;
    Pathfinder& operator=(const Pathfinder&) = delete;

    static Pathfinder& Of(engine::World& world);

    // Default: the shipped resource folder's "pathgraphs".
    void set_graphFolder(std::filesystem::path folder) { graphFolder_ = std::move(folder); }
    const std::filesystem::path& graphFolder() const { return graphFolder_; }

    void RegisterGraph(const std::string& name, std::shared_ptr<const Graph> graph);
    // The graph of that name, read from the folder when it is not registered yet; none when there is none
    // (an unreadable file is logged once).
    std::shared_ptr<const Graph> FindGraph(const std::string& name);

    // Makes a graph the one searched while the current scene stays; none clears it.
    void set_activeGraph(std::shared_ptr<const Graph> graph);
    std::shared_ptr<const Graph> activeGraph();

    // Starts a search on the active graph from the node nearest `start` for every node within `maxCost`.
    // With no graph or no walkable node it is answered with no nodes.
    ConstantPathPtr StartConstantPath(engine::Vector3 start, int maxCost,
                                      std::function<void(ConstantPath&)> onComplete = {});

private:
    void Deliver(ConstantPathPtr path, int64_t askedFrame);

    engine::World& world_;
    std::filesystem::path graphFolder_;
    std::map<std::string, std::shared_ptr<const Graph>> graphs_;
    std::map<std::string, bool> unreadable_;
    std::shared_ptr<const Graph> override_;
    int overrideScene_ = 0;
    ReachCache recent_;  // bots that roam from the same spot share the search
};

}  // namespace pathgraph
