#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The VIP level that follows the top-up total, its daily reward and its four benefits (match EXP, match
// gold, battle respawn seconds, treasure-chest minutes), applied to the tables that use them at login.
class VIPDataController : public DataControllerPattern<VIPDataController> {
    ENGINE_CLASS(VIPDataController, DataControllerPattern<VIPDataController>)

    // The VIP level changed; the menu shows it.
    static engine::WorldLocal<engine::Signal<>> vipChanged;

    // The benefits by their position in a level's list.
    enum class Benefit { IncreaseEXP = 0, IncreaseGold = 1, RespawnTime = 2, TreasureChestMinutes = 3 };

    struct VIPBenefit {
        std::string ID = "VIPBenefit_IncreaseEXP";
        std::string Description = "Increase <value>% EXP earn in match";
        float Value = 20;
        JSON_RECORD(VIPBenefit, JSON_FIELD(ID, ToString), JSON_FIELD(Description, ToString),
                    JSON_FIELD(Value, ToFloat))
    };

    struct VIPBaseData {
        std::string ID = "VIP_01";
        std::vector<RewardDataController::RewardData> ListReward;
        std::vector<VIPBenefit> ListBenefit;
        JSON_RECORD(VIPBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(ListReward), JSON_FIELD(ListBenefit))
    };

    // Title data "VIPBaseData": threshold k and entry k are level k + 1.
    struct BaseData {
        int MaxVip = 5;
        std::vector<int> TopUpValueOfEachVIP{100, 500, 1000, 2000};
        std::vector<std::shared_ptr<VIPBaseData>> ListVIP;
        JSON_RECORD(BaseData, JSON_FIELD(MaxVip, ToInt), JSON_FIELD(TopUpValueOfEachVIP, ToListInt),
                    JSON_FIELD(ListVIP))
    };

    // Player data "VIPData".
    struct DataOnServer {
        int CurrentVIP = 0;
        std::string ClaimedRewardDay = "";  // the device culture's short date text; "" = claimable
        JSON_RECORD(DataOnServer, JSON_FIELD(CurrentVIP, ToInt), JSON_FIELD(ClaimedRewardDay, ToString))
    };

    static inline const std::string KEYBASEDATAONSERVER = "VIPBaseData";
    static inline const std::string KEYDATAONSERVER = "VIPData";

    BaseData baseData;
    DataOnServer dataOnServer;
    VIPBaseData currentVIPData;
    bool hasVIP = false;

    // The record read is followed by the level the top-up total gives.
    void GetDataOnServer(Action onComplete, Action onFail);
    void SaveDataOnServer(Action onComplete, Action onFail);
    // Applies the level's benefits to the match table and the treasure chest.
    void SetData();
    bool GetVIPLevelByTopUpValue();
    bool CheckTopUpValue(bool showCongratulationDialogIfVIPLevel);
    bool IsCanClaimReward();
    std::shared_ptr<VIPBaseData> GetVIPBaseData(const std::string& vipID);
    // The design record of a level from 1, or null when the table has none for it.
    std::shared_ptr<VIPBaseData> GetVIPBaseDataOfLevel(int level) const;
    // The daily reward of the player's level is claimed today.
    void SetClaimedRewardToday();

protected:
    // Fills the VIP level-up panel of the congratulation dialog.
    void Awake() override;

private:
    // The highest level the tables can give: no more thresholds than levels are read.
    int HighestLevel() const;
};
