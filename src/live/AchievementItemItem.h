/*
 * Binds one achievement id to its data record and to the widgets that display it. The row keeps
 * id, record and completion flag side by side, so a claim can work from what was last set.
 */
#pragma once

#include <memory>
#include <string>

#include "core/ui/ButtonController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/AchievementDataController.h"

// One achievement: its step's progress and rewards, claimable once the step's requirement is reached.
class AchievementItemItem : public engine::Component {
    ENGINE_CLASS(AchievementItemItem, engine::Component)

    std::string achievementItemID;
    // Shared ownership: the record stays alive for as long as the row holds it.
    std::shared_ptr<AchievementDataController::AchievementItemData> data;
    bool isCompleted = false;
    engine::Ref<ui::Image> bg;
    engine::Ref<ui::Text> point;
    engine::Ref<ui::Text> name;
    engine::Ref<ui::Text> description;
    engine::Ref<ui::Text> progressValue;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> progressBar;
    engine::Ref<engine::GameObject> listRewardRoot;
    // A template to make reward cells from, unlike the Ref fields, which point at objects.
    engine::TemplatePtr rewardItem;
    engine::Ref<ButtonController> button;
    engine::Ref<engine::GameObject> completeAlert;

    void Set(const std::string& achievementItemID);
    void ClaimQuestReward();
};
