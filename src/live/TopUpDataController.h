#pragma once

#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"

#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// Gems bought with real money: the top-up total that sets the VIP level, the one-time first-top-up bonus
// and the day today's pack was last bought; the design table lists a pack per day of the week.
class TopUpDataController : public DataControllerPattern<TopUpDataController> {
    ENGINE_CLASS(TopUpDataController, DataControllerPattern<TopUpDataController>)

    using RewardData = RewardDataController::RewardData;

    // Today's pack was bought or the first top-up closed: the menu's offer buttons change.
    static engine::WorldLocal<engine::Signal<>> offersChanged;

    struct TodayPack {
        std::string SKU = "";  // a store product of IAPBaseData
        float Price = 0;
        std::vector<RewardData> ListReward;
        JSON_RECORD(TodayPack, JSON_FIELD(SKU, ToString), JSON_FIELD(Price, ToFloat), JSON_FIELD(ListReward))
    };

    struct FirstTopUp {
        std::string Description = "";
        std::vector<RewardData> ListReward;
        JSON_RECORD(FirstTopUp, JSON_FIELD(Description, ToString), JSON_FIELD(ListReward))
    };

    // Title data "TopUpBaseData".
    struct BaseData {
        std::vector<TodayPack> ListTodayPack;  // by day of the week, Sunday first
        ::TopUpDataController::FirstTopUp FirstTopUp;
        JSON_RECORD(BaseData, JSON_FIELD(ListTodayPack), JSON_FIELD(FirstTopUp))
    };

    // Player data "TopUpData".
    struct DataOnServer {
        bool IsFirstTopUp = true;
        std::string LastGotTodayPack = "";  // the device culture's short date text of the server day
        int CurrentTopUpValue = 0;          // gems of every gem pack bought with real money
        JSON_RECORD(DataOnServer, JSON_FIELD(IsFirstTopUp, ToBool), JSON_FIELD(LastGotTodayPack, ToString),
                    JSON_FIELD(CurrentTopUpValue, ToInt))
    };

    static inline const std::string KEYBASEDATAONSERVER = "TopUpBaseData";
    static inline const std::string KEYDATAONSERVER = "TopUpData";
    static constexpr size_t kDaysOfTheWeek = 7;

    BaseData baseData;
    DataOnServer dataOnServer;

    void SetData() {}
    void SaveDataOnServer(Action onComplete, Action onFail);

    // The pack of the server day; an empty pack (and a warning) when the table lacks that day.
    TodayPack GetTodayPack();
    // The pack sold under that SKU, or null.
    const TodayPack* GetTodayPackBySKU(const std::string& sku) const;
    void AddTopUpValue(int val, bool showCongratulationDialogIfVIPLevelUp);
    void DoFirstTopUp();
    bool IsGotTodayPack();
    // Today's pack is bought: its day is kept and saved.
    void SetGotTodayPack();
};
