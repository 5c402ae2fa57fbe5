/*
 * Shows currency packs as rows and carries a press through to the result: the store purchase, a
 * new read of the balances, the change signal, the achievement and the completed dialog. SetPacks
 * rebuilds a list from the currency controller's packs and calls Set on each row, which keeps its
 * own copy of the pack for OnClick. BuildTemplate lays out a row and wires its button to OnClick.
 */
#include "live/ListCurrenyPackItem.h"

#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "live/IAPController.h"
#include "live/LiveBuild.h"
#include "platform/engine/World.h"
#include "progression/AchievementDataController.h"

void ListCurrenyPackItem::Set(const CurrencyController::CurrencyPack& pack) {
    currencyPack = pack;
    LiveBuild::SetText(assignObjects.packValue, std::to_string(pack.Value));
    LiveBuild::SetText(assignObjects.price, "$" + LiveBuild::Decimal(pack.Price));
    LiveBuild::SetSprite(assignObjects.icon, pack.ID);
    // Switched both ways, so a row set again with a pack that has no description hides the earlier
    // text.
    LiveBuild::SetActive(assignObjects.descriptionRoot, !pack.Description.empty());
    if (!pack.Description.empty()) LiveBuild::SetText(assignObjects.description, pack.Description);
    LiveBuild::SetSprite(assignObjects.currencyIcon,
                         pack.CurrencyCode == CurrencyController::GEMCODE ? "gem_icon" : "gold_icon");
}

void ListCurrenyPackItem::OnClick() {
    // A copy that the callbacks capture by value: they do not touch the row, so they still report
    // the pack that was paid for if the row is gone or shows another pack by then.
    const CurrencyController::CurrencyPack pack = currencyPack;
    IAPController::Instance()->PurchaseProduct(
        pack.SKU,
        [pack] {
            // Opened only once the purchase is complete; it covers the reading of the balances,
            // and both callbacks below have to close it.
            DialogController::ShowLoadingAlertDialog(LiveBuild::Term("Processing"), false);
            CurrencyController::Instance()->GetAndSetData(
                [pack] {
                    // Raised after the read has succeeded, so listeners do not refresh from the
                    // old balances.
                    CurrencyController::currencyChanged->Raise();
                    using ID = AchievementDataController::AchievementID;
                    const bool gems = pack.CurrencyCode == CurrencyController::GEMCODE;
                    // Progress grows by one for a purchase, whatever amount the pack holds.
                    AchievementDataController::Instance()->IncreaseProgressAchievement(
                        AchievementDataController::IDName(gems ? ID::Achievement_EarnGem
                                                               : ID::Achievement_EarnGold),
                        1);
                    // The loading alert by name: a VIP congratulation opened by the validation may be the
                    // last dialog shown.
                    DialogController::CloseLoadingAlertDialog();
                    // The icon's name goes first and the amount second.
                    DialogController::Show("PurchaseCompletedDialog",
                                           std::vector<std::string>{gems ? "gem_icon" : "gold_icon",
                                                                    std::to_string(pack.Value)});
                },
                [] {
                    // The grant stands at the backend; only the shown balance is behind.
                    engine::Debug::LogWarning(
                        "ListCurrenyPackItem: the balances could not be read again after a purchase; they "
                        "are "
                        "read at the next login");
                    DialogController::CloseLoadingAlertDialog();
                });
        },
        nullptr);
}

void ListCurrenyPackItem::SetPacks(const std::string& code, engine::GameObject* root,
                                   const engine::TemplatePtr& row, const engine::Ref<ui::Text>& gems,
                                   const engine::Ref<ui::Text>& gold) {
    // The balances are written before the root is checked, so they appear even where there is no
    // list.
    CurrencyController* currency = CurrencyController::Instance();
    LiveBuild::SetText(gems, std::to_string(currency->Gem()));
    LiveBuild::SetText(gold, std::to_string(currency->Gold()));
    if (!root) return;
    // The old rows go first, so a second call replaces the list instead of adding to it.
    Extension::ClearAllChilds(root);
    for (const auto& pack : currency->currencyPacks.listCurrencyPack) {
        if (pack.CurrencyCode != code) continue;
        engine::GameObject* go = Extension::AddChild(root, row);
        if (auto* item = go ? go->GetComponent<ListCurrenyPackItem>() : nullptr) item->Set(pack);
    }
}

engine::GameObject* ListCurrenyPackItem::BuildTemplate(engine::World& w) {
    engine::GameObject* go = UiBuild::Node(w, "ListCurrenyPackItem", nullptr, {240, 260});
    auto* row = go->AddComponent<ListCurrenyPackItem>();
    auto& a = row->assignObjects;
    a.icon = UiBuild::Picture(UiBuild::Node(w, "Icon", go, {120, 120}, {0, 50}), w, "");
    a.currencyIcon = UiBuild::Picture(UiBuild::Node(w, "CurrencyIcon", go, {30, 30}, {-60, -30}), w, "");
    a.packValue = UiBuild::Label(w, "PackValue", go, {140, 30}, {20, -30}, "", 26);
    a.descriptionRoot = UiBuild::Node(w, "DescriptionRoot", go, {220, 30}, {0, 115});
    a.description = UiBuild::Label(w, "Description", a.descriptionRoot.get(), {220, 30}, {}, "", 20);
    // The button hands its label back through this pointer; Set later writes the price there.
    ui::Text* price = nullptr;
    LiveBuild::Button(w, "BuyPackButton", go, {0, -95}, {160, 50}, "", row, &ListCurrenyPackItem::OnClick,
                      &price);
    a.price = price;
    return go;
}
