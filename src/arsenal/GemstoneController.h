#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GemstoneDataController.h"

// The gemstone cell of the slots, the bag and the detail card: an empty slot of a type, or a gemstone with
// its level, quantity and upgrade dot, in the look of its type.
class GemstoneController : public engine::Component {
    ENGINE_CLASS_METHODS(GemstoneController, engine::Component, ENGINE_METHOD(OnClick))

    using GemstoneType = GemstoneDataController::GemstoneType;
    using GemstoneData = GemstoneDataController::GemstoneData;
    using ClickAction = std::function<void(GemstoneController*)>;

    class AssignObjects {
    public:
        engine::Ref<engine::GameObject> imageRoot;
        engine::Ref<ui::Image> bg;
        engine::Ref<ui::Image> bgSelected;
        engine::Ref<ui::Image> mainIcon;
        engine::Ref<engine::GameObject> levelRoot;
        engine::Ref<ui::Text> levelGemstoneMain;
        engine::Ref<ui::Text> levelGemstoneExtraAttack;
        engine::Ref<ui::Text> levelGemstoneExtraBase;
        engine::Ref<ui::Text> quantity;
        engine::Ref<engine::GameObject> upgradeableAlert;
        engine::Ref<ui::Text> levelTextUsing;
    };

    AssignObjects assignObjects;
    std::shared_ptr<GemstoneData> gemstoneData;
    GemstoneType gemstoneType = GemstoneType::Main;
    bool enableInteractive = true;
    ClickAction onClick;
    bool isSet = false;

    void SetInfo(GemstoneType gemstoneType, bool enableInteractive, ClickAction onClick);
    void Set(const std::shared_ptr<GemstoneData>& gemstoneData, bool enableInteractive, bool showQuantity,
             bool showAlertIfCanUpgrade, ClickAction onClick);
    void OnClick();
    void Selected();
    void Deselected();
    void RemoveGemstone();
};
