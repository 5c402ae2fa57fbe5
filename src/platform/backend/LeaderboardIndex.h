#pragma once

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// The places of the leaderboards, in memory beside the statistics table, so that a place is found and a
// page read in log time whatever the number of players. Per statistic: highest value first, ties to who
// reached the value first. A board is loaded whole on first use and then kept up to date by the store.
class LeaderboardIndex {
public:
    struct Entry {
        std::int64_t value = 0;
        std::int64_t reached = 0;  // the store's sequence number of the change; unique
        std::string account;
    };

    bool Has(const std::string& name) const { return boards_.contains(name); }
    void Load(const std::string& name, const std::vector<Entry>& entries);
    // Forgets every board (another writer changed the table).
    void Clear() { boards_.clear(); }

    // Moves an account's entry on a loaded board; `old` is its previous entry, when it had one.
    void Move(const std::string& name, const Entry* old, const Entry& now);

    std::int64_t Size(const std::string& name) const;
    // The place (from 0) of the entry with this value and moment.
    std::int64_t PlaceOf(const std::string& name, std::int64_t value, std::int64_t reached) const;
    // Up to `count` entries from place `start`.
    std::vector<Entry> Page(const std::string& name, std::int64_t start, std::int64_t count) const;

private:
    // Higher value first, then earlier moment.
    using Key = std::pair<std::int64_t, std::int64_t>;  // (-value, reached)
    using Board = __gnu_pbds::tree<Key, std::string, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;
    static Key KeyOf(std::int64_t value, std::int64_t reached) { return {-value, reached}; }

    std::map<std::string, Board> boards_;
};

}  // namespace backend
