#include "platform/pathgraph/ReachCache.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace pathgraph {

ReachedNodes ReachCache::Reach(const Graph& graph, int start, int maxCost) {
    const uint64_t revision = graph.revision();
    for (size_t k = answers_.size(); k-- > 0;) {
        const Answer& a = answers_[k];
        if (a.revision != revision || a.start != start || a.maxCost != maxCost) continue;
        ReachedNodes nodes = a.nodes;
        std::rotate(answers_.begin() + static_cast<ptrdiff_t>(k),
                    answers_.begin() + static_cast<ptrdiff_t>(k) + 1, answers_.end());
        return nodes;
    }
    ReachedNodes nodes(std::make_shared<const ReachedNodes::List>(graph.Reachable(start, maxCost)));
    Keep({revision, start, maxCost, nodes});
    return nodes;
}

void ReachCache::Keep(Answer answer) {
    const size_t size = answer.nodes.size();
    if (mostAnswers_ == 0 || size > mostNodes_) return;
    while (answers_.size() >= mostAnswers_ || keptNodes_ + size > mostNodes_) {
        keptNodes_ -= answers_.front().nodes.size();
        answers_.erase(answers_.begin());
    }
    keptNodes_ += size;
    answers_.push_back(std::move(answer));
}

}  // namespace pathgraph
