#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/pathgraph/Graph.h"

namespace pathgraph {

// The nodes a search reached, read like a list. Paths answered by one search share its list, which no one
// changes; a path that clears its own lets go of it and leaves the others' as they are.
class ReachedNodes {
public:
    using List = std::vector<Graph::ReachedNode>;

    ReachedNodes() = default;
    explicit ReachedNodes(std::shared_ptr<const List> nodes) : nodes_(std::move(nodes)) {}

    size_t size() const { return nodes_ ? nodes_->size() : 0; }
    bool empty() const { return size() == 0; }
    const Graph::ReachedNode& operator[](size_t i) const { return (*nodes_)[i]; }
    List::const_iterator begin() const { return list().begin(); }
    List::const_iterator end() const { return list().end(); }
    // The list itself, shared with every path answered by the same search.
    const List& list() const {
        static const List none;
        return nodes_ ? *nodes_ : none;
    }
    void clear() { nodes_.reset(); }

private:
    std::shared_ptr<const List> nodes_;
};

}  // namespace pathgraph
