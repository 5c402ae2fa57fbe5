/*
 * Derives the player's VIP level from the top-up total, stores it and hands its benefits to other
 * controllers' tables. Loading the player record and CheckTopUpValue both go through
 * GetVIPLevelByTopUpValue, which raises the level and saves. SetData then copies the respawn time
 * and chest minutes of that level into the match and gift-centre tables, so it needs the player
 * record and the VIP table loaded first.
 */
#include "live/VIPDataController.h"

#include <algorithm>
#include <utility>

#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "live/GiftCenterDataController.h"
#include "live/TopUpDataController.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "progression/MatchDataController.h"

engine::WorldLocal<engine::Signal<>> VIPDataController::vipChanged;

void VIPDataController::Awake() {
    // The level is read when the signal fires, so CurrentVIP must already hold the new level by
    // then.
    CongratulationDialog::vipLevelUpShown->Connect(this, [](VIPDataController* vip, ui::Text* level) {
        if (level) level->set_text(std::to_string(vip->dataOnServer.CurrentVIP));
    });
}

void VIPDataController::GetDataOnServer(Action onComplete, Action onFail) {
    DataControllerPattern::GetDataOnServer(engine::WhileAlive(this,
                                                              [onComplete](VIPDataController* self) {
                                                                  // Runs before onComplete, so the caller sees the
                                                                  // raised level. The top-up total is read at this
                                                                  // moment and must be loaded already for the level to
                                                                  // catch up.
                                                                  self->GetVIPLevelByTopUpValue();
                                                                  DataControllerSupport::Call(onComplete);
                                                              }),
                                           std::move(onFail));
}

void VIPDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log("Save Data");
    DataControllerPattern::SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

int VIPDataController::HighestLevel() const {
    // With MaxVip 5 and the four default thresholds the result is 4; a negative MaxVip gives 0.
    return std::max(0, std::min(baseData.MaxVip, static_cast<int>(baseData.TopUpValueOfEachVIP.size())));
}

std::shared_ptr<VIPDataController::VIPBaseData> VIPDataController::GetVIPBaseDataOfLevel(int level) const {
    if (level < 1 || level > static_cast<int>(baseData.ListVIP.size())) return nullptr;
    return baseData.ListVIP[static_cast<size_t>(level - 1)];
}

void VIPDataController::SetData() {
    // Without a level the other tables keep their own values.
    if (dataOnServer.CurrentVIP < 1) return;
    const auto level = GetVIPBaseDataOfLevel(dataOnServer.CurrentVIP);
    if (!level) {
        engine::Debug::LogWarning(
            "VIPDataController: \"VIPBaseData\" has no level " + std::to_string(dataOnServer.CurrentVIP) +
            " in ListVIP; its benefits are not applied" + " until the title data lists every level");
        return;
    }
    hasVIP = true;
    currentVIPData = *level;
    // Benefits are found by position, not by ID, so the order in ListBenefit matters. A short list
    // loses just the benefits past its end, each with a warning.
    auto benefit = [&](Benefit which) -> const VIPBenefit* {
        const size_t at = static_cast<size_t>(which);
        if (at < currentVIPData.ListBenefit.size()) return &currentVIPData.ListBenefit[at];
        engine::Debug::LogWarning("VIPDataController: the level " + currentVIPData.ID + " lists no benefit " +
                                  std::to_string(at) + "; that benefit is not applied");
        return nullptr;
    };
    // The value is assigned, not added, so a second call does not stack the benefit. The cast
    // drops any fraction: 2.9 becomes 2.
    if (const VIPBenefit* respawn = benefit(Benefit::RespawnTime))
        MatchDataController::Instance()->baseData.PlayerRespawnTime = static_cast<int>(respawn->Value);
    if (const VIPBenefit* chest = benefit(Benefit::TreasureChestMinutes))
        GiftCenterDataController::Instance()->baseData.treasureChest.MinutesToGet =
            static_cast<int>(chest->Value);
}

bool VIPDataController::GetVIPLevelByTopUpValue() {
    const int total = TopUpDataController::Instance()->dataOnServer.CurrentTopUpValue;
    int level = 0;
    // Keeps the last threshold reached: with 100, 500, 1000 and 2000, a total of 600 gives level
    // 2.
    for (int k = 1; k <= HighestLevel(); ++k)
        if (total >= baseData.TopUpValueOfEachVIP[static_cast<size_t>(k - 1)]) level = k;
    // A level is raised here but not lowered, even when the total or the table would now give
    // less.
    if (dataOnServer.CurrentVIP >= level) return false;
    dataOnServer.CurrentVIP = level;
    // Clearing the day lets the new level's reward be claimed even if the old level's was claimed
    // today.
    dataOnServer.ClaimedRewardDay = "";
    SaveDataOnServer(nullptr, nullptr);
    return true;
}

bool VIPDataController::CheckTopUpValue(bool showCongratulationDialogIfVIPLevel) {
    if (!GetVIPLevelByTopUpValue()) return false;
    if (showCongratulationDialogIfVIPLevel) {
        engine::GameObject* go =
            DialogController::Show("CongratulationDialog", std::nullopt, nullptr, true, 1, false);
        if (auto* dialog = go ? go->GetComponent<CongratulationDialog>() : nullptr)
            dialog->Set(CongratulationDialog::Type::VIPLevelUp,
                        std::vector<RewardDataController::RewardData>{});
    }
    // Listeners run after the level is stored, and also when no dialog was asked for.
    vipChanged->Raise();
    return true;
}

bool VIPDataController::IsCanClaimReward() {
    if (dataOnServer.CurrentVIP <= 0) return false;
    if (dataOnServer.ClaimedRewardDay.empty()) return true;
    // When IsToday gives no answer for the stored text, it counts as another day and the reward
    // can be claimed.
    return !DataControllerSupport::IsToday(dataOnServer.ClaimedRewardDay).value_or(false);
}

std::shared_ptr<VIPDataController::VIPBaseData> VIPDataController::GetVIPBaseData(const std::string& vipID) {
    return DataControllerSupport::FindFirst(
        baseData.ListVIP, [&](const VIPBaseData& level) { return level.ID == vipID; }, false);
}

void VIPDataController::SetClaimedRewardToday() {
    dataOnServer.ClaimedRewardDay = DataControllerSupport::TodayText();
    SaveDataOnServer(nullptr, nullptr);
}
