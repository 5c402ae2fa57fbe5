#pragma once

#include <string>

#include "arsenal/FragsIcon.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

// The frags a weapon screen asks for: the frags icon, the frags held (red while short) and those needed.
class FragsRequire : public engine::Component {
    ENGINE_CLASS(FragsRequire, engine::Component)

    engine::Ref<FragsIcon> fragsIcon;
    engine::Ref<ui::Text> txtCurrentValue;
    engine::Ref<ui::Text> txtRequireValue;

    void Set(const std::string& itemID, int currentValue, int requireValue);
};
