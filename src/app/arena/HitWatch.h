#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/arena/MatchView.h"

namespace arena {

// Tells which fighters and training targets were hit a moment ago, from their health between two reads of
// the battle: each loss flashes its thing in the top view and shows its damage for kShowSeconds.
class HitWatch {
public:
    static constexpr float kShowSeconds = 1;

    // Compares the view's health with the last read at game time `now` and writes the hits still shown into
    // the view.
    void Mark(MatchView& view, float now);

private:
    struct Hit {
        int64_t id;
        std::string text;
        float until;
    };
    void Seen(int64_t id, const std::string& name, float health, float now);

    std::unordered_map<int64_t, float> health_;
    std::unordered_map<int64_t, float> seen_;
    std::vector<Hit> hits_;
};

}  // namespace arena
