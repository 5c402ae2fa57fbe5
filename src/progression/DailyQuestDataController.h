#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The quest ids in their order (values from 0); a quest's id text is the member's name.
// clang-format off
#define ARENA_DAILY_QUEST_IDS(X) \
    X(DailyQuest_KillEnemy) \
    X(DailyQuest_CompleteMatch) \
    X(DailyQuest_VictoryInMatch) \
    X(DailyQuest_CompleteZombieLevelForest) \
    X(DailyQuest_CompleteZombieLevelCity) \
    X(DailyQuest_CompleteZombieLevelDesert) \
    X(DailyQuest_UsingItem_Bomb) \
    X(DailyQuest_UsingItem_Rocket) \
    X(DailyQuest_UsingItem_Health) \
    X(DailyQuest_UsingItem_Magnet) \
    X(DailyQuest_UsingItem_Shield) \
    X(DailyQuest_OpenTreasurechest) \
    X(DailyQuest_PlayMiniGame)
// clang-format on

// The daily quests: every design quest is offered every day, progress is reported by the quest's id, a
// completed quest is claimed once for its points and rewards, and the day's points unlock four gift packs.
// The record starts afresh at the first load on a new server day.
class DailyQuestDataController : public DataControllerPattern<DailyQuestDataController> {
    ENGINE_CLASS(DailyQuestDataController, DataControllerPattern<DailyQuestDataController>)

    enum class DailyQuestID {
#define ARENA_ENUM_MEMBER(name) name,
        ARENA_DAILY_QUEST_IDS(ARENA_ENUM_MEMBER)
#undef ARENA_ENUM_MEMBER
    };
    static std::string IDName(DailyQuestID id);

    struct DailyQuestBaseData {
        std::string ID = "DailyQuest_KillEnemy";
        std::string Name = "Kill Enemy";
        std::string Description = "Kill Enemy";
        int Point = 15;
        int RequirementValue = 15;
        std::vector<RewardDataController::RewardData> ListReward;
        JSON_RECORD(DailyQuestBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Point, ToInt),
                    JSON_FIELD(RequirementValue, ToInt), JSON_FIELD(ListReward))
    };

    // Title data "DailyQuestBaseData".
    struct BaseData {
        int MaxPoint = 80;
        std::vector<int> GiftAtPoint{20, 40, 60, 80};
        std::vector<DailyQuestBaseData> ListQuest;
        JSON_RECORD(BaseData, JSON_FIELD(MaxPoint, ToInt), JSON_FIELD(GiftAtPoint, ToListInt),
                    JSON_FIELD(ListQuest))
    };

    struct DailyQuestDataOnServer {
        std::string ID;
        int ProgressValue = 0;
        bool IsClaimedReward = false;
        JSON_RECORD(DailyQuestDataOnServer, JSON_FIELD(ID, ToString), JSON_FIELD(ProgressValue, ToInt),
                    JSON_FIELD(IsClaimedReward, ToBool))
    };

    // Player data "DailyQuestData".
    struct DataOnServer {
        std::vector<DailyQuestDataOnServer> ListQuest;
        std::vector<bool> GiftPackRewardClaimed{false, false, false, false};
        int CurrentPoint = 0;
        // The server date of the last fresh start, as the device culture's short date text; "" when none.
        std::string LastSavedDay = "";
        JSON_RECORD(DataOnServer, JSON_FIELD(ListQuest), JSON_FIELD(GiftPackRewardClaimed, ToListBool),
                    JSON_FIELD(CurrentPoint, ToInt), JSON_FIELD(LastSavedDay, ToString))
    };

    // One row per design quest.
    struct DailyQuestData {
        std::string ID;
        std::string Name;
        std::string Description;
        int Point = 0;
        int RequirementValue = 0;
        std::vector<RewardDataController::RewardData> ListReward;
        int ProgressValue = 0;
        bool IsClaimedReward = false;
        JSON_RECORD(DailyQuestData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Point, ToInt),
                    JSON_FIELD(RequirementValue, ToInt), JSON_FIELD(ListReward),
                    JSON_FIELD(ProgressValue, ToInt), JSON_FIELD(IsClaimedReward, ToBool))
    };

    // The gift packs of the point bar.
    static constexpr int kGiftPacks = 4;

    static inline const std::string KEYBASEDATAONSERVER = "DailyQuestBaseData";
    static inline const std::string KEYDATAONSERVER = "DailyQuestData";

    BaseData baseData;
    DataOnServer dataOnServer;
    std::vector<std::shared_ptr<DailyQuestData>> listDailyQuestData;

    // Reads the record, starting a fresh day where due.
    void GetDataOnServer(Action onComplete, Action onFail);
    void SetData();
    void CheckNewDayAndSetDailyQuest();
    void SetDailyQuestDataOnServer(bool saveDataOnServer);
    void IncreaseProgressDailyQuest(const std::string& dailyQuestID, int val);
    DailyQuestDataOnServer* GetDailyQuestDataOnServer(const std::string& dailyQuestID);
    std::shared_ptr<DailyQuestData> GetDailyQuestData(const std::string& dailyQuestID);
    const DailyQuestBaseData* GetDailyQuestBaseData(const std::string& dailyQuestID) const;
    void ClaimReward(const std::string& dailyQuestID);
    bool HaveQuestCompleted() const;

    // First play: a fresh day, saved before the rows are built.
    void SetFirstPlayData() {
        SetDailyQuestDataOnServer(false);
    }

private:
    // A stored claim list of another length is cut or padded to one entry per gift pack.
    void PadGiftPackClaims();
};
