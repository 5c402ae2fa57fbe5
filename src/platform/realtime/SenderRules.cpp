/*
 * Keeps the sender rules in a flat list and answers whether a call may be sent. The per-view
 * Allows resolves a right through RightFor, which asks Find for one exact pair at a time, and the
 * static Allows then weighs that right against the actor numbers passed in.
 */
#include "platform/realtime/SenderRules.h"

namespace realtime {

void SenderRules::Allow(int32_t viewId, std::string method, Right right) {
    for (SenderRule& r : rules_)
        if (r.viewId == viewId && r.method == method) {
            r.right = right;
            return;
        }
    rules_.push_back({viewId, std::move(method), right});
}

const SenderRule* SenderRules::Find(int32_t viewId, std::string_view method) const {
    for (const SenderRule& r : rules_)
        if (r.viewId == viewId && r.method == method) return &r;
    return nullptr;
}

Right SenderRules::RightFor(int32_t viewId, std::string_view method) const {
    // A rule for one call on every view outranks a view-wide rule: with AnyMember for "Hit" on
    // view 0 and a view-wide Master rule on view 7, "Hit" on view 7 resolves to AnyMember.
    if (const SenderRule* r = Find(viewId, method)) return r->right;
    if (const SenderRule* r = Find(0, method)) return r->right;
    if (const SenderRule* r = Find(viewId, "")) return r->right;
    return Right::Owner;
}

bool SenderRules::Allows(Right right, int32_t sender, int32_t owner, int32_t master) {
    switch (right) {
        case Right::Owner:
            return sender == owner;
        case Right::Master:
            return sender == master;
        case Right::AnyMember:
            return true;
    }
    // Reached only by a value outside the enum, which is refused.
    return false;
}

bool SenderRules::Allows(int32_t viewId, std::string_view method, int32_t sender, int32_t owner,
                         int32_t master) const {
    return Allows(RightFor(viewId, method), sender, owner, master);
}

const char* SenderRules::RightName(Right right) {
    switch (right) {
        case Right::Owner:
            return "the view's owner";
        case Right::Master:
            return "the master";
        case Right::AnyMember:
            return "any member";
    }
    return "?";
}

}  // namespace realtime
