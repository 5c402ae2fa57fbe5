#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MatchDataController.h"

// One map card of the battle dialog's strip.
class ListMapItem : public engine::Component {
    ENGINE_CLASS_METHODS(ListMapItem, engine::Component, ENGINE_METHOD(OnClick))

    engine::Ref<ui::Text> mapName;
    engine::Ref<ui::Image> image;
    engine::Ref<engine::GameObject> tickIcon;
    float selectedScale = 1.15f;
    std::shared_ptr<MatchDataController::MapBaseData> mapData;

    // The map's name from its term, or the table's name when the term is missing; the picture "BG_" + id.
    void Set(std::shared_ptr<MatchDataController::MapBaseData> data);
    void SetSelected(bool isSelected);
    // Selects this map on the open battle dialog.
    void OnClick();
};
