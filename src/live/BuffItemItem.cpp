/*
 * Fills one shop row from a buff item's record and handles its buy, use and un-use clicks. Set
 * stores the id, looks the record up and writes the widgets, then leaves the button state to
 * SetButtons. Each click handler does nothing without a record; otherwise it passes the change to
 * ItemDataController and runs Set again with the stored id, so the row shows the record as it
 * stands afterwards.
 */
#include "live/BuffItemItem.h"

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "live/LiveBuild.h"
#include "live/ShopRow.h"

void BuffItemItem::Set(const std::string& id) {
    itemID = id;
    // On a failed lookup itemData is null, which turns SetButtons and the click handlers into
    // no-ops; the widgets keep their earlier content.
    itemData = ItemDataController::Instance()->GetBuffItemDataByID(id, false);
    if (!itemData) {
        engine::Debug::LogWarning("BuffItemItem: no buff item \"" + id + "\" in the design table");
        return;
    }
    const auto& parameters = itemData->Parameters;
    // A missing or empty parameter list shows as "+0%" instead of reading past the end.
    const float first = parameters && !parameters->empty() ? parameters->front() : 0;
    LiveBuild::SetSprite(itemIcon, id + "_Icon");
    LiveBuild::SetText(txtValue, "+" + LiveBuild::Decimal(first) + "%");
    LiveBuild::SetText(txtName, LiveBuild::Term("BuffItems/" + id + "_Name"));
    ShopRow::SetQuantity(txtQuantity, itemData->Quantity);
    ShopRow::SetDescription(txtDescription, "BuffItems/" + id + "_Des", parameters, kLongHeight);
    LiveBuild::SetText(txtPrice, LiveBuild::Decimal(itemData->Price));
    SetButtons();
}

void BuffItemItem::SetButtons() {
    if (!itemData) return;
    const bool held = itemData->Quantity > 0;
    LiveBuild::SetActive(btnUsing, held && itemData->IsUsing);
    // Exact opposite of the line above, so one of the two buttons shows at a time. With Quantity 0
    // and IsUsing true, btnUse shows, but disabled and grey.
    LiveBuild::SetActive(btnUse, !(held && itemData->IsUsing));
    engine::GameObject* use = btnUse.get();
    if (!use) return;
    if (auto* button = use->GetComponent<ButtonController>()) button->Enable(held);
    if (engine::GameObject* bg = Extension::GetChildByName(use, "BG"))
        if (auto* image = bg->GetComponent<ui::Image>())
            image->set_color(held ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1});
}

void BuffItemItem::BuyButtonOnClick() {
    if (!itemData || !ShopRow::CanPay(itemData->Price)) return;
    AudioController::Instance()->PlaySound("snd_buy");
    ItemDataController::Instance()->BuyBuffItem(itemData->ID, nullptr, nullptr);
    // Passes the row's own itemID by reference; the assignment at the top of Set is then a
    // harmless self-assignment.
    Set(itemID);
}

void BuffItemItem::UseButtonOnClick() {
    if (!itemData) return;
    AudioController::Instance()->PlaySound("snd_equiped", 1.5f);
    ItemDataController::Instance()->UseItem(itemData->ID, nullptr, nullptr);
    Set(itemID);
}

void BuffItemItem::UnUseButtonOnClick() {
    if (!itemData) return;
    ItemDataController::Instance()->UnUseItem(itemData->ID, nullptr, nullptr);
    Set(itemID);
}
