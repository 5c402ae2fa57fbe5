/*
 * Extends the reward cell with a day label and claim-state visuals, which the Set overload taking
 * a day drives.
 */
#pragma once

#include "core/ui/RewardItem.h"

// One day of the daily-login calendar.
class RewardItemInDailyLogin : public RewardItem {
    ENGINE_CLASS(RewardItemInDailyLogin, RewardItem)

    engine::Ref<ui::Image> bgClaimed;
    // Follows isCanClaim alone, whatever the claimed state is.
    engine::Ref<ui::Image> bgIsCanClaim;
    engine::Ref<ui::Text> txtDay;
    engine::Ref<engine::GameObject> tickIcon;

    using RewardItem::Set;
    void Set(const RewardDataController::RewardData& rewardData, int day, bool isClaimed = false,
             bool isCanClaim = false);
};
