/*
 * Keeps each loaded leaderboard as a tree that also counts its subtrees, so the rank of a key and
 * the key at a rank are both found by one descent. Load fills a board, Move keeps it in step, and
 * the readers treat a board that is not loaded as empty.
 */
#include "platform/backend/LeaderboardIndex.h"

namespace backend {

void LeaderboardIndex::Load(const std::string& name, const std::vector<Entry>& entries) {
    Board& board = boards_[name];
    board.clear();
    for (const auto& entry : entries) board.insert({KeyOf(entry.value, entry.reached), entry.account});
}

void LeaderboardIndex::Move(const std::string& name, const Entry* old, const Entry& now) {
    const auto found = boards_.find(name);
    // Creating the board here would make Has report a board that holds a single entry.
    if (found == boards_.end()) return;
    // The value is part of the key, so the old key must go or the account would stand on the board
    // twice.
    if (old) found->second.erase(KeyOf(old->value, old->reached));
    found->second.insert({KeyOf(now.value, now.reached), now.account});
}

std::int64_t LeaderboardIndex::Size(const std::string& name) const {
    const auto found = boards_.find(name);
    return found == boards_.end() ? 0 : static_cast<std::int64_t>(found->second.size());
}

// Counts the keys that sort before this one. With 80 reached at 8, 50 at 7 and 50 at 9, the keys
// run (-80, 8), (-50, 7), (-50, 9), so the last has place 2.
std::int64_t LeaderboardIndex::PlaceOf(const std::string& name, std::int64_t value,
                                       std::int64_t reached) const {
    const auto found = boards_.find(name);
    if (found == boards_.end()) return 0;
    return static_cast<std::int64_t>(found->second.order_of_key(KeyOf(value, reached)));
}

std::vector<LeaderboardIndex::Entry> LeaderboardIndex::Page(const std::string& name, std::int64_t start,
                                                            std::int64_t count) const {
    std::vector<Entry> page;
    const auto found = boards_.find(name);
    if (found == boards_.end() || start < 0 || count <= 0) return page;
    const Board& board = found->second;
    if (start >= static_cast<std::int64_t>(board.size())) return page;
    for (auto it = board.find_by_order(static_cast<std::size_t>(start));
         it != board.end() && static_cast<std::int64_t>(page.size()) < count; ++it) {
        page.push_back({-it->first.first, it->first.second, it->second});
    }
    return page;
}

}  // namespace backend
