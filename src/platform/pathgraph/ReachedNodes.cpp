/*
 * Gives a whole answer as one list, empty without an answer; a grid's entries are unpacked on the
 * first request and reused after that.
 */
#include "platform/pathgraph/ReachedNodes.h"

namespace pathgraph {

const ReachedNodes::List& ReachedNodes::list() const {
    static const List none;
    if (!answer_) return none;
    if (!answer_->grid) return answer_->nodes;
    if (!answer_->isUnpacked) {
        answer_->unpacked.resize(answer_->count);
        answer_->grid->Unpack(answer_->entries.data(), answer_->count, answer_->unpacked.data());
        answer_->isUnpacked = true;
    }
    return answer_->unpacked;
}

}  // namespace pathgraph
