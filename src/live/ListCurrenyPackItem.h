#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CurrencyController.h"

// A currency pack bought with real money through the store; the backend grants it once it has validated
// the receipt, and the row then reads the balances again and shows what was bought.
class ListCurrenyPackItem : public engine::Component {
    ENGINE_CLASS(ListCurrenyPackItem, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Image> icon;
        engine::Ref<ui::Image> currencyIcon;
        engine::Ref<ui::Text> packValue;
        engine::Ref<ui::Text> price;
        engine::Ref<ui::Text> description;
        engine::Ref<engine::GameObject> descriptionRoot;
    };

    CurrencyController::CurrencyPack currencyPack;
    AssignObjects assignObjects;

    void Set(const CurrencyController::CurrencyPack& currencyPack);
    void OnClick();

    // The balances, then one row per pack of `currencyCode` under `root`, in list order (the top-up dialog
    // and the second pack dialog).
    static void SetPacks(const std::string& currencyCode, engine::GameObject* root,
                         const engine::TemplatePtr& row, const engine::Ref<ui::Text>& gems,
                         const engine::Ref<ui::Text>& gold);
    static engine::GameObject* BuildTemplate(engine::World& w);
};
