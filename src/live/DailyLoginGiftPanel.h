#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "progression/RewardDataController.h"

// The gift center's check-in tab: the days of the current run, one check-in per server day. A run longer
// than the list of day rewards starts over at day 1.
class DailyLoginGiftPanel : public engine::Component {
    ENGINE_CLASS(DailyLoginGiftPanel, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<engine::GameObject> listRewardRoot;
        engine::TemplatePtr rewardItem;
        engine::Ref<engine::GameObject> checkInButton;
        engine::Ref<engine::GameObject> checkedInButton;
    };
    AssignObjects assignObjects;
    bool isCanClaimToday = false;
    RewardDataController::RewardData rewardToday;

    void Set();
    // A missed day ends the run.
    void CheckDailyLogin();
    int GetTimesClaimedDailyLoginReward();
    void CheckCanCheckInToday();
    void CheckIn();

private:
    // Check-ins of the run that count towards the list: a full run counts as none, so it starts over.
    int RunDays();
    bool hasRewardToday_ = false;
};
