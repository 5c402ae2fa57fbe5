#pragma once

#include <memory>
#include <string>

#include "core/ui/ButtonController.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemDataController.h"

// A buff item of the shop: bought for gems, switched on for the next battles and off again.
class BuffItemItem : public engine::Component {
    ENGINE_CLASS(BuffItemItem, engine::Component)

    // Description heights: short below 25 characters.
    static constexpr float kLongHeight = 39;

    std::string itemID;
    std::shared_ptr<ItemDataController::BuffItemData> itemData;
    engine::Ref<ui::Image> itemIcon;
    engine::Ref<ui::Text> txtValue;
    engine::Ref<ui::Text> txtQuantity;
    engine::Ref<ui::Text> txtName;
    engine::Ref<ui::Text> txtDescription;
    engine::Ref<ui::Text> txtPrice;
    engine::Ref<engine::GameObject> btnUse;
    engine::Ref<engine::GameObject> btnUsing;
    engine::Ref<engine::GameObject> btnBuy;

    void Set(const std::string& itemID);
    void SetButtons();
    void BuyButtonOnClick();
    void UseButtonOnClick();
    void UnUseButtonOnClick();
};
