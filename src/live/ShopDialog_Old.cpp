/*
 * Shows the packs of one currency at a time and switches between gems and gold with two buttons.
 * The opening parameter or a button picks the currency code, and SetPacks passes it with the
 * dialog's list root, row template and balance texts to ListCurrenyPackItem.
 */
#include "live/ShopDialog_Old.h"

#include "live/ListCurrenyPackItem.h"
#include "live/PackDialogTemplate.h"

void ShopDialog_Old::OnStart() {
    // A missing or empty parameter list means gems; otherwise the first parameter is used as the
    // currency code.
    SetPacks(parameters && !parameters->empty() ? parameters->front() : CurrencyController::GEMCODE);
}

void ShopDialog_Old::SetPacks(const std::string& code) {
    ListCurrenyPackItem::SetPacks(code, assignObjects.listPackRoot.get(), assignObjects.packItem,
                                  assignObjects.currentGemValue, assignObjects.currentGoldValue);
}

void ShopDialog_Old::GemButtonOnClick() {
    SetPacks(CurrencyController::GEMCODE);
}

void ShopDialog_Old::GoldButtonOnClick() {
    SetPacks(CurrencyController::GOLDCODE);
}

void ShopDialog_Old::Register(engine::Resources& into) {
    into.RegisterTemplate("ShopDialog_Old", [](engine::World& w) {
        engine::GameObject* main = nullptr;
        // Build also sets `main`, the parent that the two buttons below need.
        engine::GameObject* root =
            PackDialogTemplate::Build<ShopDialog_Old>(w, "ShopDialog_Old", "CURRENCY", main);
        auto* d = root->GetComponent<ShopDialog_Old>();
        UiBuild::MethodButton(w, "GemButton", main, {200, 220}, "btn_menu", "Gems", d, "GemButtonOnClick");
        UiBuild::MethodButton(w, "GoldButton", main, {360, 220}, "btn_menu", "Gold", d, "GoldButtonOnClick");
        return root;
    });
}
