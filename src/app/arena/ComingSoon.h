#pragma once

#include <string>
#include <vector>

namespace arena {

// A screen the game asks for that is not built yet: the log names it, and the screen says "Coming soon"
// for a moment instead of nothing happening. An address a button opens in the phone's browser is shown the
// same way: "Open in your browser: URL".
class ComingSoon {
public:
    static constexpr float kShowSeconds = 3;
    static constexpr const char* kText = "Coming soon";
    // An address a button opened stays long enough to be copied.
    static constexpr float kUrlShowSeconds = 15;

    // A log line at game time `now`; one that tells of a missing dialog or an opened address starts a notice.
    void Heard(const std::string& logLine, float now);
    // The notices still shown at `now`: "Coming soon: ShopDialog".
    std::vector<std::string> Shown(float now) const;

private:
    void Show(const std::string& text, float until, float now);

    struct Notice {
        std::string text;
        float until;
    };
    std::vector<Notice> notices_;
};

}  // namespace arena
