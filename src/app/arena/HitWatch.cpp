#include "app/arena/HitWatch.h"

#include <algorithm>
#include <cmath>

namespace arena {

void HitWatch::Seen(int64_t id, const std::string& name, float health, float now) {
    if (auto last = health_.find(id); last != health_.end() && health < last->second) {
        const int damage = static_cast<int>(std::lround(last->second - std::max(health, 0.0f)));
        if (damage > 0) hits_.push_back({id, name + " -" + std::to_string(damage), now + kShowSeconds});
    }
    seen_[id] = health;
}

void HitWatch::Mark(MatchView& view, float now) {
    // A new scene, a new game clock: what was seen before says nothing.
    if (!hits_.empty() && hits_.back().until - kShowSeconds > now) hits_.clear();
    for (const MatchView::Fighter& f : view.fighters) Seen(f.id, f.name, f.health, now);
    for (const MatchView::Target& t : view.targets) Seen(t.id, t.name, t.health, now);
    // Only what this read saw is kept: the fallen and the gone leave.
    health_.swap(seen_);
    seen_.clear();
    std::erase_if(hits_, [now](const Hit& h) { return h.until <= now; });
    for (const Hit& h : hits_) {
        view.hits.push_back(h.id);
        view.hitTexts.push_back(h.text);
    }
}

}  // namespace arena
