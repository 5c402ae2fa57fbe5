/*
 * Writes the texts that shop rows share and checks prices against the gem balance. The setters
 * return quietly when their text reference is null.
 */
#include "live/ShopRow.h"

#include "core/backend/GameContrants.h"
#include "core/ui/DialogController.h"
#include "live/LiveBuild.h"
#include "platform/ui/RectTransform.h"
#include "progression/CurrencyController.h"

void ShopRow::SetDescription(const engine::Ref<ui::Text>& text, const std::string& term,
                             const std::shared_ptr<std::vector<float>>& parameters, float longHeight) {
    ui::Text* t = text.get();
    if (!t) return;
    std::string value = LiveBuild::Term(term);
    // Without parameters the placeholder stays in the text as it is.
    if (parameters && !parameters->empty())
        value = LiveBuild::Replace(value, "<parameter[0]>", LiveBuild::Decimal(parameters->front()));
    t->set_text(value);
    if (auto* rect = ui::RectTransform::Of(t->gameObject())) {
        engine::Vector2 size = rect->sizeDelta();
        // The length is taken after the replacement: 24 characters give the short height, 25 give
        // `longHeight`.
        size.y = Characters(value) < kShortDescription ? kShortHeight : longHeight;
        rect->set_sizeDelta(size);
    }
}

void ShopRow::SetQuantity(const engine::Ref<ui::Text>& text, int quantity) {
    ui::Text* t = text.get();
    if (!t) return;
    t->set_text(std::to_string(quantity));
    t->set_color(quantity <= 0 ? GameContrants::Colors::Red : GameContrants::Colors::Green);
}

bool ShopRow::CanPay(float price) {
    // A balance equal to the price is enough.
    if (price <= static_cast<float>(CurrencyController::Instance()->Gem())) return true;
    DialogController::Show("NotEnoughCurrencyDialog", std::vector<std::string>{CurrencyController::GEMCODE});
    return false;
}

size_t ShopRow::Characters(const std::string& utf8) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as "é" counts once.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
