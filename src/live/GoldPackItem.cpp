/*
 * Draws a gold pack's row and trades gems for gold in two chained CurrencyController calls. Set
 * keeps its own copy of the pack, from which OnBuyClick takes the price and the amount.
 */
#include "live/GoldPackItem.h"

#include "core/framework/AudioController.h"
#include "live/LiveBuild.h"
#include "live/ShopRow.h"

void GoldPackItem::Set(const CurrencyController::CurrencyPack& pack) {
    goldPack = pack;
    LiveBuild::SetSprite(assignObjects.goldPackIcon, pack.ID);
    LiveBuild::SetText(assignObjects.packName, pack.DisplayName);
    LiveBuild::SetText(assignObjects.goldValue, std::to_string(pack.Value));
    LiveBuild::SetText(assignObjects.price, LiveBuild::Decimal(pack.Price));
}

void GoldPackItem::OnBuyClick() {
    if (!ShopRow::CanPay(goldPack.Price)) return;
    AudioController::Instance()->PlaySound("snd_buy");
    CurrencyController* currency = CurrencyController::Instance();
    // Copied for the callback, which then needs neither this row nor the pack it shows by that
    // time.
    const int value = goldPack.Value;
    currency->SetGem(
        currency->Gem() - static_cast<int>(goldPack.Price),
        [value] {
            // The balance is read when the callback runs, not at the click, so gold gained in
            // between is kept.
            CurrencyController* c = CurrencyController::Instance();
            c->SetGold(c->Gold() + value, nullptr, nullptr);
        },
        nullptr);
}
