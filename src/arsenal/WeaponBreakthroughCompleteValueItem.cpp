/*
 * Fills one row of a breakthrough result; widgets that are not bound are skipped.
 */
#include "arsenal/WeaponBreakthroughCompleteValueItem.h"

#include "arsenal/ArsenalParts.h"

void WeaponBreakthroughCompleteValueItem::Set(const std::string& title, float valueBefore, float valueNow,
                                              engine::Color color) {
    if (ui::Text* t = txtTitle.get()) t->set_text(ArsenalParts::Term(title));
    // Nothing is multiplied by 100 here, so the caller passes percent values, not fractions.
    if (ui::Text* t = txtValueBefore.get()) t->set_text("+" + ArsenalParts::General(valueBefore) + "%");
    if (ui::Text* t = txtValueNow.get()) t->set_text("+" + ArsenalParts::General(valueNow) + "%");
    if (ui::Image* i = imgBgTitle.get()) i->set_color(color);
}
