#pragma once

#include <functional>
#include <string>
#include <vector>

#include "progression/CharacterDataController.h"
#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The two leaderboards, PvP kills and zombie score: pages of 50 places with each player's public details,
// the player's own place, and whether that place earns a reward not yet claimed on the server's day.
class RankingDataController : public DataControllerPattern<RankingDataController> {
    ENGINE_CLASS(RankingDataController, DataControllerPattern<RankingDataController>)

    // The member's name is the backend statistic the leaderboard ranks.
    enum class RankingType { TotalKills = 0, TotalScores = 1 };

    using PublisherData = CharacterDataController::PublisherData;
    using RowAction = std::function<void(const PublisherData&)>;
    using PageAction = std::function<void(const std::vector<PublisherData>&)>;

    struct Rewards {
        std::vector<int> Positions{0, 100};  // first and last place, both included, from 1
        std::vector<RewardDataController::RewardData> ListReward;
        JSON_RECORD(Rewards, JSON_FIELD(Positions, ToListInt), JSON_FIELD(ListReward))
    };

    // Title data "RankingBaseData_2.0".
    struct BaseData {
        int ResetAfterDays = 7;
        std::vector<Rewards> ListRewardPVP;
        std::vector<Rewards> ListRewardZombie;
        JSON_RECORD(BaseData, JSON_FIELD(ResetAfterDays, ToInt), JSON_FIELD(ListRewardPVP),
                    JSON_FIELD(ListRewardZombie))
    };

    // Player data "RankingData_2.0": the server days of the last claims, short date texts; "" for never.
    struct DataOnServer {
        std::string DayClaimedRewardPVP = "";
        std::string DayClaimedRewardZombie = "";
        JSON_RECORD(DataOnServer, JSON_FIELD(DayClaimedRewardPVP, ToString),
                    JSON_FIELD(DayClaimedRewardZombie, ToString))
    };

    // Places of one leaderboard page.
    static constexpr int kPageSize = 50;
    static inline const std::string KEYBASEDATAONSERVER = "RankingBaseData_2.0";
    static inline const std::string KEYDATAONSERVER = "RankingData_2.0";
    static inline const std::string NAMESRESOURCE = "Names";

    BaseData baseData;
    DataOnServer dataOnServer;
    PublisherData myRankingDataPVP;
    PublisherData myRankingDataZombie;
    bool isCanGetRankingRewardsPVP = false;
    bool isClaimedRewardsPVP = false;
    bool isCanGetRankingRewardsZombie = false;
    bool isClaimedRewardsZombie = false;

    static std::string RankingTypeName(RankingType rankingType);

    // Brackets, claim days, the reward check and the claim flags.
    void GetAndSetData(Action onComplete, Action onFail);
    void SaveDataOnServer(Action onComplete, Action onFail);
    void SetData() {}

    // One page from positions[0] (from 0). A failed leaderboard read answers an empty page; a listed player
    // whose details cannot be read gets a made-up row, so the page always completes.
    void GetListPlayerRankingByPositions(RankingType rankingType, const std::vector<int>& positions,
                                         PageAction onComplete);
    // onFail is never called; a failed read of the own entry leaves the kept row and answers it.
    void GetMyRanking(RankingType rankingType, RowAction onComplete, Action onFail);
    // A failed read answers the made-up row.
    void GetUserPublisherData(const std::string& userID, RowAction onComplete);
    bool IsClaimedReward(RankingType rankingType);
    void CheckCanGetRankingRewards(Action onComplete, Action onFail);

    // A row for a player who never published details: a name from "Names", a random country, level 5 to
    // 14, achievement rank 1 to 4.
    PublisherData MadeUpRow(const std::string& userID);

private:
    // The reward flag of a leaderboard for its own row.
    void CheckBrackets(RankingType rankingType, int value, int position, bool& canGet);
};
