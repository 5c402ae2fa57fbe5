#include "live/AchievementItemItem.h"

#include "core/framework/Extension.h"
#include "core/ui/RewardItem.h"
#include "live/AchievementDialog.h"
#include "live/DailyQuestItem.h"
#include "live/LiveBuild.h"
#include "platform/engine/World.h"

namespace {
constexpr float kRewardScale = 0.8f;
constexpr engine::Color kDimmed{1, 1, 1, 0.6f};
}  // namespace

void AchievementItemItem::Set(const std::string& id) {
    isCompleted = false;
    if (!id.empty()) achievementItemID = id;
    auto* achievements = AchievementDataController::Instance();
    data = achievements->GetAchievementItemData(achievementItemID);
    if (!data) {
        engine::Debug::LogWarning("AchievementItemItem: no achievement \"" + achievementItemID + "\"");
        return;
    }
    LiveBuild::SetText(point, "+" + std::to_string(data->Point));
    LiveBuild::SetSprite(icon, DailyQuestItem::IconOf(achievementItemID));
    LiveBuild::SetText(name,
                       Extension::ToUpper(LiveBuild::Term("Achievement/" + achievementItemID + "_Name")));
    LiveBuild::SetText(description, LiveBuild::Term("Achievement/" + achievementItemID + "_Des"));
    LiveBuild::SetFill(progressBar, data->RequirementValue > 0
                                        ? static_cast<float>(data->ProgressValue) /
                                              static_cast<float>(data->RequirementValue)
                                        : 1.0f);
    LiveBuild::SetText(
        progressValue,
        std::to_string(data->ProgressValue) + "/" +
            std::to_string(achievements->GetRequirementValueAchievementItem(achievementItemID)));
    if (engine::GameObject* root = listRewardRoot.get()) {
        Extension::ClearAllChilds(root);
        for (const auto& reward : data->ListReward) {
            engine::GameObject* cell = Extension::AddChild(root, rewardItem, kRewardScale);
            if (auto* item = cell ? cell->GetComponent<RewardItem>() : nullptr) item->Set(reward, true, true);
        }
    }
    const bool reached = data->ProgressValue >= data->RequirementValue;
    LiveBuild::SetActive(completeAlert, reached);
    if (ButtonController* b = button.get()) b->Enable(reached);
    if (ui::Image* image = bg.get()) image->set_color(reached ? engine::Color::white() : kDimmed);
    isCompleted = reached;
}

void AchievementItemItem::ClaimQuestReward() {
    if (!data) return;
    const auto claimed = data;
    auto* achievements = AchievementDataController::Instance();
    if (auto* entry = achievements->GetAchievementItemDataOnServer(claimed->ID)) entry->Step += 1;
    achievements->GotEXP(claimed->Point);
    achievements->SetReward(false);
    achievements->SetData();
    RewardDataController::Instance()->GotRewards(claimed->ListReward, true);
    Set("");
    if (auto* dialog = engine::World::CurrentOrFail().FindObjectOfType<AchievementDialog>())
        dialog->SetAchievementDetail();
}
