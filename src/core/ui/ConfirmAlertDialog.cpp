#include "core/ui/ConfirmAlertDialog.h"

#include <cstdint>

#include "platform/localization/LocalizationManager.h"

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

uint32_t UpperOf(uint32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) return cp - 32;  // Latin-1 letters
    if (cp == 0xFF) return 0x178;
    if (cp >= 0x100 && cp <= 0x17F && cp != 0x130 && cp != 0x131 && cp != 0x138 && cp != 0x149 &&
        cp != 0x17F) {
        // Latin Extended-A pairs: upper even, lower odd, with the run 0x139..0x148 and 0x179..0x17E the other
        // way.
        bool shifted = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        bool lower = shifted ? (cp % 2 == 0) : (cp % 2 == 1);
        if (lower) return cp - 1;
    }
    if (cp == 0x1A1 || cp == 0x1B0) return cp - 1;  // Vietnamese o and u with horn
    if (cp >= 0x1E00 && cp <= 0x1EFF && cp % 2 == 1 && !(cp >= 0x1E96 && cp <= 0x1E9F)) return cp - 1;
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 32;  // Greek
    if (cp >= 0x430 && cp <= 0x44F) return cp - 32;                 // Cyrillic
    if (cp >= 0x450 && cp <= 0x45F) return cp - 80;
    return cp;
}

// Upper case as the phone's text functions give it, for the scripts the game's languages use.
std::string ToUpper(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {  // not UTF-8: kept as it is
            out += s[i++];
            continue;
        }
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        AppendUtf8(out, UpperOf(cp));
        i += len;
    }
    return out;
}

// A button's text is its own term: "Yes" shows in the player's language, a text without a term as it is.
std::string ButtonText(const std::string& text) {
    std::string shown = localization::LocalizationManager::GetTermTranslation(text);
    return shown.empty() ? text : shown;
}

}  // namespace

void ConfirmAlertDialog::Set(const std::string& title, const std::string& content, bool showYesButton,
                             bool showNoButton, std::function<void()> onClickYes,
                             std::function<void()> onClickNo, const std::string& yesButtonText,
                             const std::string& noButtonText) {
    if (ui::Text* t = assignObjects.title.get()) t->set_text(ToUpper(title));
    if (ui::Text* t = assignObjects.content.get()) t->set_text(content);
    if (ui::Text* t = assignObjects.yesButtonText.get()) t->set_text(ButtonText(yesButtonText));
    if (ui::Text* t = assignObjects.noButtonText.get()) t->set_text(ButtonText(noButtonText));
    onClickYesButton = std::move(onClickYes);
    onClickNoButton = std::move(onClickNo);
    if (engine::GameObject* b = assignObjects.yesButton.get()) b->SetActive(showYesButton);
    if (engine::GameObject* b = assignObjects.noButton.get()) b->SetActive(showNoButton);
}

// The callbacks run from copies: one that opens this alert again replaces the stored one while it runs.
void ConfirmAlertDialog::YesButtonOnClick() {
    if (std::function<void()> callback = onClickYesButton) callback();
    Close();
}

void ConfirmAlertDialog::NoButtonOnClick() {
    if (std::function<void()> callback = onClickNoButton) callback();
    Close();
}
