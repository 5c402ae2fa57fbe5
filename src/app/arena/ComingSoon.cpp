#include "app/arena/ComingSoon.h"

#include <algorithm>
#include <string_view>

#include "app/arena/TerminalWords.h"
#include "platform/engine/World.h"

namespace arena {

namespace {
// How the dialog framework logs a dialog it has no template for: "Can not find dialog <NAME>!".
constexpr std::string_view kMissingDialog = "Can not find dialog <";
// A few at once are enough to read; older ones give way.
constexpr size_t kMostNotices = 3;
constexpr std::string_view kOpenedUrl = engine::World::kOpenedUrlLog;
}  // namespace

void ComingSoon::Heard(const std::string& logLine, float now) {
    if (logLine.starts_with(kOpenedUrl)) {
        Show(TerminalWords::Say("Open in your browser") + ": " + logLine.substr(kOpenedUrl.size()),
             now + kUrlShowSeconds, now);
        return;
    }
    const size_t at = logLine.find(kMissingDialog);
    if (at == std::string::npos) return;
    const size_t from = at + kMissingDialog.size();
    const size_t end = logLine.find('>', from);
    Show(std::string(kText) + ": " + logLine.substr(from, end == std::string::npos ? end : end - from),
         now + kShowSeconds, now);
}

void ComingSoon::Show(const std::string& text, float until, float now) {
    std::erase_if(notices_, [&](const Notice& n) { return n.until <= now || n.text == text; });
    notices_.push_back({text, until});
    if (notices_.size() > kMostNotices) notices_.erase(notices_.begin());
}

std::vector<std::string> ComingSoon::Shown(float now) const {
    std::vector<std::string> shown;
    for (const Notice& n : notices_)
        if (n.until > now) shown.push_back(n.text);
    return shown;
}

}  // namespace arena
