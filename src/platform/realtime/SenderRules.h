#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/Messages.h"

namespace realtime {

// Who may send which call: registered by the game per view and per call, carried by the room from its
// creation on, checked by the service and by each device before it sends. Lookup, most precise first:
// this call on this view, this call on every view, every call of this view; else the view's owner.
class SenderRules {
public:
    SenderRules() = default;
    explicit SenderRules(std::vector<SenderRule> rules) : rules_(std::move(rules)) {}

    // A later rule for the same view and call replaces the earlier one.
    void Allow(int32_t viewId, std::string method, Right right);
    Right RightFor(int32_t viewId, std::string_view method) const;
    // Whether `sender` may send `method` on a view owned by `owner` in a room whose master is `master`.
    bool Allows(int32_t viewId, std::string_view method, int32_t sender, int32_t owner, int32_t master) const;
    static bool Allows(Right right, int32_t sender, int32_t owner, int32_t master);
    static const char* RightName(Right right);

    const std::vector<SenderRule>& rules() const { return rules_; }

private:
    const SenderRule* Find(int32_t viewId, std::string_view method) const;
    std::vector<SenderRule> rules_;
};

}  // namespace realtime
