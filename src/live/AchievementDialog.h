#pragma once

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The achievement rank with its EXP bar and bonuses, and the achievements with their claims.
class AchievementDialog : public DialogController {
    ENGINE_CLASS(AchievementDialog, DialogController)

    engine::Ref<ui::Text> achievementRankName;
    engine::Ref<ui::Text> expAchievementValue;
    engine::Ref<ui::Image> expAchievementProgessBar;
    engine::Ref<ui::Image> currentRankIcon;
    engine::Ref<ui::Image> nextRankIcon;
    engine::Ref<ui::Text> healthBonus;
    engine::Ref<ui::Text> armorBonus;
    engine::Ref<ui::Text> moveSpeedBonus;
    engine::Ref<ui::Text> dodgeBonus;
    engine::Ref<engine::GameObject> listAchievementItemRoot;
    engine::TemplatePtr achievementItemItem;

    void OnShowDialog() override;
    void Set();
    void SetQuests();
    void SetAchievementDetail();

    static void Register(engine::Resources& into);
};
