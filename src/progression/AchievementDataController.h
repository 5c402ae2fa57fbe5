#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The achievement ids in their order (values from 0); an achievement's id text is the member's name.
// clang-format off
#define ARENA_ACHIEVEMENT_IDS(X) \
    X(Achievement_LevelUp) \
    X(Achievement_KillEnemy) \
    X(Achievement_CompleteMatch) \
    X(Achievement_VictoryInMatch) \
    X(Achievement_CompleteZombieLevelForest) \
    X(Achievement_CompleteZombieLevelCity) \
    X(Achievement_CompleteZombieLevelDesert) \
    X(Achievement_UsingItem_Health) \
    X(Achievement_UsingItem_Bomb) \
    X(Achievement_UsingItem_Rocket) \
    X(Achievement_UsingItem_Shield) \
    X(Achievement_UsingItem_Magnet) \
    X(Achievement_EarnGold) \
    X(Achievement_EarnGem) \
    X(Achievement_UpgradeGun) \
    X(Achievement_UpgradeSecondWeapon) \
    X(Achievement_CompleteDailyQuest) \
    X(Achievement_OpenTreasureChest) \
    X(Achievement_PlayMiniGame)
// clang-format on

// The achievements and the achievement rank. Each achievement counts one kind of event for the whole life
// of the account in endless steps whose requirements and rewards grow; a claimed step adds achievement EXP,
// enough EXP raises the rank, and each rank above the first gives percent bonuses to four character stats.
class AchievementDataController : public DataControllerPattern<AchievementDataController> {
    ENGINE_CLASS(AchievementDataController, DataControllerPattern<AchievementDataController>)

    enum class AchievementID {
#define ARENA_ENUM_MEMBER(name) name,
        ARENA_ACHIEVEMENT_IDS(ARENA_ENUM_MEMBER)
#undef ARENA_ENUM_MEMBER
    };
    static std::string IDName(AchievementID id);

    struct AchievementItemBaseData {
        std::string ID = "Achievement_LevelUp";
        std::string Name = "Level Up";
        std::string Description = "Level Up";
        int Point = 15;
        int FirstRequirementValue = 15;
        float IncreaseValueAfterComplete = 10;
        float IncreaseRewardQuantityAfterComplete = 20;
        std::vector<RewardDataController::RewardData> ListReward;
        JSON_RECORD(AchievementItemBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Point, ToInt),
                    JSON_FIELD(FirstRequirementValue, ToInt), JSON_FIELD(IncreaseValueAfterComplete, ToFloat),
                    JSON_FIELD(IncreaseRewardQuantityAfterComplete, ToFloat), JSON_FIELD(ListReward))
    };

    // Entry k describes rank k + 1.
    struct RankBaseData {
        std::string RankName = "Private Adept";
        int PointRequire = 0;
        JSON_RECORD(RankBaseData, JSON_FIELD(RankName, ToString), JSON_FIELD(PointRequire, ToInt))
    };

    struct BonusBaseData {
        struct BonusData {
            float FirstValue = 1;
            float IncreaseValue = 1;
            float FinalValue = 0;  // at the current rank, in percent; recomputed by SetBonusData
            JSON_RECORD(BonusData, JSON_FIELD(FirstValue, ToFloat), JSON_FIELD(IncreaseValue, ToFloat),
                        JSON_FIELD(FinalValue, ToFloat))
        };
        BonusData Health;
        BonusData Armor;
        BonusData MoveSpeed;
        BonusData Dodge;
        JSON_RECORD(BonusBaseData, JSON_FIELD(Health), JSON_FIELD(Armor), JSON_FIELD(MoveSpeed),
                    JSON_FIELD(Dodge))
    };

    // Title data "AchievementBaseData".
    struct BaseData {
        std::vector<AchievementItemBaseData> ListAchievementItem;
        std::vector<AchievementDataController::RankBaseData> RankBaseData;
        AchievementDataController::BonusBaseData BonusBaseData;
        JSON_RECORD(BaseData, JSON_FIELD(ListAchievementItem), JSON_FIELD(RankBaseData),
                    JSON_FIELD(BonusBaseData))
    };

    struct AchievementItemDataOnServer {
        std::string ID;
        int ProgressValue = 0;
        int Step = 1;
        JSON_RECORD(AchievementItemDataOnServer, JSON_FIELD(ID, ToString), JSON_FIELD(ProgressValue, ToInt),
                    JSON_FIELD(Step, ToInt))
    };

    // Player data "AchievementData".
    struct DataOnServer {
        std::vector<AchievementItemDataOnServer> ListAchievementItem;
        int CurrentAchievementRank = 1;
        int CurrentAchievementEXP = 0;
        JSON_RECORD(DataOnServer, JSON_FIELD(ListAchievementItem), JSON_FIELD(CurrentAchievementRank, ToInt),
                    JSON_FIELD(CurrentAchievementEXP, ToInt))
    };

    // One row per design achievement.
    struct AchievementItemData {
        std::string ID;
        std::string Name;
        std::string Description;
        int Point = 0;
        int FirstRequirementValue = 0;
        int RequirementValue = 0;
        float IncreaseValueAfterComplete = 0;
        float IncreaseRewardQuantityAfterComplete = 0;
        int ProgressValue = 0;
        int Step = 1;
        std::vector<RewardDataController::RewardData> ListReward;
        JSON_RECORD(AchievementItemData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Point, ToInt),
                    JSON_FIELD(FirstRequirementValue, ToInt), JSON_FIELD(RequirementValue, ToInt),
                    JSON_FIELD(IncreaseValueAfterComplete, ToFloat),
                    JSON_FIELD(IncreaseRewardQuantityAfterComplete, ToFloat),
                    JSON_FIELD(ProgressValue, ToInt), JSON_FIELD(Step, ToInt), JSON_FIELD(ListReward))
    };

    static inline const std::string KEYBASEDATAONSERVER = "AchievementBaseData";
    static inline const std::string KEYDATAONSERVER = "AchievementData";

    BaseData baseData;
    DataOnServer dataOnServer;
    std::vector<std::shared_ptr<AchievementItemData>> listAchievementItemData;

    // Reads the record, creating and saving the entries when there are none; then the level achievement
    // and the bonuses. A failed save of new entries ends the load with onFail.
    void GetDataOnServer(Action onComplete, Action onFail);
    void SetData();
    int GetRequirementValueAchievementItem(const std::string& achievementItemID);
    void SetReward(bool isFirstSet);
    bool GotEXP(int exp);
    // At the last rank: the EXP of that rank, and no rank rises any more.
    int GetMaxEXP() const;
    void SetBonusData();
    void IncreaseProgressAchievement(const std::string& achievementID, int val);
    void IncreaseStepAchievement(const std::string& achievementID, int val);
    bool HaveAchievementCompleted();
    std::shared_ptr<AchievementItemData> GetAchievementItemData(const std::string& id);
    const AchievementItemBaseData* GetAchievementItemBaseData(const std::string& id) const;
    AchievementItemDataOnServer* GetAchievementItemDataOnServer(const std::string& id);
    const AchievementItemDataOnServer* GetAchievementItemDataOnServer(const std::string& id) const;

    // The level achievement follows the character's level: at load, and again once the character data
    // has loaded (the login road loads the character after this controller). Not saved here.
    void SetLevelAchievement(int level);

    // First play: rank 1, EXP 0 and one entry per design achievement, saved before the rows are built.
    void SetFirstPlayData();

    // The requirement of step `step` of a design achievement.
    static int RequirementAtStep(const AchievementItemBaseData& design, int step);
    // A design reward quantity grown to step `step`.
    static int RewardQuantityAtStep(int quantity, int step, float percent);

private:
    void AddEntriesForDesign();
};
