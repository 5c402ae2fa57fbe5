#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace backend {

// The session tickets of logged-in players that this process has seen (the database holds them all). A ticket
// ends after a period without use; other tickets of the same account live on. Ended tickets are dropped as
// time passes, longest unused first, so the table holds only live sessions and each request costs the same
// whatever their number.
class Sessions {
public:
    explicit Sessions(std::int64_t idleSeconds) : idleSeconds_(idleSeconds) {}

    void Open(const std::string& ticket, const std::string& account, std::int64_t now);
    // The account of a live ticket, whose period starts again; none for an unknown or ended one.
    std::optional<std::string> Take(const std::string& ticket, std::int64_t now);
    std::size_t size() const { return byTicket_.size(); }
    // Whether the live ticket's use is at least `every` seconds newer than what was last written to the
    // database; true marks it written.
    bool StoreDue(const std::string& ticket, std::int64_t now, std::int64_t every);

private:
    struct Session {
        std::string ticket;
        std::string account;
        std::int64_t lastUse = 0;
        std::int64_t stored = 0;  // the use last written to the database
    };
    bool Expired(const Session& session, std::int64_t now) const {
        return now - session.lastUse > idleSeconds_;
    }
    void DropExpired(std::int64_t now);

    std::int64_t idleSeconds_;
    std::list<Session> byUse_;  // longest unused first
    std::unordered_map<std::string, std::list<Session>::iterator> byTicket_;
};

}  // namespace backend
