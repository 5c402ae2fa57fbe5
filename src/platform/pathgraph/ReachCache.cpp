/*
 * Answers a repeated search from memory and runs it on the graph otherwise. Reach matches
 * revision, start and bound exactly, so a kept answer with a larger bound does not serve a smaller
 * one. Keep then makes room from the front of the list, where the least recently used answer
 * stands.
 */
#include "platform/pathgraph/ReachCache.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace pathgraph {

ReachedNodes ReachCache::Reach(const Graph& graph, int start, int maxCost) {
    const uint64_t revision = graph.revision();
    for (size_t k = answers_.size(); k-- > 0;) {
        const Kept& a = answers_[k];
        if (a.revision != revision || a.start != start || a.maxCost != maxCost) continue;
        ReachedNodes nodes(a.answer);
        std::rotate(answers_.begin() + static_cast<ptrdiff_t>(k),
                    answers_.begin() + static_cast<ptrdiff_t>(k) + 1, answers_.end());
        return nodes;
    }
    std::shared_ptr<ReachedNodes::Answer> answer = std::move(spare_);
    if (!answer) answer = std::make_shared<ReachedNodes::Answer>();
    answer->grid = graph.gridSearch();
    answer->count = 0;
    answer->nodes.clear();
    answer->unpacked.clear();
    answer->isUnpacked = false;
    if (graph.CanReachFrom(start, maxCost)) {
        if (answer->grid)
            answer->count = answer->grid->Reach(start, maxCost, answer->entries, false);
        else
            answer->nodes = graph.Reachable(start, maxCost);
    }
    // Taken before the answer is moved into Keep, which may decline to store it.
    ReachedNodes nodes(answer);
    Keep({revision, start, maxCost, std::move(answer)});
    return nodes;
}

void ReachCache::Keep(Kept kept) {
    const size_t size = kept.answer->size();
    if (mostAnswers_ == 0 || size > mostNodes_) return;
    // This ends at the latest with an empty list, since the size alone was checked against the
    // bound above.
    while (answers_.size() >= mostAnswers_ || keptNodes_ + size > mostNodes_) {
        Kept& dropped = answers_.front();
        keptNodes_ -= dropped.answer->size();
        if (dropped.answer.use_count() == 1) spare_ = std::move(dropped.answer);
        answers_.erase(answers_.begin());
    }
    keptNodes_ += size;
    answers_.push_back(std::move(kept));
}

}  // namespace pathgraph
