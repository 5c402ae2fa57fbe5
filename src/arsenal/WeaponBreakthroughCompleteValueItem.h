#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A row of a breakthrough result: a stat's breakthrough bonus before and now.
class WeaponBreakthroughCompleteValueItem : public engine::Component {
    ENGINE_CLASS(WeaponBreakthroughCompleteValueItem, engine::Component)

    engine::Ref<ui::Text> txtTitle;
    engine::Ref<ui::Image> imgBgTitle;
    engine::Ref<ui::Text> txtValueBefore;
    engine::Ref<ui::Text> txtValueNow;

    void Set(const std::string& title, float valueBefore, float valueNow, engine::Color color);
};
