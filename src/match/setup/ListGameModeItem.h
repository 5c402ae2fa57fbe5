#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/MatchDataController.h"

// One game mode row of the battle dialog.
class ListGameModeItem : public engine::Component {
    ENGINE_CLASS_METHODS(ListGameModeItem, engine::Component, ENGINE_METHOD(OnClick))

    engine::Ref<engine::GameObject> activeIcon;
    engine::Ref<engine::GameObject> inActiveIcon;
    engine::Ref<ui::Text> gameModeName;
    std::shared_ptr<MatchDataController::GameModeBaseData> gameModeData;

    void Set(std::shared_ptr<MatchDataController::GameModeBaseData> data);
    void SetSelected(bool isSelected);
    // Selects this mode on the open battle dialog.
    void OnClick();
};
