#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The player's gemstones and the gemstone chests. A kind is "Gemstone_" + type + "_" + stat; an owned
// stack adds "_" + level + "_" + slot, slot -1 for the bag. Slotted gemstones raise the character's and
// the weapons' stats; stacks merge into one gemstone of the next level; chests roll new gemstones and open
// free once per period.
class GemstoneDataController : public DataControllerPattern<GemstoneDataController> {
    ENGINE_CLASS_METHODS(GemstoneDataController, DataControllerPattern<GemstoneDataController>,
                         ENGINE_METHOD(TimeRemainingToOpenChestManager))

    // What the badges (red dots) of these items show may have changed.
    static engine::WorldLocal<engine::Signal<>> badgesChanged;
    // The totals of the slotted gemstones were worked out again, and the weapon views with them.
    static engine::WorldLocal<engine::Signal<>> totalsChanged;

    using Pattern = DataControllerPattern<GemstoneDataController>;

    enum class GemstoneType { Main = 0, ExtraBase = 1, ExtraAttack = 2 };

    // Title data "GemstoneBaseData".
    struct BaseData {
        struct Gemstone {
            std::string ID = "Gemstone_Main_Damage";
            std::string Type = "Main";
            std::string Name = "Damage";
            std::string Description = "Increase <value> damage";
            float Value = 1;
            bool IsPercentValue = true;
            float IncreaseValue = 50;
            bool IsPercentIncreaseValue = true;
            int IncreasePriceForUpgrade = 1;
            JSON_RECORD(Gemstone, JSON_FIELD(ID, ToString), JSON_FIELD(Type, ToString),
                        JSON_FIELD(Name, ToString), JSON_FIELD(Description, ToString),
                        JSON_FIELD(Value, ToFloat), JSON_FIELD(IsPercentValue, ToBool),
                        JSON_FIELD(IncreaseValue, ToFloat), JSON_FIELD(IsPercentIncreaseValue, ToBool),
                        JSON_FIELD(IncreasePriceForUpgrade, ToInt))
        };
        struct GemstoneChest {
            std::string ID = "GemstoneChest_01";
            std::string Name = "Gemstone Wood Chest";
            std::string Description = "Contains gemstone lv1-3";
            std::vector<int> GemstoneLevels{1, 2, 3};
            int Price = 100;
            std::string PriceCurrencyCode = "GE";
            int TimeToFree = 3600;  // seconds between two free opens; -1: never free
            RewardDataController::RandomRewardData RandomGemstoneData;
            JSON_RECORD(GemstoneChest, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                        JSON_FIELD(Description, ToString), JSON_FIELD(GemstoneLevels, ToListInt),
                        JSON_FIELD(Price, ToInt), JSON_FIELD(PriceCurrencyCode, ToString),
                        JSON_FIELD(TimeToFree, ToInt), JSON_FIELD(RandomGemstoneData))
        };
        int MaxLevelGemstone = 12;  // not a cap on merges
        std::vector<std::shared_ptr<Gemstone>> ListGemstone;
        std::vector<std::shared_ptr<GemstoneChest>> ListGemstoneChest;
        JSON_RECORD(BaseData, JSON_FIELD(MaxLevelGemstone, ToInt), JSON_FIELD(ListGemstone),
                    JSON_FIELD(ListGemstoneChest))
    };

    // Player data "GemstoneData".
    struct DataOnServer {
        struct Gemstone {
            std::string ID = "Gemstone_Main_Damage_1_-1";
            std::string BaseID = "Gemstone_Main_Damage";
            int Level = 1;
            int Quantity = 1;
            int Slot = 1;  // -1: in the bag
            JSON_RECORD(Gemstone, JSON_FIELD(ID, ToString), JSON_FIELD(BaseID, ToString),
                        JSON_FIELD(Level, ToInt), JSON_FIELD(Quantity, ToInt), JSON_FIELD(Slot, ToInt))
        };
        struct DateTimeToOpenGemstoneChestFree {
            std::string GemstoneChestID = "GemstoneChest_01";
            std::string DateTimeToOpenFree = "";
            JSON_RECORD(DateTimeToOpenGemstoneChestFree, JSON_FIELD(GemstoneChestID, ToString),
                        JSON_FIELD(DateTimeToOpenFree, ToString))
        };
        std::vector<Gemstone> ListGemstone;
        std::vector<DateTimeToOpenGemstoneChestFree> ListDateTimeToOpenGemstoneChestFree;
        JSON_RECORD(DataOnServer, JSON_FIELD(ListGemstone), JSON_FIELD(ListDateTimeToOpenGemstoneChestFree))
    };

    // One owned stack with its kind's design values at its level.
    struct GemstoneData {
        std::string ID;
        std::string BaseID;
        GemstoneType Type = GemstoneType::Main;
        std::string Name;
        std::string Description;
        float Value = 0;
        bool IsPercentValue = true;
        int Level = 1;
        int Quantity = 0;
        int PriceForNextUpgrade = 0;  // gemstones one merge takes
        int Slot = -1;
        JSON_RECORD(GemstoneData, JSON_FIELD(ID, ToString), JSON_FIELD(BaseID, ToString),
                    JSON_FIELD(Type, ToInt), JSON_FIELD(Name, ToString), JSON_FIELD(Description, ToString),
                    JSON_FIELD(Value, ToFloat), JSON_FIELD(IsPercentValue, ToBool), JSON_FIELD(Level, ToInt),
                    JSON_FIELD(Quantity, ToInt), JSON_FIELD(PriceForNextUpgrade, ToInt),
                    JSON_FIELD(Slot, ToInt))
    };

    // A chest with the seconds left to its free open: above 0 waiting, 0 or -1 free.
    struct GemstoneChestData {
        std::string ID;
        std::string Name;
        std::string Description;
        std::vector<int> GemstoneLevels;
        int Price = 0;
        std::string PriceCurrencyCode;
        int TimeToFree = 0;
        int TimeRemainingToFreeOpen = 0;
        std::string DateTimeToOpenFree;
        RewardDataController::RandomRewardData RandomGemstoneData;
        JSON_RECORD(GemstoneChestData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(GemstoneLevels, ToListInt),
                    JSON_FIELD(Price, ToInt), JSON_FIELD(PriceCurrencyCode, ToString),
                    JSON_FIELD(TimeToFree, ToInt), JSON_FIELD(TimeRemainingToFreeOpen, ToInt),
                    JSON_FIELD(DateTimeToOpenFree, ToString), JSON_FIELD(RandomGemstoneData))
    };

    // The sums of the slotted gemstones' values per stat.
    struct TotalValuesGet {
        float Damage = 0;
        float AttackSpeed = 0;
        float Accuracy = 0;
        float Critical = 0;
        float Health = 0;
        float Armor = 0;
        float MoveSpeed = 0;
        float Dodge = 0;
        JSON_RECORD(TotalValuesGet, JSON_FIELD(Damage, ToFloat), JSON_FIELD(AttackSpeed, ToFloat),
                    JSON_FIELD(Accuracy, ToFloat), JSON_FIELD(Critical, ToFloat), JSON_FIELD(Health, ToFloat),
                    JSON_FIELD(Armor, ToFloat), JSON_FIELD(MoveSpeed, ToFloat), JSON_FIELD(Dodge, ToFloat))
    };

    struct TimeRemainingToOpenGemstoneChest {
        std::string gemstoneChestID;
        int timeRemaining = 0;
        JSON_RECORD(TimeRemainingToOpenGemstoneChest, JSON_FIELD(gemstoneChestID, ToString),
                    JSON_FIELD(timeRemaining, ToInt))
    };

    using ListGemstoneData = std::vector<std::shared_ptr<GemstoneData>>;

    static inline const std::string KEYBASEDATAONSERVER = "GemstoneBaseData";
    static inline const std::string KEYDATAONSERVER = "GemstoneData";
    static inline const std::string TICK = "TimeRemainingToOpenChestManager";

    BaseData baseData;
    DataOnServer dataOnServer;
    ListGemstoneData listGemstoneOwns;
    ListGemstoneData listGemstoneSet;
    ListGemstoneData listGemstoneNotSet;
    std::vector<std::shared_ptr<GemstoneChestData>> listGemstoneChest;
    TotalValuesGet totalValuesGet;
    std::vector<TimeRemainingToOpenGemstoneChest> listTimeRemaining;

    // First play saves nothing: the record stays empty and the load goes on.
    void SaveFirstPlayData(Action onComplete, Action onFail);
    // A failed save shows the "ActionFailed" alert.
    void SaveDataOnServer(Action onComplete, Action onFail);
    void SetData();

    void AddGemstone(const std::string& gemstoneID, int quantity);
    void SetGemstoneToSlot(const GemstoneData& gemstoneData, int slot);
    void RemoveGemstoneFromSlot(const std::string& gemstoneID);
    // The new stack's id, or "" when the stack holds too few.
    std::string UpgradeGemstone(const std::string& gemstoneID);
    std::vector<RewardDataController::RewardData> GetGemstoneFromChest(const std::string& chestID);
    void SetDateTimeToOpenGemstoneChestFree(const std::string& gemstoneChestID);

    bool IsCanOpenAnyGemstoneChest();
    bool IsCanUpgradeAnyGemstone();
    void GetTotalValues();
    int GetTotalScore();
    ListGemstoneData GetListGemstoneSet();
    ListGemstoneData GetListGemstoneNotSet();
    ListGemstoneData GetListGemstoneNotSetByType(GemstoneType type);

    std::shared_ptr<BaseData::Gemstone> GetGemstoneBaseData(const std::string& id);
    std::shared_ptr<GemstoneData> GetGemstoneData(const std::string& id);
    DataOnServer::Gemstone* GetGemstoneDataOnServer(const std::string& id);
    std::shared_ptr<GemstoneChestData> GetGemstoneChestData(const std::string& chestID);

    void GetRemainTimeToOpenGemstoneChest(const std::string& gemstoneChestID);
    void TimeRemainingToOpenChestManager();

    static std::string TypeName(GemstoneType type);
    static std::optional<GemstoneType> ParseType(const std::string& name);
    // A kind's value at a level and the gemstones one merge at that level takes.
    static float ValueAtLevel(const BaseData::Gemstone& kind, int level);
    static int PriceForUpgradeAtLevel(const BaseData::Gemstone& kind, int level);

protected:
    // The views are built once when the object is made, on the empty records.
    void Awake() override;

private:
    void RemoveStack(const std::string& id);
    // After a change: the views again, then the whole record saved.
    void Changed();
    // The gemstone screen's marks and the menu's gemstone dot.
    void CheckAlerts();
};
