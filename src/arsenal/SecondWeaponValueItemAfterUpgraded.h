#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A row of the second-weapon upgrade result: what the upgrades added to a stat.
class SecondWeaponValueItemAfterUpgraded : public engine::Component {
    ENGINE_CLASS(SecondWeaponValueItemAfterUpgraded, engine::Component)

    engine::Ref<ui::Text> txtTitle;
    engine::Ref<ui::Image> imgBgTitle;
    engine::Ref<ui::Text> txtUpgradeValue;

    void Set(const std::string& title, float upgradeValue, engine::Color color);
};
