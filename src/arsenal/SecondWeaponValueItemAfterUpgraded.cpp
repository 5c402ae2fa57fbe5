/*
 * Fills one row of the upgrade result, passing over a widget that is not bound.
 */
#include "arsenal/SecondWeaponValueItemAfterUpgraded.h"

#include <cstdio>

#include "arsenal/ArsenalParts.h"

void SecondWeaponValueItemAfterUpgraded::Set(const std::string& title, float upgradeValue,
                                             engine::Color color) {
    if (ui::Text* t = txtTitle.get()) t->set_text(ArsenalParts::Term(title));
    char text[32];
    // Two decimals are kept even for round gains: 1.5 is shown as "+1.50".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(upgradeValue));
    if (ui::Text* t = txtUpgradeValue.get()) t->set_text("+" + std::string(text));
    if (ui::Image* i = imgBgTitle.get()) i->set_color(color);
}
