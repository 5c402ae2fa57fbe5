#pragma once

#include "live/GiftCenterDataController.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One online-time gift: waiting, claimable once today's online minutes reach it, or claimed.
class DailyOnlineGiftContainerItem : public engine::Component {
    ENGINE_CLASS(DailyOnlineGiftContainerItem, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Image> bg;
        engine::Ref<ui::Text> onlineTimeRequire;
        engine::TemplatePtr rewardItem;
        engine::Ref<engine::GameObject> rewardRoot;
        engine::Ref<engine::GameObject> claimButton;
        engine::Ref<engine::GameObject> claimedButton;
        engine::Ref<engine::GameObject> notReachButton;
    };
    AssignObjects assignObjects;
    engine::Color enableColor{1, 1, 0.6f, 1};
    GiftCenterDataController::DailyOnlineBaseData::Gift giftData;
    bool isCalimed = false;
    bool isCanClaim = false;

    void Set(const GiftCenterDataController::DailyOnlineBaseData::Gift& gift, bool isClaimed);
    void ClaimGift();

protected:
    // The row redraws after each save of the online time.
    void Awake() override;
};
