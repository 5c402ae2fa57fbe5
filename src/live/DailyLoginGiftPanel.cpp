/*
 * Runs the daily check-in: it decides which day of the run is next, draws a cell for each listed
 * reward and grants today's one. The run is stored as two date strings, its first and last
 * check-in day, and the number of claimed days is derived from them. Set first refreshes the run
 * and the isCanClaimToday flag, then redraws; CheckIn relies on the flag and reward that Set left
 * behind, updates the dates, saves and calls Set again.
 */
#include "live/DailyLoginGiftPanel.h"

#include "core/framework/Extension.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "core/ui/RewardItemInDailyLogin.h"
#include "live/GiftCenterDataController.h"
#include "live/LiveBuild.h"
#include "platform/engine/Culture.h"
#include "platform/engine/DateTime.h"
#include "progression/StatsDataController.h"

namespace {

// Yields no value for text that isn't in DAYFORMAT, so callers must test the result.
std::optional<engine::DateTime> Day(const std::string& text) {
    return engine::DateTime::ParseExact(text, GiftCenterDataController::DAYFORMAT,
                                        engine::Culture::Invariant());
}

// Written with the same format and culture that Day parses with, so a stored date can be read
// back.
std::string TodayText() {
    return StatsDataController::Instance()->serverTime.ToString(GiftCenterDataController::DAYFORMAT,
                                                                engine::Culture::Invariant());
}

// Counts calendar days, not spans of 24 hours: from 23:50 to 00:10 the next day is 1.
int DaysBetween(const engine::DateTime& from, const engine::DateTime& to) {
    return static_cast<int>((to.Date() - from.Date()).TotalSeconds() / 86400.0);
}

}  // namespace

void DailyLoginGiftPanel::CheckDailyLogin() {
    auto* gifts = GiftCenterDataController::Instance();
    auto& d = gifts->dataOnServer;
    if (!d.firstDayCheckIn.empty() && !d.lastDayCheckIn.empty()) {
        const auto last = Day(d.lastDayCheckIn);
        // With a last check-in on the 3rd, the 4th gives 1 and the run goes on, while the 5th
        // gives 2 and ends it. An unreadable date ends it too.
        if (!last || DaysBetween(*last, StatsDataController::Instance()->serverTime) >= 2) {
            if (!last)
                engine::Debug::LogError("DailyLoginGiftPanel: unreadable check-in day \"" + d.lastDayCheckIn +
                                        "\"");
            d.firstDayCheckIn = "";
            d.lastDayCheckIn = "";
            gifts->SaveDataOnServer(nullptr, nullptr);
        }
    }
    CheckCanCheckInToday();
}

// Both end days count: a run from the 1st to the 3rd gives 3. This holds because CheckDailyLogin
// ends a run with a gap in it.
int DailyLoginGiftPanel::GetTimesClaimedDailyLoginReward() {
    const auto& d = GiftCenterDataController::Instance()->dataOnServer;
    if (d.firstDayCheckIn.empty() || d.lastDayCheckIn.empty()) return 0;
    const auto first = Day(d.firstDayCheckIn);
    const auto last = Day(d.lastDayCheckIn);
    if (!first || !last) return 0;
    return DaysBetween(*first, *last) + 1;
}

void DailyLoginGiftPanel::CheckCanCheckInToday() {
    isCanClaimToday = GiftCenterDataController::Instance()->IsCanGetDailyLoginReward();
}

// With 7 rewards and 7 claimed, this stays 7 for the rest of that day, so the full list shows as
// claimed, and becomes 0 once a new check-in is possible.
int DailyLoginGiftPanel::RunDays() {
    const int claimed = GetTimesClaimedDailyLoginReward();
    const int days =
        static_cast<int>(GiftCenterDataController::Instance()->baseData.dailyLogin.listReward.size());
    // Every listed day is claimed: the next check-in is day 1 of a new run.
    return days > 0 && claimed >= days && isCanClaimToday ? 0 : claimed;
}

void DailyLoginGiftPanel::Set() {
    // Must come before RunDays, which reads the isCanClaimToday flag set here.
    CheckDailyLogin();
    auto& a = assignObjects;
    engine::GameObject* root = a.listRewardRoot.get();
    if (root) Extension::ClearAllChilds(root);
    const int claimed = RunDays();
    const auto& list = GiftCenterDataController::Instance()->baseData.dailyLogin.listReward;
    // Stays false when no day matches, as with a fully claimed list; CheckIn then does nothing
    // instead of granting an old rewardToday.
    hasRewardToday_ = false;
    for (size_t j = 0; j < list.size(); ++j) {
        const int day = static_cast<int>(j);
        if (day == claimed) {
            rewardToday = list[j];
            hasRewardToday_ = true;
        }
        engine::GameObject* go = root ? Extension::AddChild(root, a.rewardItem) : nullptr;
        if (auto* cell = go ? go->GetComponent<RewardItemInDailyLogin>() : nullptr)
            cell->Set(list[j], day + 1, day < claimed, day == claimed);
    }
    LiveBuild::SetActive(a.checkInButton, isCanClaimToday);
    LiveBuild::SetActive(a.checkedInButton, !isCanClaimToday);
}

void DailyLoginGiftPanel::CheckIn() {
    if (!isCanClaimToday || !hasRewardToday_) return;
    auto* gifts = GiftCenterDataController::Instance();
    auto& d = gifts->dataOnServer;
    // Read before the dates below change, since RunDays is computed from them.
    const bool newRun = RunDays() == 0;
    const std::vector<RewardDataController::RewardData> rewards{rewardToday};
    RewardDataController::Instance()->GotRewards(rewards, false);
    engine::GameObject* go = DialogController::Show("CongratulationDialog");
    if (auto* dialog = go ? go->GetComponent<CongratulationDialog>() : nullptr)
        dialog->Set(CongratulationDialog::Type::GotReward, rewards);
    // The first day moves only when a run starts; the last day moves with each check-in.
    if (d.firstDayCheckIn.empty() || newRun) d.firstDayCheckIn = TodayText();
    d.lastDayCheckIn = TodayText();
    gifts->SaveDataOnServer(nullptr, nullptr);
    Set();
}
