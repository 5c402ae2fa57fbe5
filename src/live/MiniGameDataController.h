#pragma once

#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The lucky wheel's design table and the player's wheel record: the mini-game tickets held and the rewards
// laid out on the wheel's slots.
class MiniGameDataController : public DataControllerPattern<MiniGameDataController> {
    ENGINE_CLASS(MiniGameDataController, DataControllerPattern<MiniGameDataController>)

    using RewardData = RewardDataController::RewardData;

    // Of the inherited table only the quantity lists of the details "Gold", "Gem", the first "GiftPack",
    // "MiniGameTicket", "Item" and "BuffItem" are read.
    struct LuckyWheelBaseData : RewardDataController::RandomRewardData {
        int TicketRequire = 1;
        int TotalSlots = 10;
        std::vector<int> GoldSlots{3, 4};
        std::vector<int> GemSlots{2, 3};
        std::vector<int> MinMaxWheelForce{500, 800};
        float RateWinningGold = 60;
        float RateWinningGem = 10;
        float RateWinningItem = 10;
        float RateWinningBuffItem = 10;
        float RateWinningMiniGameTicket = 5;
        float RateWinningGiftPack = 5;
        JSON_RECORD_DERIVED(LuckyWheelBaseData, RewardDataController::RandomRewardData,
                            JSON_FIELD(TicketRequire, ToInt), JSON_FIELD(TotalSlots, ToInt),
                            JSON_FIELD(GoldSlots, ToListInt), JSON_FIELD(GemSlots, ToListInt),
                            JSON_FIELD(MinMaxWheelForce, ToListInt), JSON_FIELD(RateWinningGold, ToFloat),
                            JSON_FIELD(RateWinningGem, ToFloat), JSON_FIELD(RateWinningItem, ToFloat),
                            JSON_FIELD(RateWinningBuffItem, ToFloat),
                            JSON_FIELD(RateWinningMiniGameTicket, ToFloat),
                            JSON_FIELD(RateWinningGiftPack, ToFloat))
    };

    // Title data "MiniGamesBaseData".
    struct BaseData {
        LuckyWheelBaseData luckyWheelBaseData;
        JSON_RECORD(BaseData, JSON_FIELD(luckyWheelBaseData))
    };

    // Player data "MiniGamesData".
    struct DataOnServer {
        std::vector<RewardData> currentLuckyWheelRewards;  // entry i stands on slot i
        int MiniGameTickets = 0;
        JSON_RECORD(DataOnServer, JSON_FIELD(currentLuckyWheelRewards), JSON_FIELD(MiniGameTickets, ToInt))
    };

    static inline const std::string KEYBASEDATAONSERVER = "MiniGamesBaseData";
    static inline const std::string KEYDATAONSERVER = "MiniGamesData";

    BaseData baseData;
    DataOnServer dataOnServer;

    void SetData() {}
    void SaveDataOnServer(Action onComplete, Action onFail);

    void AddTicket(int quantity);
    void ConsumeTicket(int quantity);
    // A new layout of TotalSlots rewards; with isSaveOnServer it becomes the current one and is saved.
    std::vector<RewardData> GetLuckyWheelRewards(bool isSaveOnServer);

private:
    // A random quantity of the detail whose id is `kind` (or, with `part`, contains it); none, with an
    // error, when the design data lacks it.
    std::optional<int> DrawQuantity(const std::string& kind, bool part);
    // A gold or gem reward whose quantity differs from the first of its kind in `list`, where the detail
    // offers another quantity.
    std::optional<RewardData> DrawCurrency(const std::string& kind, const std::vector<RewardData>& list);
    // The reward of rest position k, or none when the design data cannot make it.
    std::optional<RewardData> DrawRest(int k, const std::vector<RewardData>& list);
};
