/*
 * Looks an English phrase up as a term and gives the phrase itself back when the translation comes
 * back empty.
 */
#include "app/arena/TerminalWords.h"

#include "platform/localization/LocalizationManager.h"

namespace arena {

std::string TerminalWords::Say(const std::string& english) {
    std::string said = localization::LocalizationManager::GetTermTranslation("Terminal/" + english);
    return said.empty() ? english : said;
}

}  // namespace arena
