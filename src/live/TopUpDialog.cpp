/*
 * Lists the gem packs with the balances and leads on to the manual top-up page and the free-gem
 * dialog. Register's builder creates the dialog and its extra buttons, and each showing refills
 * the list through SetPacks.
 */
#include "live/TopUpDialog.h"

#include "core/framework/Master.h"
#include "live/ListCurrenyPackItem.h"
#include "live/LiveBuild.h"
#include "live/PackDialogTemplate.h"
#include "platform/engine/World.h"

void TopUpDialog::OnShowDialog() {
    // The description starts hidden at each showing, whatever state it was left in.
    LiveBuild::SetActive(assignObjects.topUpUsingMobileDes, false);
    SetPacks(CurrencyController::GEMCODE);
}

void TopUpDialog::SetPacks(const std::string& code) {
    ListCurrenyPackItem::SetPacks(code, assignObjects.listPackRoot.get(), assignObjects.packItem,
                                  assignObjects.currentGemValue, assignObjects.currentGoldValue);
}

void TopUpDialog::GoToManualTopUpUsingMobile() {
    engine::World::CurrentOrFail().OpenURL(Master::Instance()->gameInfo.linkToManualTopUpUsingMobile);
}

void TopUpDialog::FreeGemButtonOnClick() {
    DialogController::Show("GetFreeGemDialog");
}

void TopUpDialog::Register(engine::Resources& into) {
    // The pack row template is registered here and not by ShopDialog_Old, which also lists its
    // packs through ListCurrenyPackItem.
    into.RegisterTemplate("ListCurrenyPackItem", ListCurrenyPackItem::BuildTemplate);
    into.RegisterTemplate("TopUpDialog", [](engine::World& w) {
        engine::GameObject* main = nullptr;
        engine::GameObject* root = PackDialogTemplate::Build<TopUpDialog>(w, "TopUpDialog", "TOP UP", main);
        auto* d = root->GetComponent<TopUpDialog>();
        // The label's game object is kept rather than its text, since the dialog only switches it
        // on or off.
        d->assignObjects.topUpUsingMobileDes =
            UiBuild::Label(w, "TopUpUsingMobileDes", main, {600, 30}, {0, 180}, "", 20)->gameObject();
        // The last argument must equal a method name listed in ENGINE_CLASS_METHODS.
        UiBuild::MethodButton(w, "ManualTopUpButton", main, {200, 220}, "btn_menu", "By Phone", d,
                              "GoToManualTopUpUsingMobile");
        UiBuild::MethodButton(w, "FreeGemButton", main, {360, 220}, "btn_menu", "Free Gems", d,
                              "FreeGemButtonOnClick");
        return root;
    });
}
