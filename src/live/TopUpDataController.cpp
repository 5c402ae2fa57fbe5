/*
 * Keeps the player's top-up state and looks up daily packs in the design table. Each method that
 * changes dataOnServer saves it right away, without callbacks for success or failure.
 */
#include "live/TopUpDataController.h"

#include <utility>

#include "live/VIPDataController.h"
#include "platform/engine/Console.h"
#include "progression/StatsDataController.h"

engine::WorldLocal<engine::Signal<>> TopUpDataController::offersChanged;

void TopUpDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log("Save Data");
    DataControllerPattern::SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

TopUpDataController::TodayPack TopUpDataController::GetTodayPack() {
    // The weekday is the index, with Sunday as 0. With five packs listed, Thursday (4) still finds
    // one, while Friday (5) and Saturday (6) get the empty pack.
    const size_t day = static_cast<size_t>(StatsDataController::Instance()->serverTime.DayOfWeek());
    if (day >= baseData.ListTodayPack.size()) {
        engine::Debug::LogWarning("TopUpDataController: \"TopUpBaseData\" lists " +
                                  std::to_string(baseData.ListTodayPack.size()) + " daily packs, not " +
                                  std::to_string(kDaysOfTheWeek) + "; no pack is sold on day " +
                                  std::to_string(day) + " until the title data lists every day from Sunday");
        return {};
    }
    return baseData.ListTodayPack[day];
}

const TopUpDataController::TodayPack* TopUpDataController::GetTodayPackBySKU(const std::string& sku) const {
    // An empty SKU matches nothing, even a pack whose own SKU is empty. The result points into
    // baseData, so it must not be kept across a reload of the list.
    for (const TodayPack& pack : baseData.ListTodayPack)
        if (!sku.empty() && pack.SKU == sku) return &pack;
    return nullptr;
}

void TopUpDataController::AddTopUpValue(int val, bool showCongratulationDialogIfVIPLevelUp) {
    // The total is raised before VIPDataController is asked to check it, so the check can count
    // this top-up.
    dataOnServer.CurrentTopUpValue += val;
    SaveDataOnServer(nullptr, nullptr);
    VIPDataController::Instance()->CheckTopUpValue(showCongratulationDialogIfVIPLevelUp);
}

void TopUpDataController::DoFirstTopUp() {
    dataOnServer.IsFirstTopUp = false;
    SaveDataOnServer(nullptr, nullptr);
}

bool TopUpDataController::IsGotTodayPack() {
    if (dataOnServer.LastGotTodayPack.empty()) return false;
    // A saved date that cannot be read counts as not today, so the pack is then treated as not yet
    // bought.
    return DataControllerSupport::IsToday(dataOnServer.LastGotTodayPack).value_or(false);
}

void TopUpDataController::SetGotTodayPack() {
    dataOnServer.LastGotTodayPack = DataControllerSupport::TodayText();
    SaveDataOnServer(nullptr, nullptr);
}
