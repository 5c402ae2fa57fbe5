/*
 * Runs a constant-path search over the current world's graph as a coroutine and hands a thinned
 * list of node positions to the caller's callback once the search has finished.
 */
#include "core/framework/PathfindingController.h"

#include "platform/engine/World.h"
#include "platform/pathgraph/Pathfinder.h"

void PathfindingController::GetPointsAtPosition(
    engine::Vector3 startPoint, int radius, int rate,
    std::function<void(std::vector<engine::Vector3>)> onComplete) {
    StartCoroutine(Search(startPoint, radius, rate, std::move(onComplete)));
}

engine::Routine PathfindingController::Search(engine::Vector3 startPoint, int radius, int rate,
                                              std::function<void(std::vector<engine::Vector3>)> onComplete) {
    pathgraph::ConstantPathPtr path =
        pathgraph::Pathfinder::Of(world()).StartConstantPath(startPoint, radius);
    lastPath = path;
    co_await path;
    // A step below 1 would never move.
    int step = rate < 1 ? 1 : rate;
    std::vector<engine::Vector3> points;
    // With 10 nodes and a rate of 4 this takes indices 9, 5 and 1. An empty result starts at -1,
    // skips the loop and gives the callback an empty list.
    for (int i = static_cast<int>(path->allNodes.size()) - 1; i >= 0; i -= step)
        points.push_back(path->allNodes[i].position);
    if (onComplete) onComplete(std::move(points));
}
