#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pathgraph/Graph.h"
#include "platform/pathgraph/ReachedNodes.h"

namespace pathgraph {

// The answers of the last searches, kept across frames: bots roaming around one fighter search from the
// same node again and again while it stands. An answer is kept for a graph as it was searched (its
// revision), so a graph changed since is searched again; the least recently used answer goes first.
// Main thread only, like the paths that use it.
class ReachCache {
public:
    // A match's bots search around about as many fighters; more answers kept hit little more often, since a
    // moving fighter's node soon changes.
    static constexpr size_t kMostAnswers = 16;
    // All kept answers together hold at most this many nodes (about 5 MB), so that searches with large
    // bounds over large graphs do not pile up; an answer larger than that is not kept.
    static constexpr size_t kMostNodes = size_t{1} << 18;

    explicit ReachCache(size_t mostAnswers = kMostAnswers, size_t mostNodes = kMostNodes)
        : mostAnswers_(mostAnswers), mostNodes_(mostNodes) {}

    // What `graph.Reachable(start, maxCost)` gives, from a kept answer when there is one.
    ReachedNodes Reach(const Graph& graph, int start, int maxCost);

    size_t answerCount() const { return answers_.size(); }

private:
    struct Kept {
        uint64_t revision;
        int start;
        int maxCost;
        std::shared_ptr<ReachedNodes::Answer> answer;
    };
    void Keep(Kept kept);

    size_t mostAnswers_;
    size_t mostNodes_;
    std::vector<Kept> answers_;  // the least recently used first
    size_t keptNodes_ = 0;
    // An answer dropped that no path held any more: the next search writes over it, memory and all.
    std::shared_ptr<ReachedNodes::Answer> spare_;
};

}  // namespace pathgraph
