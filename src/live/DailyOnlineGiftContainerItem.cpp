/*
 * Draws one online-time gift in its waiting, claimable or claimed state and pays it out. Set keeps
 * the gift and its claimed flag, so the row can redraw itself when the online time is saved and
 * after a claim. The isCanClaim flag set there is what ClaimGift checks.
 */
#include "live/DailyOnlineGiftContainerItem.h"

#include <algorithm>

#include "core/framework/Extension.h"
#include "core/ui/RewardItem.h"
#include "live/LiveBuild.h"
#include "progression/StatsDataController.h"

void DailyOnlineGiftContainerItem::Awake() {
    // Redraws from the row's own stored gift and flag, so a waiting gift turns claimable without
    // the panel rebuilding its rows.
    StatsDataController::onlineTimeSaved->Connect(
        this, [](DailyOnlineGiftContainerItem* row) { row->Set(row->giftData, row->isCalimed); });
}

void DailyOnlineGiftContainerItem::Set(const GiftCenterDataController::DailyOnlineBaseData::Gift& gift,
                                       bool isClaimed) {
    giftData = gift;
    isCalimed = isClaimed;
    auto& a = assignObjects;
    LiveBuild::SetText(a.onlineTimeRequire, std::to_string(gift.Time) + "m");
    LiveBuild::SetActive(a.claimedButton, false);
    LiveBuild::SetActive(a.notReachButton, false);
    LiveBuild::SetActive(a.claimButton, false);
    // Whole minutes, rounded down: 599 seconds give 9, so a 10-minute gift still waits, and 600
    // seconds open it.
    const int minutes = StatsDataController::Instance()->onlineTime.DailyOnlineTime / 60;
    if (minutes < gift.Time) {
        LiveBuild::SetActive(a.notReachButton, true);
        isCanClaim = false;
    } else {
        if (ui::Image* bg = a.bg.get()) bg->set_color(enableColor);
        LiveBuild::SetActive(a.claimButton, true);
        isCanClaim = true;
    }
    // Comes last because claimed overrides whatever the online time decided above.
    if (isClaimed) {
        LiveBuild::SetActive(a.claimedButton, true);
        LiveBuild::SetActive(a.claimButton, false);
        LiveBuild::SetActive(a.notReachButton, false);
        isCanClaim = false;
    }
    if (engine::GameObject* root = a.rewardRoot.get()) {
        // Set runs repeatedly on the same row; without clearing, the reward cells would pile up.
        Extension::ClearAllChilds(root);
        for (const auto& reward : gift.listReward) {
            engine::GameObject* cell = Extension::AddChild(root, a.rewardItem);
            if (auto* item = cell ? cell->GetComponent<RewardItem>() : nullptr) item->Set(reward, true, true);
        }
    }
}

void DailyOnlineGiftContainerItem::ClaimGift() {
    if (!isCanClaim) return;
    RewardDataController::Instance()->GotRewards(giftData.listReward, true);
    auto* gifts = GiftCenterDataController::Instance();
    auto& claimed = gifts->dataOnServer.listDailyOnlineGiftClaimedID;
    // Keeps each gift id from being entered twice in the saved list.
    if (std::find(claimed.begin(), claimed.end(), giftData.GiftID) == claimed.end())
        claimed.push_back(giftData.GiftID);
    gifts->SaveDataOnServer(nullptr, nullptr);
    // Also clears isCanClaim, so a further click grants nothing.
    Set(giftData, true);
}
