#pragma once

#include <functional>
#include <memory>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Math.h"
#include "platform/pathgraph/Graph.h"
#include "platform/pathgraph/ReachedNodes.h"

namespace pathgraph {

// A search for every node within a path-cost bound of a point. It is answered on the main thread in a
// later frame than the one that started it; a routine can co_await it.
class ConstantPath : public engine::AsyncOperation {
public:
    engine::Vector3 startPoint;
    int maxCost = 0;
    // The node the search started from (the one nearest the point); -1 when the map has no graph or node.
    int startNode = -1;
    // Reached nodes in increasing cost, ties by node index; found when asked. Paths asked from the same
    // node with the same bound on an unchanged graph share one list (kept across frames for a while).
    ReachedNodes allNodes;
    // Runs once when the answer arrives, after `completed`.
    std::function<void(ConstantPath&)> onComplete;
};

using ConstantPathPtr = std::shared_ptr<ConstantPath>;

}  // namespace pathgraph
