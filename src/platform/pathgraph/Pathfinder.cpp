/*
 * Finds the path graph of a scene, searches it for the nodes in reach of a point and reports the
 * result in a later frame. StartConstantPath asks activeGraph, which prefers the override and
 * otherwise looks up the active scene's name through FindGraph, and then takes the nodes from the
 * reach cache. The search runs at once, so the returned path already holds its nodes; Finish and
 * the callback wait for Deliver.
 */
#include "platform/pathgraph/Pathfinder.h"

#include <fstream>
#include <sstream>

#include "platform/engine/ResourceFiles.h"
#include "platform/engine/World.h"

namespace pathgraph {

Pathfinder::Pathfinder(engine::World& world)
    : world_(world), graphFolder_(engine::DefaultResourceFolder() / "pathgraphs") {}

Pathfinder& Pathfinder::Of(engine::World& world) {
    return world.Module<Pathfinder>();
}

void Pathfinder::RegisterGraph(const std::string& name, std::shared_ptr<const Graph> graph) {
    graphs_[name] = std::move(graph);
    // Keeps a name from being listed both as found and as failed. A null graph may be registered
    // too: FindGraph then returns null without trying the folder.
    unreadable_.erase(name);
}

std::shared_ptr<const Graph> Pathfinder::FindGraph(const std::string& name) {
    if (auto it = graphs_.find(name); it != graphs_.end()) return it->second;
    if (name.empty() || unreadable_.count(name)) return nullptr;
    // Scene names may come from downloaded bundles: only a plain file name is looked up in the folder.
    if (name.find_first_of("/\\") != std::string::npos || name.front() == '.') {
        unreadable_[name] = true;
        return nullptr;
    }
    std::filesystem::path file = graphFolder_ / (name + ".json");
    std::error_code ec;
    // The error code overload makes a file system error count as a missing file instead of
    // throwing. The name is marked without a log line and not looked for on disk again.
    if (!std::filesystem::is_regular_file(file, ec)) {
        unreadable_[name] = true;
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<Graph> g = in ? Graph::FromJson(text.str(), &error) : std::nullopt;
    if (!g) {
        if (error.empty()) error = "cannot be read";
        world_.console().Error("Path graph " + file.string() + ": " + error);
        unreadable_[name] = true;
        return nullptr;
    }
    auto shared = std::make_shared<const Graph>(std::move(*g));
    graphs_[name] = shared;
    return shared;
}

void Pathfinder::set_activeGraph(std::shared_ptr<const Graph> graph) {
    override_ = std::move(graph);
    overrideScene_ = world_.activeSceneId();
}

std::shared_ptr<const Graph> Pathfinder::activeGraph() {
    // An override from another scene is passed over here, not cleared.
    if (override_ && overrideScene_ == world_.activeSceneId()) return override_;
    return FindGraph(world_.activeSceneName());
}

ConstantPathPtr Pathfinder::StartConstantPath(engine::Vector3 start, int maxCost,
                                              std::function<void(ConstantPath&)> onComplete) {
    auto path = std::make_shared<ConstantPath>();
    path->startPoint = start;
    path->maxCost = maxCost;
    path->onComplete = std::move(onComplete);
    if (std::shared_ptr<const Graph> g = activeGraph()) {
        path->startNode = g->NearestNode(start);
        path->allNodes = recent_.Reach(*g, path->startNode, path->maxCost);
    }
    Deliver(path, world_.time().frameCount);
    return path;
}

void Pathfinder::Deliver(ConstantPathPtr path, int64_t askedFrame) {
    world_.Post([this, path, askedFrame] {
        // Completions posted during a frame run in that frame's completions pass; wait for a later one.
        if (world_.time().frameCount == askedFrame) {
            Deliver(path, askedFrame);
            return;
        }
        path->Finish();
        if (path->onComplete) {
            // Moved out first, so the path no longer owns the callback while it runs: it runs
            // once, and a callback that captured the path's own pointer does not keep it alive.
            auto cb = std::move(path->onComplete);
            path->onComplete = nullptr;
            cb(*path);
        }
    });
}

}  // namespace pathgraph
