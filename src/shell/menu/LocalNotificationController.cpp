/*
 * Works out how many seconds ahead each reminder is due and hands it to SetLocalNotification,
 * which stores an id of 0 under the reminder's key. Awake sets the daily reminders and listens for
 * the chest panel's request, while SetAllNotifications renews all five families. They share
 * SetReminder, which cancels a key before it sets it again.
 */
#include "shell/menu/LocalNotificationController.h"

#include <chrono>

#include "core/framework/Save.h"
#include "live/GiftCenterDataController.h"
#include "live/OpenTreasureChestPanel.h"
#include "live/TreasureChestController.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/DataControllerSupport.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace {

// Twenty more daily reminders after the first, one a day.
constexpr int kDailyRemindersAhead = 20;
// The daily reminder comes at 07 o'clock UTC of the next day: 24 + 7 hours after midnight.
constexpr int kDailyReminderHourFromToday = 31;
constexpr int kSecondsPerHour = 3600;

}  // namespace

void LocalNotificationController::Awake() {
    SetDailyGiftNotification();
    OpenTreasureChestPanel::notificationAsked->Connect(
        this, [](LocalNotificationController* c) { c->SetOpenTreasureChestNotification(); });
}

void LocalNotificationController::SetAllNotifications() {
    doSetAllNotifications();
}

void LocalNotificationController::doSetAllNotifications() {
    SetOpenTreasureChestNotification();
    SetDailyGiftNotification();
    SetOpenFreeGunFragsBoxNotification();
    SetOpenFreeSecondWeaponFragsBoxNotification();
    SetOpenFreeGemstoneChestNotification();
}

// keyID names the stored record and kind picks the text. They differ where several reminders share
// one text, as the later daily ones and the boxes do.
void LocalNotificationController::SetReminder(const std::string& keyID, const std::string& kind, int delay) {
    // The old id is read back under the same key, so this has to come before the new id is written
    // over it.
    CancelNotification(keyID);
    SetLocalNotification(world().device().productName,
                         localization::LocalizationManager::GetTermTranslation("Notifications/" + kind),
                         delay, keyID);
}

void LocalNotificationController::SetDailyGiftNotification() {
    const std::time_t now = std::chrono::system_clock::to_time_t(world().UtcNow());
    std::tm utc{};
    // Broken down in UTC because the constant counts its hours from UTC midnight; local time would
    // shift the reminder.
    gmtime_r(&now, &utc);
    // Counts whole hours and leaves the minutes in: at 14:40 UTC, 31 - 14 gives 17 hours, which is
    // 07:40 the next day. The result lies between 8 hours (at 23) and 31 hours (at 0).
    const int firstHours = kDailyReminderHourFromToday - utc.tm_hour;
    const std::string& key = NotificationKeyID::GetDailyRewards;
    SetReminder(key, key, firstHours * kSecondsPerHour);
    // Each day needs its own key, here "GetDailyRewards_0" to "GetDailyRewards_19", or the records
    // would overwrite each other. With firstHours at 17, the first of them comes after 41 hours
    // and the last after 497.
    for (int i = 0; i < kDailyRemindersAhead; ++i)
        SetReminder(key + "_" + std::to_string(i), key, (firstHours + 24 * (i + 1)) * kSecondsPerHour);
}

void LocalNotificationController::SetOpenTreasureChestNotification() {
    int delay = TreasureChestController::GetTimeRemaining();
    // A chest that is ready has no time left to wait for, so the reminder is set a full period
    // ahead; 240 minutes would give 14400 seconds.
    if (delay <= 0) delay = GiftCenterDataController::Instance()->baseData.treasureChest.MinutesToGet * 60;
    SetReminder(NotificationKeyID::OpenTreasureChest, NotificationKeyID::OpenTreasureChest, delay);
}

template <class List>
void LocalNotificationController::SetFreeOpenReminders(const List& list, const std::string& kind) {
    for (const auto& box : list) {
        // Empty entries and boxes whose TimeToFree is -1 get no reminder.
        if (!box || box->TimeToFree == -1) continue;
        // A running wait counts down to its end; otherwise a whole period is taken. With a
        // TimeToFree of 3600, 900 seconds remaining give 900, and 0 remaining give 3600.
        const int delay = box->TimeRemainingToFreeOpen > 0 ? box->TimeRemainingToFreeOpen : box->TimeToFree;
        // The box's own ID is the key, so IDs have to differ across the lists for each box to keep
        // its record.
        SetReminder(box->ID, kind, delay);
    }
}

void LocalNotificationController::SetOpenFreeGunFragsBoxNotification() {
    SetFreeOpenReminders(GunDataController::Instance()->listFragsBox, NotificationKeyID::OpenFreeGunFragsBox);
}

void LocalNotificationController::SetOpenFreeSecondWeaponFragsBoxNotification() {
    SetFreeOpenReminders(SecondWeaponDataController::Instance()->listFragsBox,
                         NotificationKeyID::OpenFreeSecondWeaponFragsBox);
}

void LocalNotificationController::SetOpenFreeGemstoneChestNotification() {
    SetFreeOpenReminders(GemstoneDataController::Instance()->listGemstoneChest,
                         NotificationKeyID::OpenFreeGemstoneChest);
}

int LocalNotificationController::SetLocalNotification(const std::string& /*title*/,
                                                      const std::string& /*message*/, int /*delay*/,
                                                      const std::string& keyID) {
    // No notification service of the phone here: only the id record is kept.
    const int id = 0;
    // GetNotificationID also gives 0 for a key that was never saved, so the id alone does not tell
    // whether a reminder was set.
    SaveNotificationID(keyID, id);
    return id;
}

void LocalNotificationController::SaveNotificationID(const std::string& key, int val) {
    Save::SetInt(key, val);
}

int LocalNotificationController::GetNotificationID(const std::string& key) {
    return Save::GetInt(key, 0);
}

void LocalNotificationController::CancelNotification(const std::string& keyID) {
    CancelNotification(GetNotificationID(keyID));
}

void LocalNotificationController::CancelNotification(int /*id*/) {}

void LocalNotificationController::CancleAllNotifications() {}

void LocalNotificationController::RegisterForiOSNotifications() {}
