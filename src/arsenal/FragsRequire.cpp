/*
 * Fills the icon and the two numbers of a frags requirement; holding 9 of 10 shows red, while 10
 * of 10 already counts as enough and shows green.
 */
#include "arsenal/FragsRequire.h"

#include "core/backend/GameContrants.h"

void FragsRequire::Set(const std::string& itemID, int currentValue, int requireValue) {
    if (FragsIcon* icon = fragsIcon.get()) icon->Set(itemID, false, 1, 1.0f);
    if (ui::Text* t = txtCurrentValue.get()) {
        t->set_text(std::to_string(currentValue));
        t->set_color(currentValue < requireValue ? GameContrants::Colors::Red : GameContrants::Colors::Green);
    }
    if (ui::Text* t = txtRequireValue.get()) t->set_text(std::to_string(requireValue));
}
