#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The gemstone of a reward: its picture and its level in the look of its type, or a level range while the
// level is not decided yet.
class GemstoneIcon : public engine::Component {
    ENGINE_CLASS(GemstoneIcon, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Image> gemstoneIcon;
        engine::Ref<engine::GameObject> levelRoot;
        engine::Ref<ui::Text> levelGemstoneMain;
        engine::Ref<ui::Text> levelGemstoneExtraAttack;
        engine::Ref<ui::Text> levelGemstoneExtraBase;
        engine::Ref<ui::Text> levelNotIdentity;
        engine::Ref<ui::Text> levelTextUsing;
    };

    AssignObjects assignObjects;
    std::string gemstoneID;

    // `gemstoneID` is a base id such as "Gemstone_Main_Damage".
    void Set(const std::string& gemstoneID, int level);
    void SetGemstoneLevelInRange(const std::string& gemstoneID, int minLevel, int maxLevel);
};
