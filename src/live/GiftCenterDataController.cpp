/*
 * Decides which gifts can be claimed now by setting the player's record against the design table
 * and the online time and server clock of StatsDataController. The check-in, share and invite
 * gifts go by a recorded day through IsOtherDay, the online-time gifts by a list of claimed IDs
 * and the like gift by a flag. These checks leave the record as it is.
 */
#include "live/GiftCenterDataController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Console.h"
#include "platform/engine/Culture.h"
#include "platform/engine/DateTime.h"
#include "progression/StatsDataController.h"

void GiftCenterDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log("Saved Data On Server");
    DataControllerPattern::SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

// The result points into baseData, so it must not be kept across a reload of the table. An unknown
// ID gives null, and the first of two equal IDs wins.
const GiftCenterDataController::DailyOnlineBaseData::Gift* GiftCenterDataController::GetDailyOnlineGiftByID(
    const std::string& giftID) const {
    for (const auto& gift : baseData.dailyOnline.listGift)
        if (gift.GiftID == giftID) return &gift;
    return nullptr;
}

bool GiftCenterDataController::IsCanGetDailyOnlineGift() {
    // Whole minutes, rounded down: 899 seconds give 14, so a gift with Time 15 opens at 900.
    const int minutes = StatsDataController::Instance()->onlineTime.DailyOnlineTime / 60;
    const auto& claimed = dataOnServer.listDailyOnlineGiftClaimedID;
    for (const auto& gift : baseData.dailyOnline.listGift) {
        if (gift.Time > minutes) continue;
        if (std::find(claimed.begin(), claimed.end(), gift.GiftID) == claimed.end()) return true;
    }
    return false;
}

bool GiftCenterDataController::IsOtherDay(const std::string& dayText, const char* field) {
    if (dayText.empty()) return true;
    const auto day = engine::DateTime::ParseExact(dayText, DAYFORMAT, engine::Culture::Invariant());
    if (!day) {
        engine::Debug::LogError(std::string("GiftCenterDataController: \"GiftCenterData\" has the day \"") +
                                dayText + "\" in " + field + ", which is not " + DAYFORMAT);
        return true;
    }
    // Only the dates count, not the hours: a day text matches the server's clock from 00:00 to
    // 23:59 of that day.
    return day->Date() != StatsDataController::Instance()->serverTime.Date();
}

bool GiftCenterDataController::IsCanGetDailyLoginReward() {
    // Without a first day no check-in run has begun, so the last day is not consulted.
    if (dataOnServer.firstDayCheckIn.empty()) return true;
    return IsOtherDay(dataOnServer.lastDayCheckIn, "lastDayCheckIn");
}

bool GiftCenterDataController::IsCanGetShareFacebookGift() {
    return IsOtherDay(dataOnServer.lastDayShareFacebook, "lastDayShareFacebook");
}

bool GiftCenterDataController::IsCanGetInviteFriendsGift() {
    return IsOtherDay(dataOnServer.lastDayInviteFriend, "lastDayInviteFriend");
}

bool GiftCenterDataController::IsCanGetSocialGift() {
    return !dataOnServer.likedUseOnFacebook;
}

void GiftCenterDataController::ClearDailyOnlineGiftsClaimed() {
    dataOnServer.listDailyOnlineGiftClaimedID.clear();
    SaveDataOnServer(nullptr, nullptr);
}
