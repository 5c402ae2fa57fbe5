/*
 * Counts down to the next treasure chest and switches the menu's button between the remaining time
 * and the open text. The saved moment minus the server time gives the starting seconds; from then
 * on Tick subtracts one per second and schedules itself again until nothing is left. ResetTime
 * saves a new moment and starts the count anew.
 */
#include "live/TreasureChestController.h"

#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "live/GiftCenterDataController.h"
#include "live/LiveBuild.h"
#include "platform/engine/Culture.h"
#include "platform/engine/DateTime.h"
#include "progression/StatsDataController.h"

void TreasureChestController::Start() {
    getTimeRemaining();
    TimeInterval();
}

int TreasureChestController::GetTimeRemaining() {
    const std::string& moment = GiftCenterDataController::Instance()->dataOnServer.timeToGetTreasureChest;
    if (moment.empty()) return 0;
    const auto at = engine::DateTime::ParseExact(moment, GiftCenterDataController::MOMENTFORMAT,
                                                 engine::Culture::Invariant());
    if (!at) {
        engine::Debug::LogError(
            "TreasureChestController: \"GiftCenterData\" holds the unreadable chest moment \"" + moment +
            "\"; the chest counts as ready");
        return 0;
    }
    // A moment already past gives 0, and fractions are cut off: 90.7 seconds become 90.
    const double seconds = (*at - StatsDataController::Instance()->serverTime).TotalSeconds();
    return seconds > 0 ? static_cast<int>(seconds) : 0;
}

int TreasureChestController::getTimeRemaining() {
    timeRemaining = GetTimeRemaining();
    return timeRemaining;
}

void TreasureChestController::TimeInterval() {
    // Cancelling the pending tick keeps a single chain running; with two, the count would drop by
    // two each second.
    CancelInvoke("Tick");
    Invoke("Tick", 1);
}

void TreasureChestController::Tick() {
    // Starting from 3, the ticks show 2 and 1, and the third shows the open text. Starting from 0,
    // the first tick reaches -1 and takes the ready branch, so a ready chest appears one second
    // after Start.
    timeRemaining -= 1;
    // The controller lives on the menu's chest button, so its button stands for the menu.
    const bool menu = static_cast<bool>(treasureChestButton);
    if (timeRemaining > 0) {
        if (menu) {
            LiveBuild::SetText(txtTimeRemaining, Extension::ConvertSecondsToHours(timeRemaining));
            if (ui::Text* t = txtTimeRemaining.get()) t->gameObject()->SetActive(true);
            if (ui::Text* t = txtOpen.get()) t->gameObject()->SetActive(false);
            treasureChestButton->Enable(true);
        }
        TimeInterval();
        return;
    }
    if (menu) {
        if (ui::Text* t = txtTimeRemaining.get()) t->gameObject()->SetActive(false);
        if (ui::Text* t = txtOpen.get()) t->gameObject()->SetActive(true);
        treasureChestButton->Enable(true);
    }
}

void TreasureChestController::ResetTime() {
    auto* gifts = GiftCenterDataController::Instance();
    // Written with the same format and invariant culture that GetTimeRemaining parses; a mismatch
    // would make the moment unreadable and the chest count as ready.
    gifts->dataOnServer.timeToGetTreasureChest =
        StatsDataController::Instance()
            ->serverTime.AddMinutes(gifts->baseData.treasureChest.MinutesToGet)
            .ToString(GiftCenterDataController::MOMENTFORMAT, engine::Culture::Invariant());
    gifts->SaveDataOnServer(nullptr, nullptr);
    // Has to follow the new moment, which it reads back: 60 minutes give about 3600 seconds.
    getTimeRemaining();
    TimeInterval();
}

void TreasureChestController::ShowTreasureChestDialog() {
    DialogController::Show("OpenTreasureChestDialog");
}
