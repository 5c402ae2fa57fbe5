#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

// The reward records that the design tables carry, and the roll of a random reward table. The grant and
// the rest of the controller come with the reward grant.
class RewardDataController {
public:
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
    static std::vector<RewardData> GetRandomRewards(const RandomRewardData& randomRewardData, int numberOfReward);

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
};
