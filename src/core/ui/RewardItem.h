#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RewardDataController.h"

// The cell that shows one reward: the icon of the reward's kind and its quantity. The template holds the
// icon variants as the children of "RewardIcon", named after the variant.
class RewardItem : public engine::Component {
    ENGINE_CLASS(RewardItem, engine::Component)

    RewardDataController::RewardData rewardData;
    engine::Ref<ui::Image> bg;
    engine::Ref<ui::Text> txtQuantity;

    virtual void Set(const RewardDataController::RewardData& rewardData, bool isShowBG = true,
                     bool isShowQuantity = true);

    // The icon variant of a reward id; "" when it is of no known kind.
    static std::string IconVariant(const std::string& rewardID);
};
