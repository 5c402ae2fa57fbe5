#include "app/arena/ComingSoon.h"

#include <algorithm>
#include <string_view>

namespace arena {

namespace {
// How the dialog framework logs a dialog it has no template for: "Can not find dialog <NAME>!".
constexpr std::string_view kMissingDialog = "Can not find dialog <";
// A few at once are enough to read; older ones give way.
constexpr size_t kMostNotices = 3;
}  // namespace

void ComingSoon::Heard(const std::string& logLine, float now) {
    const size_t at = logLine.find(kMissingDialog);
    if (at == std::string::npos) return;
    const size_t from = at + kMissingDialog.size();
    const size_t end = logLine.find('>', from);
    const std::string text =
        std::string(kText) + ": " + logLine.substr(from, end == std::string::npos ? end : end - from);
    std::erase_if(notices_, [&](const Notice& n) { return n.until <= now || n.text == text; });
    notices_.push_back({text, now + kShowSeconds});
    if (notices_.size() > kMostNotices) notices_.erase(notices_.begin());
}

std::vector<std::string> ComingSoon::Shown(float now) const {
    std::vector<std::string> shown;
    for (const Notice& n : notices_)
        if (n.until > now) shown.push_back(n.text);
    return shown;
}

}  // namespace arena
