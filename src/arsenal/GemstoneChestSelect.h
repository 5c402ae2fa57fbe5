#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GemstoneDataController.h"

// One gemstone chest card: the chest, its level range, its price and its free open with its countdown.
class GemstoneChestSelect : public engine::Component {
    ENGINE_CLASS_METHODS(GemstoneChestSelect, engine::Component, ENGINE_METHOD(OpenChestByCurrency),
                         ENGINE_METHOD(OpenChestFree))

    using GemstoneChestData = GemstoneDataController::GemstoneChestData;

    // A free open is starting: the free-chest reminders are due for a refresh.
    static engine::WorldLocal<engine::Signal<>> freeOpened;

    struct AssignObjects {
        engine::Ref<ui::Image> chestIcon;
        engine::Ref<ui::Text> name;
        engine::Ref<ui::Text> description;
        engine::Ref<ui::Text> price;
        engine::Ref<ui::Image> priceCurrencyIcon;
        engine::Ref<ui::Text> timeToFree;
        engine::Ref<engine::GameObject> openButton;
        engine::Ref<engine::GameObject> openFreeButton;
    };
    AssignObjects assignObjects;
    std::shared_ptr<GemstoneChestData> gemstoneChestData;

    void Set(const std::shared_ptr<GemstoneChestData>& gemstoneChestData);
    void OpenChestByCurrency();
    void OpenChestFree();
    void OpenChest(bool isOpenFree);

protected:
    void Update() override;
};
