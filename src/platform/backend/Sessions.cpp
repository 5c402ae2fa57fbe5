/*
 * Sessions sit in a list ordered by last use, and a map leads from each ticket to its list node.
 * Open and Take drop ended sessions first, then put the session they serve at the back, so expiry
 * need only look at the front.
 */
#include "platform/backend/Sessions.h"

namespace backend {

void Sessions::Open(const std::string& ticket, const std::string& account, std::int64_t now) {
    DropExpired(now);
    if (const auto found = byTicket_.find(ticket); found != byTicket_.end()) {
        byUse_.erase(found->second);
        byTicket_.erase(found);
    }
    byUse_.push_back({ticket, account, now, now});
    byTicket_[ticket] = std::prev(byUse_.end());
}

std::optional<std::string> Sessions::Take(const std::string& ticket, std::int64_t now) {
    DropExpired(now);
    const auto found = byTicket_.find(ticket);
    // Tested again because a clock set back can leave an ended session behind a fresher front.
    if (found == byTicket_.end() || Expired(*found->second, now)) return std::nullopt;
    found->second->lastUse = now;
    // splice relinks the node in place, so the iterator in byTicket_ stays valid.
    byUse_.splice(byUse_.end(), byUse_, found->second);
    return found->second->account;
}

bool Sessions::StoreDue(const std::string& ticket, std::int64_t now, std::int64_t every) {
    const auto found = byTicket_.find(ticket);
    if (found == byTicket_.end() || now - found->second->stored < every) return false;
    found->second->stored = now;
    return true;
}

void Sessions::DropExpired(std::int64_t now) {
    // With idleSeconds_ 60, a session last used at 100 still lives at 160 and is dropped at 161.
    while (!byUse_.empty() && Expired(byUse_.front(), now)) {
        // The map entry goes first: its key is read from the node that pop_front destroys.
        byTicket_.erase(byUse_.front().ticket);
        byUse_.pop_front();
    }
}

}  // namespace backend
