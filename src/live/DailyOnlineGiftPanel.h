#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// The gift center's online-time tab: today's online time and one row per gift.
class DailyOnlineGiftPanel : public engine::Component {
    ENGINE_CLASS(DailyOnlineGiftPanel, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Text> onlineTime;
        engine::TemplatePtr onlineTimeItem;
        engine::Ref<engine::GameObject> listOnlineTimeItemRoot;
    };
    AssignObjects assignObjects;

    void Set();

protected:
    void Update() override;
};
