/*
 * Fills a shop row from the item design table and sells that item on a press. Set stores the id
 * and data that BuyButtonOnClick works from, so a press does nothing while the id is unknown.
 */
#include "live/ItemItem.h"

#include "core/framework/AudioController.h"
#include "live/LiveBuild.h"
#include "live/ShopRow.h"

void ItemItem::Set(const std::string& id) {
    itemID = id;
    itemData = ItemDataController::Instance()->GetItemDataByID(id, false);
    if (!itemData) {
        engine::Debug::LogWarning("ItemItem: no item \"" + id + "\" in the design table");
        return;
    }
    LiveBuild::SetSprite(itemIcon, id + "_Icon");
    LiveBuild::SetText(txtName, LiveBuild::Term("Items/" + id + "_Name"));
    ShopRow::SetQuantity(txtQuantity, itemData->Quantity);
    ShopRow::SetDescription(txtDescription, "Items/" + id + "_Des", itemData->Parameters, kLongHeight);
    LiveBuild::SetText(txtPrice, LiveBuild::Decimal(itemData->Price));
}

void ItemItem::BuyButtonOnClick() {
    if (!itemData || !ShopRow::CanPay(itemData->Price)) return;
    AudioController::Instance()->PlaySound("snd_buy");
    ItemDataController::Instance()->BuyItem(itemData->ID, nullptr, nullptr);
    // Filled again from the stored id, so the quantity shown is looked up anew after the purchase
    // call.
    Set(itemID);
}
