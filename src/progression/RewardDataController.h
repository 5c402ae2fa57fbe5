#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "progression/DataControllerPattern.h"

class CongratulationDialog;

// The one place where rewards are granted and rolled: the grant of a list of rewards of any kind with its
// dialogs, the roll of random reward tables, the kill and result rewards of a match and the gift packs.
class RewardDataController : public DataControllerPattern<RewardDataController> {
    ENGINE_CLASS(RewardDataController, DataControllerPattern<RewardDataController>)

    // A reward gave the character EXP or a skin: the character screen redraws.
    static inline engine::WorldLocal<engine::Signal<>> characterGranted;

    // The reward unit: the id's text tells what is granted.
    struct RewardData {
        std::string RewardID;
        int Quantity = 0;
        JSON_RECORD(RewardData, JSON_FIELD(RewardID, ToString), JSON_FIELD(Quantity, ToInt))
    };

    // A random reward table: frags boxes, gemstone chests, gift packs, the treasure chest, the lucky wheel
    // and the card bonus keep their contents in this form.
    struct RandomRewardData {
        struct RewardDetail {
            std::string RewardID = "";
            float RatePick = 0;
            std::vector<int> Quantity;
            JSON_RECORD(RewardDetail, JSON_FIELD(RewardID, ToString), JSON_FIELD(RatePick, ToFloat),
                        JSON_FIELD(Quantity, ToListInt))
        };

        std::vector<int> NumberOfRewards;
        std::vector<RewardDetail> ListRewardDetail;
        JSON_RECORD(RandomRewardData, JSON_FIELD(NumberOfRewards, ToListInt), JSON_FIELD(ListRewardDetail))
    };

    // A roll of a random table: `numberOfReward` picks, 0 draws their number from NumberOfRewards. Generic
    // ids ("BuffItem", "Item"), frags boxes and gemstone chests come out as what they hold.
    static std::vector<RewardData> GetRandomRewards(const RandomRewardData& randomRewardData,
                                                    int numberOfReward);

    // The face-down cards offered after a match.
    struct BonusRewardsInMatchOver {
        int TotalRewards = 5;
        int MaxRewardCanPick = 1;
        RandomRewardData RandomPickRewards;
        RandomRewardData RandomRemainingRewards;
        JSON_RECORD(BonusRewardsInMatchOver, JSON_FIELD(TotalRewards, ToInt),
                    JSON_FIELD(MaxRewardCanPick, ToInt), JSON_FIELD(RandomPickRewards),
                    JSON_FIELD(RandomRemainingRewards))
    };

    // PvP kill and result rewards; the zombie record reads the EXP fields its own way (GetEXPKilledZombie).
    struct RewardBaseDataInMatch {
        int EXPPerKill = 10;
        float EXPChangingPerKillPerDiffLevel = 1;
        float MaxEXPChangingPerKillPerDiffLevel = 10;
        int GoldPerKill = 20;
        int GoldChangingPerKillPerDiffLevel = 2;
        int MaxGoldChangingPerKillPerDiffLevel = 20;
        std::vector<int> GoldBonusPerKill{1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 5};
        float PercentBonusEXPForVictory = 20;
        float PercentBonusGoldForVictory = 20;
        float PercentBonusEXPFor1st = 20;
        float PercentBonusGoldFor1st = 20;
        float PercentBonusEXPFor2st = 10;
        float PercentBonusGoldFor2st = 10;
        int GemWhenWin = 10;
        int GemWhenLose = 5;
        JSON_RECORD(RewardBaseDataInMatch, JSON_FIELD(EXPPerKill, ToInt),
                    JSON_FIELD(EXPChangingPerKillPerDiffLevel, ToFloat),
                    JSON_FIELD(MaxEXPChangingPerKillPerDiffLevel, ToFloat), JSON_FIELD(GoldPerKill, ToInt),
                    JSON_FIELD(GoldChangingPerKillPerDiffLevel, ToInt),
                    JSON_FIELD(MaxGoldChangingPerKillPerDiffLevel, ToInt),
                    JSON_FIELD(GoldBonusPerKill, ToListInt), JSON_FIELD(PercentBonusEXPForVictory, ToFloat),
                    JSON_FIELD(PercentBonusGoldForVictory, ToFloat),
                    JSON_FIELD(PercentBonusEXPFor1st, ToFloat), JSON_FIELD(PercentBonusGoldFor1st, ToFloat),
                    JSON_FIELD(PercentBonusEXPFor2st, ToFloat), JSON_FIELD(PercentBonusGoldFor2st, ToFloat),
                    JSON_FIELD(GemWhenWin, ToInt), JSON_FIELD(GemWhenLose, ToInt))
    };

    struct GiftPackRewards {
        struct GiftPackData : RandomRewardData {
            std::string GiftPackID = "GiftPack_01";
            JSON_RECORD(GiftPackData, JSON_FIELD(GiftPackID, ToString),
                        JSON_FIELD(NumberOfRewards, ToListInt), JSON_FIELD(ListRewardDetail))
        };
        std::vector<GiftPackData> listGiftPack;
        JSON_RECORD(GiftPackRewards, JSON_FIELD(listGiftPack))
    };

    // Title data "RewardBaseData_2.0".
    struct BaseData {
        RewardBaseDataInMatch rewardInMatch;
        RewardBaseDataInMatch rewardInZombieMatch;
        GiftPackRewards giftPackRewards;
        std::vector<RewardData> trainingRewards;
        JSON_RECORD(BaseData, JSON_FIELD(rewardInMatch), JSON_FIELD(rewardInZombieMatch),
                    JSON_FIELD(giftPackRewards), JSON_FIELD(trainingRewards))
    };

    // Player data "RewardData_2.0": no fields.
    struct DataOnServer {
        // The field list of a record without fields.
        static constexpr std::string_view JsonRecordName() { return "DataOnServer"; }
        static constexpr auto JsonFields() { return std::make_tuple(); }
    };

    // The running reward of the current match.
    struct CurrentRewardInMatch {
        float EXPEarned = 0;
        float GoldEarned = 0;
        float GemEarned = 0;
    };

    // What a reward id grants, by the first test of the id grammar that holds.
    enum class RewardKind {
        Gold,
        Gem,
        BuffItem,
        Item,
        Ticket,
        EXP,
        GiftPack,
        CharacterSkin,
        GunFragsBox,
        GunFrags,
        Gun,
        SecondWeaponFragsBox,
        SecondWeaponFrags,
        SecondWeapon,
        Gemstone,
        Nothing
    };

    static inline const std::string KEYBASEDATAONSERVER = "RewardBaseData_2.0";
    static inline const std::string KEYDATAONSERVER = "RewardData_2.0";

    BaseData baseData;
    DataOnServer dataOnServer;
    CurrentRewardInMatch currentRewardInMatch;

    void SetData() {}
    void SaveDataOnServer(Action onComplete, Action onFail);

    static RewardKind KindOf(const std::string& rewardID);
    // The id split at every "_".
    static std::vector<std::string> IDParts(const std::string& id);
    // The weapon id inside a frags id: "GunFrags_Gun_01" gives "Gun_01"; "" when it has fewer parts.
    static std::string WeaponIDOfFrags(const std::string& fragsID);

    // Grants every reward, then shows the dialogs. The list is the grant's own copy: a frags box in it
    // becomes the frags that came out, for the dialog, and the caller's list stays as it was. Returns the
    // congratulation dialog it opened, or none.
    CongratulationDialog* GotRewards(std::vector<RewardData> rewards, bool isShowCongratulationDialog);
    std::vector<RewardData> GetGiftPackRewards(const std::string& giftPackID);
    static bool CheckRewardInListReward(const std::vector<RewardData>& listReward,
                                        const RewardData& rewardData, bool checkQuantity);

    void EarnEXP(float val) { currentRewardInMatch.EXPEarned += val; }
    void EarnGold(int val) { currentRewardInMatch.GoldEarned += static_cast<float>(val); }
    // The killer's level first, the victim's second.
    float GetEXPKilledEnemy(int levelPlayerKilled, int levelPlayerWereKilled) const;
    int GetGoldKilledEnemy(int levelPlayerKilled, int levelPlayerWereKilled) const;
    float GetEXPKilledZombie(float currentEXP, int zombieLevel) const;

private:
    // One entry of the grant; a frags box entry becomes what came out of it.
    void Grant(RewardData& reward, std::vector<std::string>& giftPacks);
    static CongratulationDialog* ShowNewCongratulationDialog();
    // The level-up dialog, then the gift packs once it has closed.
    static void ShowLevelUp(const std::shared_ptr<std::vector<std::string>>& giftPacks);
    static void ShowGiftPacks(const std::shared_ptr<std::vector<std::string>>& giftPacks);
};
