#pragma once

#include <functional>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/pathgraph/ConstantPath.h"

// Lists points reachable around a position over the map's path graph.
class PathfindingController : public Singleton<PathfindingController> {
    ENGINE_CLASS(PathfindingController, Singleton<PathfindingController>)

    pathgraph::ConstantPathPtr lastPath;

    // Searches every node within `radius` (path cost in thousandths of a unit) of `startPoint` and calls
    // `onComplete` with the position of every `rate`-th node, from the last reached one backwards. A rate
    // below 1 counts as 1.
    void GetPointsAtPosition(engine::Vector3 startPoint, int radius, int rate,
                             std::function<void(std::vector<engine::Vector3>)> onComplete);

private:
    engine::Routine Search(engine::Vector3 startPoint, int radius, int rate,
                           std::function<void(std::vector<engine::Vector3>)> onComplete);
};
