#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CurrencyController.h"

// A gold pack of the shop, paid with gems.
class GoldPackItem : public engine::Component {
    ENGINE_CLASS(GoldPackItem, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Image> goldPackIcon;
        engine::Ref<ui::Text> packName;
        engine::Ref<ui::Text> goldValue;
        engine::Ref<ui::Text> price;
    };

    CurrencyController::CurrencyPack goldPack;
    AssignObjects assignObjects;

    void Set(const CurrencyController::CurrencyPack& goldPack);
    // The gems are charged first; the gold follows once the backend has taken them, so a refused charge
    // grants nothing.
    void OnBuyClick();
};
