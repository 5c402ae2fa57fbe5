/*
 * Draws one daily quest, pays out its reward and leads the player to where it can be fulfilled.
 * Set looks the quest up by id and shows one of three controls, depending on progress and claim
 * state. ClaimQuestReward updates the saved data, has the controller rebuild its records, then
 * redraws the row and the dialog's point bar. GoButton closes the dialog and opens the place that
 * DestinationOf derives from the quest id.
 */
#include "live/DailyQuestItem.h"

#include <array>

#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "core/ui/RewardItem.h"
#include "live/DailyQuestDialog.h"
#include "live/LiveBuild.h"
#include "live/MiniGamePanel.h"
#include "live/OpenTreasureChestPanel.h"
#include "platform/engine/World.h"
#include "progression/AchievementDataController.h"

// Raised by GoButton for quests that are fulfilled in a match; whoever listens opens the settings.
engine::WorldLocal<engine::Signal<>> DailyQuestItem::matchSettingsAsked;

namespace {
constexpr float kRewardScale = 0.8f;
}

// Swaps everything before the first underscore for "Quest": "DailyQuest_KillEnemy" becomes
// "Quest_KillEnemy_Icon". An id without an underscore gives "Quest_Icon".
std::string DailyQuestItem::IconOf(const std::string& id) {
    const size_t cut = id.find('_');
    return "Quest" + (cut == std::string::npos ? std::string() : id.substr(cut)) + "_Icon";
}

// Most kinds are recognised by a part of the lower-cased id, so new parts must be written in lower
// case. zombieLevel is written only when ZombieLevel is returned.
DailyQuestItem::Destination DailyQuestItem::DestinationOf(const std::string& id, std::string& zombieLevel) {
    const std::string lower = Extension::ToLower(id);
    const auto has = [&](const char* part) { return lower.find(part) != std::string::npos; };
    for (const char* part : {"killenemy", "completematch", "victoryinmatch", "usingitem_bomb",
                             "usingitem_health", "usingitem_magnet", "usingitem_shield", "usingitem_rocket"})
        if (has(part)) return Destination::MatchSettings;
    if (has("opentreasurechest")) return Destination::TreasureChest;
    if (has("playminigame")) return Destination::MiniGame;
    // Unlike the parts above, these ids are compared whole and with their case, since each one
    // leads to its own level.
    static const std::array<std::pair<const char*, const char*>, 3> kLevels{
        {{"DailyQuest_CompleteZombieLevelForest", "Zombie_Level_Forest"},
         {"DailyQuest_CompleteZombieLevelCity", "Zombie_Level_City"},
         {"DailyQuest_CompleteZombieLevelDesert", "Zombie_Level_Desert"}}};
    for (const auto& [quest, level] : kLevels) {
        if (id != quest) continue;
        zombieLevel = level;
        return Destination::ZombieLevel;
    }
    return Destination::None;
}

void DailyQuestItem::Set(const std::string& id) {
    isCompleted = false;
    // An empty id means redraw the current quest, which is how ClaimQuestReward calls this.
    if (!id.empty()) dailyQuestID = id;
    dailyQuestData = DailyQuestDataController::Instance()->GetDailyQuestData(dailyQuestID);
    if (!dailyQuestData) {
        engine::Debug::LogWarning("DailyQuestItem: no quest \"" + dailyQuestID + "\" today");
        // dailyQuestData is null here, so a claim does nothing until a later Set finds a quest.
        return;
    }
    const auto& q = *dailyQuestData;
    LiveBuild::SetText(point, "+" + std::to_string(q.Point));
    LiveBuild::SetSprite(icon, IconOf(dailyQuestID));
    LiveBuild::SetText(name, LiveBuild::Term("DailyQuest/" + dailyQuestID));
    // A requirement of 0 shows a full bar instead of dividing by zero, in line with the check
    // below, which treats 0 of 0 as reached.
    LiveBuild::SetFill(progressBar, q.RequirementValue > 0 ? static_cast<float>(q.ProgressValue) /
                                                                 static_cast<float>(q.RequirementValue)
                                                           : 1.0f);
    LiveBuild::SetText(progressValue,
                       std::to_string(q.ProgressValue) + "/" + std::to_string(q.RequirementValue));
    if (engine::GameObject* root = listRewardRoot.get()) {
        Extension::ClearAllChilds(root);
        for (const auto& reward : q.ListReward) {
            engine::GameObject* cell = Extension::AddChild(root, rewardItem, kRewardScale);
            if (auto* item = cell ? cell->GetComponent<RewardItem>() : nullptr) item->Set(reward, true, true);
        }
    }
    LiveBuild::SetActive(goButton, false);
    LiveBuild::SetActive(claimButton, false);
    LiveBuild::SetActive(completeButton, false);
    // With a requirement of 5, progress 3 shows go; progress 5 shows claim, or done once the
    // reward was taken.
    if (q.ProgressValue < q.RequirementValue) {
        LiveBuild::SetActive(goButton, true);
    } else if (!q.IsClaimedReward) {
        LiveBuild::SetActive(claimButton, true);
        isCompleted = true;
    } else {
        LiveBuild::SetActive(completeButton, true);
    }
}

void DailyQuestItem::ClaimQuestReward() {
    if (!dailyQuestData) return;
    // Kept: the rows' records are rebuilt below.
    const auto quest = dailyQuestData;
    auto* data = DailyQuestDataController::Instance();
    AchievementDataController::Instance()->IncreaseProgressAchievement(
        AchievementDataController::IDName(
            AchievementDataController::AchievementID::Achievement_CompleteDailyQuest),
        1);
    data->dataOnServer.CurrentPoint += quest->Point;
    // Marked before SetData and Set below, so the redrawn row can pick up the claimed state.
    if (auto* entry = data->GetDailyQuestDataOnServer(quest->ID)) entry->IsClaimedReward = true;
    data->SaveDataOnServer(nullptr, nullptr);
    data->SetData();
    // Replaces dailyQuestData, which is why the reward list further down is read from the kept
    // quest.
    Set("");
    if (auto* dialog = engine::World::CurrentOrFail().FindObjectOfType<DailyQuestDialog>())
        dialog->SetPointReward();
    RewardDataController::Instance()->GotRewards(quest->ListReward, true);
}

void DailyQuestItem::GoButton() {
    // The dialog closes whatever the destination, even when the id leads nowhere.
    if (auto* dialog = engine::World::CurrentOrFail().FindObjectOfType<DailyQuestDialog>())
        dialog->CloseImmediately();
    engine::World& w = engine::World::CurrentOrFail();
    std::string level;
    switch (DestinationOf(dailyQuestID, level)) {
        case Destination::MatchSettings:
            matchSettingsAsked->Raise();
            break;
        case Destination::TreasureChest:
            // Panels are looked up in the current world; if there is none, the click only closes
            // the dialog.
            if (auto* panel = w.FindObjectOfType<OpenTreasureChestPanel>()) panel->Show();
            break;
        case Destination::MiniGame:
            if (auto* panel = w.FindObjectOfType<MiniGamePanel>()) panel->Show();
            break;
        case Destination::ZombieLevel:
            // The level filled in by DestinationOf goes along as the dialog's parameter.
            DialogController::Show("ZombieMatchSelectionDialog", std::vector<std::string>{level});
            break;
        case Destination::None:
            break;
    }
}
