/*
 * Holds a stat row's widgets, its colours and the stat type, which Set stores for
 * UpgradeButtonOnClick to use.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ui/ButtonController.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

// One stat row of the character screen, with the button that spends a point on it.
class CharacterValueItem : public engine::Component {
    ENGINE_CLASS_METHODS(CharacterValueItem, engine::Component, ENGINE_METHOD(UpgradeButtonOnClick))

    using UpgradeableTypes = CharacterDataController::UpgradeableTypes;

    // How long UpgradeButtonOnClick waits before it checks whether to show the back-to-home
    // tutorial.
    static constexpr float kBackHomeTutorialDelay = 0.6f;

    // The colorTitle given to Set is an index into this list, so reordering the list recolours the
    // rows.
    std::vector<engine::Color> colorsTitle{
        {1, 0.27f, 0.27f, 1}, {0.21f, 0.74f, 0.37f, 1}, {0.13f, 0.83f, 0.89f, 1}, {1, 0.67f, 0.24f, 1}};
    UpgradeableTypes type = UpgradeableTypes::Health;
    engine::Ref<ui::Text> txtTitle;
    engine::Ref<ui::Image> imgBgTitle;
    engine::Ref<ui::Text> txtValue;
    engine::Ref<ButtonController> upgradeButton;

    void Set(const std::string& title, float baseValue, UpgradeableTypes type, int colorTitle);
    void UpgradeButtonOnClick();
};
