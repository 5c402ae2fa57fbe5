/*
 * Holds the state of the leaderboard dialog: the selected tab and page, the last rows received,
 * the player's own row and the reward bracket found for it. The tab and page decide what is
 * requested, while the own row decides the bracket. Buttons reach the public methods by name.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"
#include "progression/RankingDataController.h"

// The PvP and zombie leaderboards page by page, the player's own row, the reward bracket of the player's
// place and its daily claim.
class RankingDialog : public DialogController {
    // The buttons built in Register name these methods as text, so renaming one means changing
    // both places.
    ENGINE_CLASS_METHODS(RankingDialog, DialogController, ENGINE_METHOD(ShowPVPRanking),
                         ENGINE_METHOD(ShowZombieRanking), ENGINE_METHOD(NextPositions),
                         ENGINE_METHOD(PrevPositions), ENGINE_METHOD(ClaimReward), ENGINE_METHOD(Refresh))

    using RankingType = RankingDataController::RankingType;
    using PublisherData = RankingDataController::PublisherData;

    // References into the built dialog, filled by the template builder in Register.
    class AssignObjects {
    public:
        class Buttons {
        public:
            engine::Ref<engine::GameObject> showPVPRankingButton_Active, showPVPRankingButton_Deactive;
            engine::Ref<engine::GameObject> showZombieRankingButton_Active, showZombieRankingButton_Deactive;
            engine::Ref<engine::GameObject> alertCanClaimRewardPVPRanking_Active,
                alertCanClaimRewardPVPRanking_Deactive;
            engine::Ref<engine::GameObject> alertCanClaimRewardZombieRanking_Active,
                alertCanClaimRewardZombieRanking_Deactive;
        };
        Buttons buttons;
        engine::Ref<engine::GameObject> PVPHeader, zombieHeader;
        engine::Ref<engine::GameObject> listPlayerRoot;
        // Used for the list rows and for the player's own row alike.
        engine::TemplatePtr playerRankingItem;
        engine::Ref<engine::GameObject> meRoot;
        engine::Ref<engine::GameObject> listRewardRoot;
        engine::TemplatePtr rewardItem;
        engine::Ref<ui::Text> position;
        engine::Ref<engine::GameObject> claimButton, claimedButton;
        engine::Ref<ui::Text> currentSelectPositions;
        engine::Ref<engine::GameObject> gettingIcon, emptyPlayersAlert, rewardRoot, notRankingAlert;
        engine::Ref<ui::Text> resetAfterDaysDescription;
    };

    static constexpr float kRewardScale = 0.85f;

    AssignObjects assignObjects;
    RankingType currentRankingType = RankingType::TotalKills;
    // Counts pages from 0; PrevPositions does not take it lower.
    int currentPositionIndex = 0;
    std::vector<int> currentPositions{0, RankingDataController::kPageSize};
    // True from a list request until its answer is accepted; it holds back NextPositions and
    // PrevPositions.
    bool isGetting = false;
    std::vector<PublisherData> currentListPlayerRankingData;
    PublisherData myRankingData;
    // Empty when no bracket fits the player's place, and then there is nothing to claim.
    std::optional<RankingDataController::Rewards> currentReward;

    void OnShowDialog() override;
    void OnOpenComplete() override;
    void ShowPVPRanking();
    void ShowZombieRanking();
    void NextPositions();
    void PrevPositions();
    void ClaimReward();
    void Refresh();
    void GetAndSetMyRanking(RankingType rankingType);
    void GetListPlayerByPositionIndexThenSet();
    void SetListPlayer();
    void SetListReward(RankingType rankingType);

    static void Register(engine::Resources& into);

private:
    void ShowTab(RankingType type);
};
