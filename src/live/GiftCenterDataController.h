#pragma once

#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The gift center's design table and the player's record: online-time gifts, the daily check-in run, the
// daily share and invite gifts, the like-page gift and the treasure chest's next free moment; and whether
// each gift can be claimed now, by the server day.
class GiftCenterDataController : public DataControllerPattern<GiftCenterDataController> {
    ENGINE_CLASS(GiftCenterDataController, DataControllerPattern<GiftCenterDataController>)

    using RewardData = RewardDataController::RewardData;

    struct DailyOnlineBaseData {
        struct Gift {
            std::string GiftID = "DailyGift_01";
            int Time = 15;  // whole minutes online today
            std::vector<RewardData> listReward;
            JSON_RECORD(Gift, JSON_FIELD(GiftID, ToString), JSON_FIELD(Time, ToInt), JSON_FIELD(listReward))
        };
        std::vector<Gift> listGift;
        float IncreasePercentQuantityPerLevel = 5;
        JSON_RECORD(DailyOnlineBaseData, JSON_FIELD(listGift),
                    JSON_FIELD(IncreasePercentQuantityPerLevel, ToFloat))
    };

    struct DailyLoginBaseData {
        std::vector<RewardData> listReward;  // entry i: day i + 1 of a check-in run
        JSON_RECORD(DailyLoginBaseData, JSON_FIELD(listReward))
    };

    struct DailyShareBaseData {
        std::string GiftPackID = "GiftPack_01";
        JSON_RECORD(DailyShareBaseData, JSON_FIELD(GiftPackID, ToString))
    };

    struct DailyInviteFriendBaseData {
        std::string GiftPackID = "GiftPack_02";
        int MinNumberOfFriendRequire = 10;
        JSON_RECORD(DailyInviteFriendBaseData, JSON_FIELD(GiftPackID, ToString),
                    JSON_FIELD(MinNumberOfFriendRequire, ToInt))
    };

    struct LikeUseOnFacebookBaseData {
        std::string GiftPackID = "GiftPack_03";
        JSON_RECORD(LikeUseOnFacebookBaseData, JSON_FIELD(GiftPackID, ToString))
    };

    struct TreasureChestBaseData : RewardDataController::RandomRewardData {
        int MinutesToGet = 60;  // the VIP level's benefit replaces it in memory
        JSON_RECORD_DERIVED(TreasureChestBaseData, RewardDataController::RandomRewardData,
                            JSON_FIELD(MinutesToGet, ToInt))
    };

    // Title data "GiftCenterBaseData".
    struct BaseData {
        DailyOnlineBaseData dailyOnline;
        DailyLoginBaseData dailyLogin;
        DailyShareBaseData dailyShare;
        DailyInviteFriendBaseData dailyInviteFriends;
        LikeUseOnFacebookBaseData likeUseOnFacebook;
        TreasureChestBaseData treasureChest;
        JSON_RECORD(BaseData, JSON_FIELD(dailyOnline), JSON_FIELD(dailyLogin), JSON_FIELD(dailyShare),
                    JSON_FIELD(dailyInviteFriends), JSON_FIELD(likeUseOnFacebook), JSON_FIELD(treasureChest))
    };

    // Player data "GiftCenterData". Days are "MM/dd/yyyy", the chest moment "MM/dd/yyyy HH:mm:ss", both
    // invariant; "" is no day (or, for the chest, now).
    struct DataOnServer {
        std::vector<std::string> listDailyOnlineGiftClaimedID;
        std::string firstDayCheckIn = "";
        std::string lastDayCheckIn = "";
        std::string lastDayShareFacebook = "";
        std::string lastDayInviteFriend = "";
        bool likedUseOnFacebook = false;
        std::string timeToGetTreasureChest = "";
        JSON_RECORD(DataOnServer, JSON_FIELD(listDailyOnlineGiftClaimedID, ToListString),
                    JSON_FIELD(firstDayCheckIn, ToString), JSON_FIELD(lastDayCheckIn, ToString),
                    JSON_FIELD(lastDayShareFacebook, ToString), JSON_FIELD(lastDayInviteFriend, ToString),
                    JSON_FIELD(likedUseOnFacebook, ToBool), JSON_FIELD(timeToGetTreasureChest, ToString))
    };

    static inline const std::string KEYBASEDATAONSERVER = "GiftCenterBaseData";
    static inline const std::string KEYDATAONSERVER = "GiftCenterData";
    static inline const std::string DAYFORMAT = "MM/dd/yyyy";
    static inline const std::string MOMENTFORMAT = "MM/dd/yyyy HH:mm:ss";

    BaseData baseData;
    DataOnServer dataOnServer;

    void SetData() {}
    void SaveDataOnServer(Action onComplete, Action onFail);

    const DailyOnlineBaseData::Gift* GetDailyOnlineGiftByID(const std::string& giftID) const;
    bool IsCanGetDailyOnlineGift();
    bool IsCanGetDailyLoginReward();
    bool IsCanGetShareFacebookGift();
    bool IsCanGetInviteFriendsGift();
    bool IsCanGetSocialGift();

    // A new server day: the online-time gifts claimed are cleared and the record saved without callbacks.
    void ClearDailyOnlineGiftsClaimed();

private:
    // Whether a day text is another day than the server's; "" counts as another day. A text that is not a
    // day is a format error of the record: logged, and counted as another day.
    static bool IsOtherDay(const std::string& dayText, const char* field);
};
