/*
 * Strips markup in one pass from left to right: at a '<' ToPlain asks TagLength how many
 * characters to skip, and 0 means the '<' is ordinary text.
 */
#include "platform/ui/RichText.h"

#include <array>

namespace ui {

namespace {
// The tag at `at` (which holds '<'): its length when it is a known markup tag, else 0.
size_t TagLength(std::string_view s, size_t at) {
    size_t close = s.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = s.substr(at + 1, close - at - 1);
    bool end = !tag.empty() && tag.front() == '/';
    if (end) tag.remove_prefix(1);
    static constexpr std::array<std::string_view, 2> bare = {"b", "i"};
    static constexpr std::array<std::string_view, 3> valued = {"color", "size", "material"};
    for (std::string_view b : bare)
        if (tag == b) return close - at + 1;
    // A valued tag opens only with its '=' ("<size=20>" gives 9) and closes only without one
    // ("</size>" gives 7), so a bare "<size>" stays in the text.
    for (std::string_view v : valued) {
        if (tag == v && end) return close - at + 1;
        if (!end && tag.size() > v.size() && tag.substr(0, v.size()) == v && tag[v.size()] == '=')
            return close - at + 1;
    }
    if (!end && tag.substr(0, 4) == "quad" && (tag.size() == 4 || tag[4] == ' ')) return close - at + 1;
    return 0;
}
}  // namespace

std::string RichText::ToPlain(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (size_t n = TagLength(text, i)) {
                i += n;
                continue;
            }
        }
        // After a '<' that starts no tag only that one character is copied, so in "a < b <i>" the
        // later "<i>" is still found and removed.
        out += text[i++];
    }
    return out;
}

}  // namespace ui
