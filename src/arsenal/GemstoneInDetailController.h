#pragma once

#include <functional>
#include <memory>
#include <string>

#include "arsenal/GemstoneController.h"

// The gemstone detail card: a cell with the gemstone's name, level and description, laid out across or
// down.
class GemstoneInDetailController : public engine::Component {
    ENGINE_CLASS_METHODS(GemstoneInDetailController, engine::Component, ENGINE_METHOD(OnClick))

    using GemstoneData = GemstoneDataController::GemstoneData;
    using ClickAction = std::function<void(GemstoneInDetailController*)>;

    static constexpr float kBackHomeTutorialDelay = 0.6f;

    class AssignObjects {
    public:
        struct Layout {
            engine::Ref<engine::GameObject> root;
            engine::Ref<GemstoneController> gemstoneController;
            engine::Ref<ui::Text> name;
            engine::Ref<ui::Text> level;  // the vertical layout only
            engine::Ref<ui::Text> description;
        };
        Layout horizontal;
        Layout vertical;
    };

    AssignObjects assignObjects;
    std::shared_ptr<GemstoneData> gemstoneData;
    bool enableInteractive = true;
    ClickAction onClick;

    void Set(const std::shared_ptr<GemstoneData>& gemstoneData, bool isHorizontal, ClickAction onClick);
    // The owned gemstone with that id.
    void Set(const std::string& gemstoneID, bool isHorizontal, ClickAction onClick);
    void OnClick();

    // The description with its value in green and its stat words localised.
    static std::string Description(const GemstoneData& gemstone);
};
