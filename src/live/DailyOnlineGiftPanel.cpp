/*
 * Shows today's online time and builds the gift rows beneath it. Update rewrites the time label
 * from StatsDataController, while Set rebuilds the rows from the base data and marks those whose
 * id is in the saved claimed list. After that the rows look after their own state.
 */
#include "live/DailyOnlineGiftPanel.h"

#include <algorithm>

#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "live/DailyOnlineGiftContainerItem.h"
#include "live/LiveBuild.h"
#include "progression/StatsDataController.h"

void DailyOnlineGiftPanel::Update() {
    // The online time is held in seconds and converted for display only.
    LiveBuild::SetText(
        assignObjects.onlineTime,
        LiveBuild::Term("You are online in") + "<color=" + GameContrants::Colors::Green_Hex + ">" +
            Extension::ConvertSecondsToMinutes(StatsDataController::Instance()->onlineTime.DailyOnlineTime) +
            "</color> " + LiveBuild::Term("Minutes"));
}

void DailyOnlineGiftPanel::Set() {
    StatsDataController::Instance()->GetDailyOnlineTimeOnServer(nullptr);
    engine::GameObject* root = assignObjects.listOnlineTimeItemRoot.get();
    if (!root) return;
    Extension::ClearAllChilds(root);
    auto* gifts = GiftCenterDataController::Instance();
    const auto& claimed = gifts->dataOnServer.listDailyOnlineGiftClaimedID;
    for (const auto& gift : gifts->baseData.dailyOnline.listGift) {
        engine::GameObject* go = Extension::AddChild(root, assignObjects.onlineTimeItem);
        // A gift counts as claimed when its GiftID is in the saved list; its position in the list
        // plays no part.
        if (auto* row = go ? go->GetComponent<DailyOnlineGiftContainerItem>() : nullptr)
            row->Set(gift, std::find(claimed.begin(), claimed.end(), gift.GiftID) != claimed.end());
    }
}
