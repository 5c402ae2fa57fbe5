#pragma once

#include <string>

#include "core/framework/Singleton.h"

// The player's reminders (daily gift, treasure chest, free frags boxes, free gemstone chests): each worked
// out and handed over by SetLocalNotification, which reaches no service of the phone and keeps only the
// reminder's id record (0) in the local preferences.
class LocalNotificationController : public Singleton<LocalNotificationController> {
    ENGINE_CLASS(LocalNotificationController, Singleton<LocalNotificationController>)

    // The reminder keys: each a preference key and the end of its term "Notifications/" + key.
    struct NotificationKeyID {
        static inline const std::string OpenTreasureChest = "OpenTreasureChest";
        static inline const std::string GetDailyRewards = "GetDailyRewards";
        static inline const std::string OpenFreeGunFragsBox = "OpenFreeGunFragsBox";
        static inline const std::string OpenFreeSecondWeaponFragsBox = "OpenFreeSecondWeaponFragsBox";
        static inline const std::string OpenFreeGemstoneChest = "OpenFreeGemstoneChest";
    };

    void SetAllNotifications();
    void doSetAllNotifications();
    void SetDailyGiftNotification();
    void SetOpenTreasureChestNotification();
    void SetOpenFreeGunFragsBoxNotification();
    void SetOpenFreeSecondWeaponFragsBoxNotification();
    void SetOpenFreeGemstoneChestNotification();
    int SetLocalNotification(const std::string& title, const std::string& message, int delay,
                             const std::string& keyID);
    void SaveNotificationID(const std::string& key, int val);
    int GetNotificationID(const std::string& key);
    void CancelNotification(const std::string& keyID);
    void CancelNotification(int id);
    void CancleAllNotifications();
    void RegisterForiOSNotifications();

protected:
    void Awake() override;

private:
    // Cancel, then hand over with the product name and the kind's term.
    void SetReminder(const std::string& keyID, const std::string& kind, int delay);
    // The free-open family over one list of boxes or chests.
    template <class List>
    void SetFreeOpenReminders(const List& list, const std::string& kind);
};
