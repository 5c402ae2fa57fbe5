#pragma once

#include <vector>

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The day's quests with their claims, and the point bar with the gift packs of its thresholds.
class DailyQuestDialog : public DialogController {
    ENGINE_CLASS(DailyQuestDialog, DialogController)

    engine::Ref<ui::Text> currentPoint;
    engine::Ref<ui::Image> progressPointBar;
    std::vector<engine::Ref<ui::Text>> giftPoints;
    // Each icon's parent is the gift pack's control, named after the pack ("GiftPack_01", ...).
    std::vector<engine::Ref<ui::Image>> giftPackIcons;
    engine::Ref<engine::GameObject> listDailyQuestRoot;
    engine::TemplatePtr dailyQuestItem;

    void OnAwake() override;
    void OnShowDialog() override { Set(); }
    void Set();
    void SetPointReward();
    void SetQuests();
    void ClaimGiftPackReward(engine::GameObject* giftPack);

    static void Register(engine::Resources& into);
};
