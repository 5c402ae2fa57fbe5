#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// The menu's advert of the first-top-up bonus, leading to the top-up dialog.
class FirstTopUpPanel : public engine::Component {
    ENGINE_CLASS_METHODS(FirstTopUpPanel, engine::Component, ENGINE_METHOD(DoTopUp), ENGINE_METHOD(Show),
                         ENGINE_METHOD(Close))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> description;
        engine::Ref<engine::GameObject> listRewardRoot;
        engine::TemplatePtr pf_rewardItem;
    };
    AssignObjects assignObjects;

    // Before the top-up dialog opens.
    static constexpr float kSecondsToTopUp = 0.5f;

    void Set();
    void DoTopUp();
    void Show();
    void Close();

protected:
    void Start() override { Set(); }
};
