/*
 * Ties the widgets of a shop row to the item it shows; Set must have found the item before a press
 * can buy it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemDataController.h"

// An in-match item of the shop, bought for gems.
class ItemItem : public engine::Component {
    ENGINE_CLASS(ItemItem, engine::Component)

    static constexpr float kLongHeight = 43;

    std::string itemID;
    // Null until Set finds its id, and again after a Set that does not.
    std::shared_ptr<ItemDataController::ItemData> itemData;
    engine::Ref<ui::Image> itemIcon;
    engine::Ref<ui::Text> txtQuantity;
    engine::Ref<ui::Text> txtName;
    engine::Ref<ui::Text> txtDescription;
    engine::Ref<ui::Text> txtPrice;
    engine::Ref<engine::GameObject> btnBuy;

    void Set(const std::string& itemID);
    void BuyButtonOnClick();
};
