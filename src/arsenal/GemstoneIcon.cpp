/*
 * Draws a reward's gemstone in one of two ways: Set shows a known level in the text of its type,
 * and SetGemstoneLevelInRange shows a span in levelNotIdentity. Each turns off the root or text
 * the other uses, so one icon can switch between them.
 */
#include "arsenal/GemstoneIcon.h"

namespace {

void Show(ui::Text* text, bool visible) {
    if (text) text->gameObject()->SetActive(visible);
}

// The second "_"-part of an id.
std::string TypeWord(const std::string& id) {
    // For "Gemstone_Main_Damage" the underscores are at 8 and 13, so 13 - 8 - 1 = 4 characters
    // from 9 give "Main". With one underscore the rest of the id is taken; with none the result is
    // empty.
    const size_t first = id.find('_');
    if (first == std::string::npos) return "";
    const size_t second = id.find('_', first + 1);
    return id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

void GemstoneIcon::Set(const std::string& id, int level) {
    gemstoneID = id;
    if (engine::GameObject* root = assignObjects.levelRoot.get()) root->SetActive(true);
    Show(assignObjects.levelNotIdentity.get(), false);
    Show(assignObjects.levelGemstoneMain.get(), false);
    Show(assignObjects.levelGemstoneExtraAttack.get(), false);
    Show(assignObjects.levelGemstoneExtraBase.get(), false);
    if (ui::Image* icon = assignObjects.gemstoneIcon.get()) icon->set_sprite(ui::Sprite::Load(id));
    // The type comes from the id alone, so no gemstone record is needed.
    const std::string type = TypeWord(id);
    if (type == "Main") {
        assignObjects.levelTextUsing = assignObjects.levelGemstoneMain;
    } else if (type == "ExtraBase") {
        assignObjects.levelTextUsing = assignObjects.levelGemstoneExtraBase;
    } else if (type == "ExtraAttack") {
        assignObjects.levelTextUsing = assignObjects.levelGemstoneExtraAttack;
    }
    if (ui::Text* text = assignObjects.levelTextUsing.get()) {
        Show(text, true);
        text->set_text(std::to_string(level));
    }
}

void GemstoneIcon::SetGemstoneLevelInRange(const std::string& id, int minLevel, int maxLevel) {
    gemstoneID = id;
    if (engine::GameObject* root = assignObjects.levelRoot.get()) root->SetActive(false);
    Show(assignObjects.levelNotIdentity.get(), true);
    if (ui::Image* icon = assignObjects.gemstoneIcon.get()) icon->set_sprite(ui::Sprite::Load(id));
    // Levels 2 and 5 give "Lv 2-5"; equal levels such as 3 and 3 give just "Lv 3".
    if (ui::Text* text = assignObjects.levelNotIdentity.get())
        text->set_text("Lv " + std::to_string(minLevel) +
                       (minLevel < maxLevel ? "-" + std::to_string(maxLevel) : std::string()));
}
