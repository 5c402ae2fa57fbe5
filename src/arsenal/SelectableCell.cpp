/*
 * Draws a list cell and its selected look. FindImages fills the three image references that
 * ShowItem and SetSelected draw on; an image that was not found is skipped.
 */
#include "arsenal/SelectableCell.h"

#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"

void SelectableCell::ShowItem(const std::string& id, bool isUnlocked) {
    gameObject()->set_name(id);
    if (ui::Image* icon = imgIcon.get()) icon->set_sprite(ui::Sprite::Load(id + "_Icon"));
    if (ui::Image* lock = lockIcon.get()) lock->gameObject()->SetActive(!isUnlocked);
}

void SelectableCell::SetSelected(bool isSelected) {
    const engine::Color c = isSelected ? selectedColor : normalColor;
    // Sets an absolute scale, so repeated calls do not add up: 1.2 by default when selected, 1
    // otherwise. It goes to the background's transform; the icon itself is only recoloured.
    const float s = isSelected ? selectedScale : 1.0f;
    if (ui::Image* icon = imgIcon.get()) icon->set_color(c);
    if (ui::Image* bg = imgBG.get()) {
        bg->set_color(c);
        bg->transform()->set_localScale({s, s, s});
    }
}

void SelectableCell::FindImages() {
    auto image = [this](const char* name) -> ui::Image* {
        engine::GameObject* go = Extension::GetChildByName(gameObject(), name, true);
        return go ? go->GetComponent<ui::Image>() : nullptr;
    };
    imgIcon = image("Icon");
    imgBG = image("Main");
    lockIcon = image("LockIcon");
}
