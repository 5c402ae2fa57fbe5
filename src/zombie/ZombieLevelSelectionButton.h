/*
 * Declares a level button that holds its widgets and a shared level record, which Set must supply
 * before a click can open anything.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "zombie/ZombieMatchDataController.h"

// One level's button in the list of the zombie selection dialog.
class ZombieLevelSelectionButton : public engine::Component {
    ENGINE_CLASS_METHODS(ZombieLevelSelectionButton, engine::Component, ENGINE_METHOD(OnClick))

public:
    // Each reference may be empty; the methods check it and skip that part of the look.
    struct AssignObjects {
        engine::Ref<ui::Text> levelName;
        engine::Ref<ui::Image> bg;
        engine::Ref<engine::GameObject> borderSelected;
    };

    AssignObjects assignObjects;
    // Null until Set; without it OnClick stops before touching the dialog.
    std::shared_ptr<ZombieMatchDataController::BaseData::LevelData> levelData;

    void Set(std::shared_ptr<ZombieMatchDataController::BaseData::LevelData> levelData);
    void Select();
    void Deselect();
    void OnClick();
};
