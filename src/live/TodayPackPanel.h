#pragma once

#include "live/TopUpDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// The menu's offer of today's pack, bought with real money. It shows the pack of the day the menu started.
class TodayPackPanel : public engine::Component {
    ENGINE_CLASS_METHODS(TodayPackPanel, engine::Component, ENGINE_METHOD(Buy), ENGINE_METHOD(Show),
                         ENGINE_METHOD(Close))

    class AssignObjects {
    public:
        engine::Ref<engine::GameObject> listRewardRoot;
        engine::Ref<ui::Text> price;
        engine::TemplatePtr pf_rewardItem;
    };

    TopUpDataController::TodayPack todayPack;
    AssignObjects assignObjects;

    void Set();
    // The purchase's validation grants the pack and records the day; the panel then closes and the
    // menu's offers are refreshed.
    void Buy();
    void Show();
    void Close();

protected:
    void Start() override { Set(); }
};
