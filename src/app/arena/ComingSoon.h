#pragma once

#include <string>
#include <vector>

namespace arena {

// A screen the game asks for that is not built yet: the log names it, and the screen says "Coming soon"
// for a moment instead of nothing happening.
class ComingSoon {
public:
    static constexpr float kShowSeconds = 3;
    static constexpr const char* kText = "Coming soon";

    // A log line at game time `now`; one that tells of a missing dialog starts a notice.
    void Heard(const std::string& logLine, float now);
    // The notices still shown at `now`: "Coming soon: ShopDialog".
    std::vector<std::string> Shown(float now) const;

private:
    struct Notice {
        std::string text;
        float until;
    };
    std::vector<Notice> notices_;
};

}  // namespace arena
