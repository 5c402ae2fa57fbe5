#pragma once

#include <string>

namespace arena {

// The terminal's own words (the goal line, the legend, the fighter's status) in the player's language: each
// is its own term under "Terminal/", and a word the language lacks stays as written.
struct TerminalWords {
    static std::string Say(const std::string& english);
};

}  // namespace arena
