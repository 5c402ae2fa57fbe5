#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/pathgraph/Graph.h"
#include "platform/pathgraph/GridReach.h"

namespace pathgraph {

// The nodes a search reached, read like a list. Paths answered by one search share its answer, which no
// one changes; a path that clears its own lets go of it and leaves the others' as they are. A grid's
// answer keeps what its search settled (8 bytes a node) and makes each node when it is read.
class ReachedNodes {
public:
    using List = std::vector<Graph::ReachedNode>;

    // One search's answer: a grid's packed entries, or else the nodes themselves.
    struct Answer {
        std::shared_ptr<const GridReach> grid;
        std::vector<uint64_t> entries;  // the first `count` are the answer
        size_t count = 0;
        List nodes;
        // `entries` made into nodes, the first time someone asks for the whole list (main thread only).
        mutable List unpacked;
        mutable bool isUnpacked = false;

        size_t size() const { return grid ? count : nodes.size(); }
    };

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Graph::ReachedNode;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Graph::ReachedNode;
        Iterator() = default;
        Iterator(const ReachedNodes* nodes, size_t at) : nodes_(nodes), at_(at) {}
        Graph::ReachedNode operator*() const { return (*nodes_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++at_;
            return was;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

    private:
        const ReachedNodes* nodes_ = nullptr;
        size_t at_ = 0;
    };

    ReachedNodes() = default;
    explicit ReachedNodes(std::shared_ptr<const Answer> answer) : answer_(std::move(answer)) {}

    size_t size() const { return answer_ ? answer_->size() : 0; }
    bool empty() const { return size() == 0; }
    Graph::ReachedNode operator[](size_t i) const {
        return answer_->grid ? answer_->grid->NodeAt(answer_->entries.data(), answer_->count, i)
                             : answer_->nodes[i];
    }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    // The whole list, shared with every path answered by the same search (a grid's made when first asked).
    const List& list() const;
    void clear() { answer_.reset(); }

private:
    std::shared_ptr<const Answer> answer_;
};

}  // namespace pathgraph
